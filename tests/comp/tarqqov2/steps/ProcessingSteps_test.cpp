/*
 * Runs composites, adapter and block loop over leaves with preset codes and checks which code
 * comes out, which children ran and what was logged. Each leaf appends its name, and the block's
 * ticket where it has one, to the fixture's list laeufe, so the list shows both the order of the
 * runs and where a run stopped. Control goes from the request through the loop to single blocks,
 * and through the adapter from a general block to a declaration block. The fake host keeps the log
 * lines and progress reports that the tests compare afterwards.
 */
#include "comp/tarqqov2/steps/ProcessingSteps.h"

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/daten/QOVNutzdatenListe.h"
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "comp/tarqqov2/ergebnis/ProcessingContext.h"

#include "PluginFakes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tarq::qov2 {
namespace {

using testhost::FakeHostTest;

// A leaf of each kind that returns a fixed code and notes its run.
template <class I> class Blatt;

// One specialisation per step interface is needed because the process signatures differ. The list
// is held by reference, so a leaf may not outlive the list it writes to.
template <> class Blatt<IProcessingStep> : public IProcessingStep {
public:
    Blatt(int code, std::vector<std::string>& laeufe, std::string name)
        : code_(code), laeufe_(laeufe), name_(std::move(name)) {}
    int process(plugin2::iface::IProcessingRequest*, ProcessingContext&, Bearbeitungsergebnis&) override {
        laeufe_.push_back(name_);
        return code_;
    }

private:
    int code_;
    std::vector<std::string>& laeufe_;
    std::string name_;
};

template <> class Blatt<INutzdatenProcessingStep> : public INutzdatenProcessingStep {
public:
    Blatt(int code, std::vector<std::string>& laeufe, std::string name)
        : code_(code), laeufe_(laeufe), name_(std::move(name)) {}
    int process(plugin2::iface::ISteuerfall*, QOVDaten* daten, ProcessingContext&,
                Bearbeitungsergebnis&) override {
        // A null block leaves the bare name. A leaf "s" on a block with ticket "A" notes "s:A",
        // which tells the loop tests which block was handed in.
        laeufe_.push_back(name_ + (daten != nullptr ? ":" + daten->getNutzdatenTicket() : ""));
        return code_;
    }

private:
    int code_;
    std::vector<std::string>& laeufe_;
    std::string name_;
};

template <> class Blatt<IErklProcessingStep> : public IErklProcessingStep {
public:
    Blatt(int code, std::vector<std::string>& laeufe, std::string name)
        : code_(code), laeufe_(laeufe), name_(std::move(name)) {}
    int process(plugin2::iface::ISteuerfall*, QOVErklDaten* daten, ProcessingContext&,
                Bearbeitungsergebnis&) override {
        laeufe_.push_back(name_ + ":" + daten->getNutzdatenTicket());
        return code_;
    }

private:
    int code_;
    std::vector<std::string>& laeufe_;
    std::string name_;
};

// A data block that is not a declaration block.
class NurDaten : public QOVDaten {
public:
    NurDaten() : QOVDaten(std::string()) {}
};

// Owns all that a step needs for a run. The steps themselves are built in each test and are gone
// before the fixture, and with it laeufe, is destroyed.
class ProcessingStepsTest : public FakeHostTest {
protected:
    template <class I> std::unique_ptr<I> blatt(int code, const std::string& name) {
        return std::make_unique<Blatt<I>>(code, laeufe, name);
    }
    // Hands the request a list with one declaration block per ticket, in the given order; the
    // request owns it from then on. An empty argument gives an empty list, which the loop accepts,
    // unlike a request for which this was not called, which it refuses.
    void bloecke(std::initializer_list<const char*> tickets) {
        auto liste = std::make_unique<QOVNutzdatenListe>();
        for (const char* ticket : tickets) {
            auto block = std::make_unique<QOVErklDaten>();
            block->setNutzdatenTicket(ticket);
            liste->add(std::move(block));
        }
        request.setNutzdaten(std::move(liste));
    }

