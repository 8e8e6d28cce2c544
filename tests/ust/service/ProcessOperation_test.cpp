/*
 * Tests the service's process call, which reads the incoming result document, runs the steps on
 * the request's block and writes the document back into the same string. The return code decides
 * what happens to the texts: after 0 or a code that lets the run continue, the document is
 * rewritten, while a stopping code leaves it as it came. An unreadable document throws before the
 * steps. Further tests call process repeatedly, since a write buffer, stored step trees and the
 * caller's own string are reused between calls.
 */
#include "ust/service/UStDataProcessingService.h"

#include "comp/tarqqov2/ergebnis/XmlError.h"
#include "ust/steps/UStProcessingSteps.h"

#include "StepTestbasis.h"

#include <gtest/gtest.h>

#include <string>

namespace tarq::ust {
namespace {

using namespace qov2;
using namespace qov2::test;

// An incoming document with a single error record, ticket T0 and id 1. The tests search for T0 to
// see whether the record was kept or has leaked into a later document.
const std::string EINGANG = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TarqBearbeiteVorgang>"
                            "<FehlerRegelpruefung><Nutzdatenticket>T0</Nutzdatenticket>"
                            "<FachlicheFehlerId>1</FachlicheFehlerId></FehlerRegelpruefung>"
                            "</TarqBearbeiteVorgang>";

class ProcessOperation : public StepTest {
protected:
    // Both texts are passed by reference and changed in place, so a test has to keep a copy if it
    // needs the earlier content.
    int process(std::string& dokument, std::string& freitext) {
        return service.process(request, defdaten, lookup, dokument, freitext);
    }
    MetaValidator validator;
    UStDataProcessingService service{&validator, nullptr, 0, nullptr, new testhost::FakeHostContext};
};

TEST_F(ProcessOperation, ContinueCodeWritesTheDocumentWithTheIncomingRecordsFirst) {
    QOVErklDaten& block = einBlock();
    block.setCopyright("");
    std::string dokument = EINGANG;
    std::string freitext = "alt";
    EXPECT_EQ(process(dokument, freitext), 610001002);
    const std::size_t alt = dokument.find("<Nutzdatenticket>T0</Nutzdatenticket>");
    const std::size_t neu = dokument.find("<FachlicheFehlerId>6</FachlicheFehlerId>");
    ASSERT_NE(alt, std::string::npos) << dokument;
    // This must stop the test: npos is the largest value, so a missing new record would pass the
    // order check below.
    ASSERT_NE(neu, std::string::npos) << dokument;
    EXPECT_LT(alt, neu);
    EXPECT_EQ(freitext, "");
}

// The documents of one thread are written in one buffer: a shorter one after a longer one ends
// where it ends, with nothing of the earlier one behind it.
TEST_F(ProcessOperation, ShorterDocumentAfterALongerOneHoldsNothingOfIt) {
    QOVErklDaten& block = einBlock();
    block.setCopyright("");
    std::string lang = EINGANG;
    std::string freitext;
    EXPECT_EQ(process(lang, freitext), 610001002);
    // A new block for the second call, so that nothing the first call stored in its block has an
    // influence.
    einBlock().setCopyright("");
    // Starting from an empty text leaves out the T0 record, which makes this document the shorter
    // one.
    std::string kurz;
    EXPECT_EQ(process(kurz, freitext), 610001002);
    const std::string ende = "</TarqBearbeiteVorgang>";
    // Without this difference in length the test would prove nothing about leftovers in the
    // buffer.
    ASSERT_LT(kurz.size(), lang.size());
    // find gives the first closing tag. If it sits exactly at the end of the text, the document is
    // closed once and nothing follows it.
    EXPECT_EQ(kurz.find(ende), kurz.size() - ende.size()) << kurz;
    EXPECT_EQ(kurz.find("<Nutzdatenticket>T0</Nutzdatenticket>"), std::string::npos) << kurz;
    // The first result must still be whole after the second call, so it may not depend on the
    // reused buffer.
    EXPECT_EQ(lang.substr(lang.size() - ende.size()), ende);
}

TEST_F(ProcessOperation, StoppingCodeLeavesTheDocumentAsItCame) {
    std::vector<std::unique_ptr<QOVErklDaten>> liste;
    liste.push_back(gueltigerBlock("A"));
    liste.push_back(gueltigerBlock("B"));
    bloecke(std::move(liste));
    std::string dokument = EINGANG;
    std::string freitext = "alt";
    // Two blocks are refused with 610301110. The free text is emptied even so, in contrast to the
    // document.
    EXPECT_EQ(process(dokument, freitext), 610301110);
    EXPECT_EQ(dokument, EINGANG);
    EXPECT_EQ(freitext, "");
}

TEST_F(ProcessOperation, UnreadableDocumentLeavesBothTextsAndRunsNoStep) {
    QOVErklDaten& block = einBlock();
    // The root element is never closed, so the parser throws XmlError. The free text keeps "alt"
    // here, since the call ends before it is reset.
    std::string dokument = "<TarqBearbeiteVorgang>";
    std::string freitext = "alt";
    EXPECT_THROW(process(dokument, freitext), XmlError);
    EXPECT_EQ(dokument, "<TarqBearbeiteVorgang>");
    EXPECT_EQ(freitext, "alt");
    // The Telenummer is filled in by a step, so an empty one shows that this step did not run.
    EXPECT_EQ(block.getTeleNummer(), "");
}

TEST_F(ProcessOperation, EmptyDocumentIsWrittenFreshOnSuccess) {
    einBlock();
    steuerfall.erfolgB = true;
    std::string dokument;
    std::string freitext;
    EXPECT_EQ(process(dokument, freitext), 0);
    EXPECT_NE(dokument.find("<Erfolg>"), std::string::npos) << dokument;
    EXPECT_NE(dokument.find("<Telenummer>"), std::string::npos) << dokument;
}

// A service with a store of step trees writes what one without writes, also when the tree of an
// earlier call runs again.
TEST_F(ProcessOperation, ServiceWithAStoreWritesWhatOneWithoutWrites) {
    // The store is handed over by pointer and must outlive the service, so it is declared first.
    UStSchrittVorrat vorrat(validator);
    UStDataProcessingService mitVorrat{&validator, nullptr, 0, nullptr, new testhost::FakeHostContext,
                                       &vorrat};
    // The order matters: a clean run lies between two faulty ones, so a stored tree that kept
    // findings of an earlier run would give a different document.
    for (const bool fehlerhaft : {true, false, true}) {
        std::string ohne = EINGANG;
        std::string mit = EINGANG;
        std::string freitextOhne;
        std::string freitextMit;
        QOVErklDaten& block = einBlock();
        if (fehlerhaft) {
            block.setCopyright("");
        }
        const int codeOhne = process(ohne, freitextOhne);
        // The block is built anew with the same fault, because the call before has already worked
        // on the first one.
        QOVErklDaten& gleicher = einBlock();
        if (fehlerhaft) {
            gleicher.setCopyright("");
        }
        EXPECT_EQ(mitVorrat.process(request, defdaten, lookup, mit, freitextMit), codeOhne);
        EXPECT_EQ(mit, ohne);
        EXPECT_EQ(freitextMit, freitextOhne);
    }
}

// A caller's text that has room for the document takes it without a copy; what it held before
// does not show in the next document.
TEST_F(ProcessOperation, ReusedCallerTextHoldsOnlyTheNewDocument) {
    std::string dokument;
    std::string freitext;
    einBlock().setCopyright("");
    dokument = EINGANG;
    EXPECT_EQ(process(dokument, freitext), 610001002);
    // Kept as a measure: it holds the T0 record as well, so each later document has to be shorter.
    const std::string erstes = dokument;
    for (int lauf = 0; lauf < 3; ++lauf) {
        // clear() empties the text but in practice keeps its memory, so the next call finds room
        // for the document already there.
        dokument.clear();
        einBlock().setCopyright("");
        EXPECT_EQ(process(dokument, freitext), 610001002);
        EXPECT_EQ(dokument.find("<Nutzdatenticket>T0</Nutzdatenticket>"), std::string::npos) << dokument;
        EXPECT_NE(dokument.find("<FachlicheFehlerId>6</FachlicheFehlerId>"), std::string::npos) << dokument;
        EXPECT_LT(dokument.size(), erstes.size());
    }
}

} // namespace
} // namespace tarq::ust
