/*
 * Records what a print run hands to the callbacks of plug-in classes, so that a test can compare
 * it afterwards. The fixation and the attendant write into one process-wide Beobachtung, the
 * condition answers from the data-set service, and the throwing classes end a callback with an
 * exception. A test resets the record first, sets dateiBeimFinalize if it wants the file check,
 * registers the classes with a factory, prints, and then reads the record. That order matters,
 * because a reset clears the path too.
 */
#pragma once

// Print classes of a plug-in as the tests register them: a fixation, an attendant and a
// condition, and classes that fail in the ways a plug-in's classes can.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "hostprint/DataField.h"
#include "hostprint/DataSetServiceTARQDataImpl.h"
#include "hostprint/FormatConditionalAssignmentPredicate.h"
#include "hostprint/FormatFixationExternalClass.h"
#include "hostprint/FormatState.h"
#include "hostprint/FormatTemplate.h"
#include "hostprint/IteratorAttendant.h"
#include "hostprint/ObjectFactory.h"
#include "hostprint/PrintException.h"
#include "hostprint/PrintNames.h"

namespace tarq::print2::test {

// What the test classes saw during the last print.
struct Beobachtung {
    // Entries stand in the order of the calls, so nesting can be read from them: a field with the
    // Kennung "x" adds "beginFeld x" and later "endFeld x".
    std::vector<std::string> ereignisse;
    std::vector<std::string> exportVariablen;
    std::string druckVersion;
    // Stays -1 when evaluate gets no global store, which keeps "not read" apart from a mode of 0.
    int druckModus = -1;
    std::string komponentenKennung;
    // An input from the test, not a result: finalize looks for this path, and an empty one makes
    // the flag below false.
    std::string dateiBeimFinalize;
    bool dateiExistierteBeimFinalize = false;
    std::vector<int> feldKontexte;

    // The static is built at the first call. The function is inline, so the sources of one program
    // that include this header share a single object.
    static Beobachtung& get() {
        static Beobachtung beobachtung;
        return beobachtung;
    }
    // Assigns defaults to the same object, so a reference taken from get() earlier stays valid.
    static void reset() { get() = Beobachtung(); }
};

class TestFixierung : public FormatFixationExternalClass {
public:
    void evaluate(FormatState* state, std::vector<std::string> exportVariablen,
                  SimplyTypedMap& klassenVariablen, SimplyTypedMap& exportMap) override {
        Beobachtung& b = Beobachtung::get();
        b.exportVariablen = exportVariablen;
        BaseIntrusivePtr<FormatStateVariables> global;
        // The global pointer is used only after getVariables reports success; without a store the
        // two recorded values keep their defaults.
        if (getVariables(state, FormatState::SCOPE_GLOBAL, global)) {
            global->getStringVariable(getPrintVersionVariable(), b.druckVersion);
            global->getIntVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), b.druckModus);
        }
        std::string titel;
        klassenVariablen.getStringVariable("titel", titel);
        exportMap.setStringVariable("export.titel", titel);
        exportMap.setStringVariable("export.typ", "KE");
        exportDataField(state, "3000901", exportMap, "export.name", true, "Herr ");
    }
    void finalize(FormatState*) override {
        Beobachtung& b = Beobachtung::get();
        b.ereignisse.push_back("finalize");
        // The file is looked up during the callback itself, so the flag tells whether it was there
        // at that moment, not after the print.
        b.dateiExistierteBeimFinalize =
            !b.dateiBeimFinalize.empty() && std::filesystem::exists(b.dateiBeimFinalize);
    }
};