    std::vector<std::string> laeufe;
    testhost::FakeRequest request;
    testhost::FakeHostContext hostContext;
    testhost::FakeDefdaten defdaten;
    testhost::FakeFehlertextLookup lookup;
    // The context takes the addresses of the three fakes above. Members are built in declaration
    // order and destroyed in reverse, so these must stay declared before it.
    ProcessingContext context{&hostContext, &defdaten, &lookup};
    Bearbeitungsergebnis ergebnis;
};

// Neither 610001002 nor 610001003 stops the run, so "c" is still reached. The result is neither
// the last code (0) nor the highest number: the error 610001002 holds against the later hint
// 610001003.
TEST_F(ProcessingStepsTest, ErrorsOutrankLaterHintsAndTheRunGoesOn) {
    ProcessingSteps schritte("USt-Verarbeitung");
    schritte.addStep(blatt<IProcessingStep>(610001002, "a"));
    schritte.addStep(blatt<IProcessingStep>(610001003, "b"));
    schritte.addStep(blatt<IProcessingStep>(0, "c"));
    EXPECT_EQ(schritte.process(&request, context, ergebnis), 610001002);
    EXPECT_EQ(laeufe, (std::vector<std::string>{"a", "b", "c"}));
    // Two lines for three children: the composite writes its start and end once, not once per
    // step.
    ASSERT_EQ(log().zeilen.size(), 2u);
    EXPECT_EQ(log().zeilen[0].level, 1);
    EXPECT_EQ(log().zeilen[0].text, "Beginne Verarbeitung von USt-Verarbeitung");
    EXPECT_EQ(log().zeilen[1].text, "Beende Verarbeitung von USt-Verarbeitung");
}

// 610301110 from "b" ends the run, so "c" is missing from laeufe, and it replaces the hint code
// that "a" returned before. The end line must come even on this early exit, or the log would show
// a start without an end.
TEST_F(ProcessingStepsTest, StoppingCodeEndsTheCompositeAfterItsEndLine) {
    QOVErklDaten daten;
    daten.setNutzdatenTicket("T");
    ErklProcessingSteps schritte("Anreicherungen");
    schritte.addStep(blatt<IErklProcessingStep>(610001003, "a"));
    schritte.addStep(blatt<IErklProcessingStep>(610301110, "b"));
    schritte.addStep(blatt<IErklProcessingStep>(0, "c"));
    EXPECT_EQ(schritte.process(&request.steuerfall, &daten, context, ergebnis), 610301110);
    EXPECT_EQ(laeufe, (std::vector<std::string>{"a:T", "b:T"}));
    ASSERT_FALSE(log().zeilen.empty());
    EXPECT_EQ(log().zeilen.back().text, "Beende Verarbeitung von Anreicherungen");
}

// The name decides about the log lines alone; the child runs and its code is returned in either
// case.
TEST_F(ProcessingStepsTest, UnnamedBlockStepsWriteNoLines) {
    QOVErklDaten daten;
    NutzdatenProcessingSteps schritte;
    schritte.addStep(blatt<INutzdatenProcessingStep>(0, "a"));
    EXPECT_EQ(schritte.process(&request.steuerfall, &daten, context, ergebnis), 0);
    EXPECT_EQ(laeufe.size(), 1u);
    EXPECT_TRUE(log().zeilen.empty());
    // The same composite with a name writes them.
    NutzdatenProcessingSteps benannt("Block");
    benannt.addStep(blatt<INutzdatenProcessingStep>(0, "a"));
    benannt.process(&request.steuerfall, &daten, context, ergebnis);
    EXPECT_EQ(log().zeilen.size(), 2u);
}

// The adapter takes a general block but its inner step needs a declaration block. A block of
// another type gives 610001017 before the inner step is touched, hence the empty laeufe. The
// second call uses the same adapter and succeeds, so a refusal leaves nothing behind in it.
TEST_F(ProcessingStepsTest, AdapterRefusesABlockThatIsNoDeclaration) {
    ErklProcessingStepAdapter adapter(blatt<IErklProcessingStep>(0, "a"));
    NurDaten daten;
    EXPECT_EQ(adapter.process(&request.steuerfall, &daten, context, ergebnis), 610001017);
    EXPECT_TRUE(laeufe.empty());
    EXPECT_TRUE(
        log().hat(4, "Inkonsistenter Zustand: Es liegen keine Erklaerungssteuerdaten zur Validierung vor"));
    QOVErklDaten erkl;
    erkl.setNutzdatenTicket("E");
    EXPECT_EQ(adapter.process(&request.steuerfall, &erkl, context, ergebnis), 0);
    EXPECT_EQ(laeufe, (std::vector<std::string>{"a:E"}));
}

// countSteps compares type names and passes the question on to the children. The names come from
// typeid here because their text depends on the compiler and can't be written as literals.
TEST_F(ProcessingStepsTest, CountStepsCountsLeavesAndWrappersButNoComposites) {
    using BlattTyp = Blatt<IErklProcessingStep>;
    ErklProcessingStepAdapter adapter(blatt<IErklProcessingStep>(0, "a"));
    EXPECT_EQ(adapter.countSteps(typeid(BlattTyp).name()), 1);
    EXPECT_EQ(adapter.countSteps(typeid(ErklProcessingStepAdapter).name()), 1);
    EXPECT_EQ(adapter.countSteps("irgendwas"), 0);

    auto erkl = std::make_unique<ErklProcessingSteps>("E");
    erkl->addStep(blatt<IErklProcessingStep>(0, "a"));
    erkl->addStep(blatt<IErklProcessingStep>(0, "b"));
    auto block = std::make_unique<NutzdatenProcessingSteps>();
    // A whole composite takes the place of a single declaration step. The tree is now loop, block
    // composite, adapter, declaration composite, two leaves: asking for the leaf type gives 2, for
    // the loop 1, and for the composite 0, although one is there.
    block->addStep(std::make_unique<ErklProcessingStepAdapter>(std::move(erkl)));
    LoopNutzdaten schleife(std::move(block));
    EXPECT_EQ(schleife.countSteps(typeid(BlattTyp).name()), 2);
    EXPECT_EQ(schleife.countSteps(typeid(LoopNutzdaten).name()), 1);
    EXPECT_EQ(schleife.countSteps(typeid(ErklProcessingSteps).name()), 0);
}

// 610001003 does not stop the loop, so both blocks run and the code is kept as the result. For two
// blocks the reports count 0 of 2, 1 of 2 and, as the end, 2 of 2.
TEST_F(ProcessingStepsTest, LoopRunsEveryBlockAndReportsProgress) {
    testhost::fakeHost().mitProgress = true;
    bloecke({"A", "B"});
    LoopNutzdaten schleife(blatt<INutzdatenProcessingStep>(610001003, "s"));
    EXPECT_EQ(schleife.process(&request, context, ergebnis), 610001003);
    EXPECT_EQ(laeufe, (std::vector<std::string>{"s:A", "s:B"}));
    EXPECT_EQ(testhost::fakeHost().fortschritt,
              (std::vector<std::array<int, 3>>{{30, 0, 2}, {30, 1, 2}, {30, 2, 2}}));
    EXPECT_EQ(testhost::fakeHost().offeneProgress, 0);
}

// 610001032 on "A" keeps "B" and "C" from running. The progress then jumps from 0 of 3 straight to
// 3 of 3, so the display is completed even after a stop, and the count of open progress objects is
// back at 0.
TEST_F(ProcessingStepsTest, LoopStopsAtAStoppingCodeAndStillReportsTheEnd) {
    testhost::fakeHost().mitProgress = true;
    bloecke({"A", "B", "C"});
    LoopNutzdaten schleife(blatt<INutzdatenProcessingStep>(610001032, "s"));
    EXPECT_EQ(schleife.process(&request, context, ergebnis), 610001032);
    EXPECT_EQ(laeufe, (std::vector<std::string>{"s:A"}));
    EXPECT_EQ(testhost::fakeHost().fortschritt, (std::vector<std::array<int, 3>>{{30, 0, 3}, {30, 3, 3}}));
    EXPECT_EQ(testhost::fakeHost().offeneProgress, 0);
}

// With no block there is no report per block, just the closing one, 0 of 0, and the result is 0.
// An empty list is thus not an error.
TEST_F(ProcessingStepsTest, LoopOverAnEmptyListReportsOnlyTheEnd) {
    testhost::fakeHost().mitProgress = true;
    bloecke({});
    LoopNutzdaten schleife(blatt<INutzdatenProcessingStep>(0, "s"));
    EXPECT_EQ(schleife.process(&request, context, ergebnis), 0);
    EXPECT_EQ(testhost::fakeHost().fortschritt, (std::vector<std::array<int, 3>>{{30, 0, 0}}));
}

// mitProgress is not switched on here. Progress is optional for the loop: without it the block
// still runs and the result is the same.
TEST_F(ProcessingStepsTest, LoopWithoutProgressFactoryRunsAllTheSame) {
    bloecke({"A"});
    LoopNutzdaten schleife(blatt<INutzdatenProcessingStep>(0, "s"));
    EXPECT_EQ(schleife.process(&request, context, ergebnis), 0);
    EXPECT_EQ(laeufe.size(), 1u);
}

// The first call meets a request without a list, the second one with a list of another type. Both
// take the same way out, with the same code and text, so the line is counted twice and the child
// has not run.
TEST_F(ProcessingStepsTest, LoopRefusesAMissingOrForeignBlockList) {
    LoopNutzdaten schleife(blatt<INutzdatenProcessingStep>(0, "s"));
    EXPECT_EQ(schleife.process(&request, context, ergebnis), 610001017);
    request.setNutzdaten(std::make_unique<testhost::FremdeNutzdaten>());
    EXPECT_EQ(schleife.process(&request, context, ergebnis), 610001017);
    EXPECT_EQ(log().anzahl("Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"), 2u);
    EXPECT_TRUE(laeufe.empty());
}

} // namespace
} // namespace tarq::qov2