class TestAttendant : public IteratorAttendant {
public:
    void beginDokument(FormatState*, FormatTemplateInstanceAbstract*) override {
        getConfigVariables().getStringVariable("kennung", Beobachtung::get().komponentenKennung);
        Beobachtung::get().ereignisse.push_back("beginDokument");
    }
    void beginVordruck(FormatState* state, FormatTemplateInstanceAbstract* instance, int number) override {
        // Written to the local store, where contexts opened inside this one find it too, as their
        // lookups go outwards.
        local(state)->setStringVariable("vordruck.name", instance->getTemplate()->getName());
        Beobachtung::get().ereignisse.push_back("beginVordruck " + instance->getTemplate()->getName() + " " +
                                                std::to_string(number));
    }
    void beginBlock(FormatState*, FormatTemplateInstanceAbstract* instance) override {
        Beobachtung::get().ereignisse.push_back("beginBlock " + instance->getTemplate()->getName());
    }
    void beginMzi(FormatState* state, FormatTemplateInstanceAbstract*, int number) override {
        local(state)->setStringVariable("mzibereich.aktuellerMZI", std::to_string(number));
        Beobachtung::get().ereignisse.push_back("beginMzi " + std::to_string(number));
    }
    void beginFeld(FormatState* state, FormatTemplateInstanceAbstract*, DataField* field) override {
        auto store = local(state);
        // Ids differ from context to context, so this list shows whether fields were printed in
        // contexts of their own.
        Beobachtung::get().feldKontexte.push_back(store->getContextId());
        store->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), field->getValue());
        // Without a Kennzahl nothing is set here, and a lookup of the variable goes on to the
        // enclosing contexts.
        if (field->hatKennzahl()) {
            store->setStringVariable(getPrintOutput_VAR_FIELD_KZ(), field->getKennzahl());
        }
        Beobachtung::get().ereignisse.push_back("beginFeld " + field->getKennung());
    }
    void endFeld(FormatState*, FormatTemplateInstanceAbstract*, DataField* field) override {
        Beobachtung::get().ereignisse.push_back("endFeld " + field->getKennung());
    }
    void beginTrigger(FormatState*, FormatTemplateInstanceAbstract* instance) override {
        Beobachtung::get().ereignisse.push_back("beginTrigger " + instance->getTemplate()->getVorlageRef());
    }
    void endDokument(FormatState*, FormatTemplateInstanceAbstract*) override {
        Beobachtung::get().ereignisse.push_back("endDokument");
    }

private:
    // Needs an open context, since getVariables fails for the local scope without one. Throwing
    // here spares the callers a null check before they write.
    static BaseIntrusivePtr<FormatStateVariables> local(FormatState* state) {
        BaseIntrusivePtr<FormatStateVariables> store;
        if (!state->getVariables(FormatState::SCOPE_LOCAL, store)) {
            throw std::logic_error("kein lokaler Variablenspeicher");
        }
        return store;
    }
};

// True when the field being printed has a Kennzahl (read through the data-set service).
class TestBedingungKennzahl : public FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState* state, FormatTemplateInstanceAbstract*) override {
        auto service = state->getServiceAs<DataSetServiceTARQDataImpl>(
            DataSetServiceTARQDataImpl::getDataSetServiceName());
        // A missing service becomes a null field, and a null field makes the condition false
        // instead of being dereferenced.
        auto field = service ? service->getAktuellesDatenelement() : BaseIntrusivePtr<DataField>();
        return field && field->hatKennzahl();
    }
};

class WerfendeFixierung : public FormatFixationExternalClass {
public:
    void evaluate(FormatState*, std::vector<std::string>, SimplyTypedMap&, SimplyTypedMap&) override {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen",
                             "print/fixations/BaseFixation2", 42);
    }
};

// Not among the classes of registerTestClasses, so a test that needs it has to register it itself;
// the same holds for WerfenderAttendant.
class WerfendeBedingung : public FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState*, FormatTemplateInstanceAbstract*) override {
        throw IllegalStateException("DataField scheint nicht vom Typ DataItemDataField zu sein!",
                                    "print\\expressions\\Bedingung_hatUSB", 56);
    }
};

// Throws a standard library exception, where the two classes above throw types of the print code.
class WerfenderAttendant : public IteratorAttendant {
public:
    void beginFeld(FormatState*, FormatTemplateInstanceAbstract*, DataField*) override {
        throw std::out_of_range("invalid string position");
    }
};

// The strings are the names the factory knows the classes by, so they must match those a test's
// print definitions use.
inline void registerTestClasses(ObjectFactory& factory) {
    factory.registerClass<TestFixierung>("TestFixierung");
    factory.registerClass<TestAttendant>("TestAttendant");
    factory.registerClass<TestBedingungKennzahl>("TestBedingungKennzahl");
    factory.registerClass<WerfendeFixierung>("WerfendeFixierung");
}

} // namespace tarq::print2::test
