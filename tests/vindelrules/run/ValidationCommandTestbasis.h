#pragma once

// The metadata of a small declaration in the shape of the 2020 VAT module, and a run over it.

#include "ValidationCommandFakes.h"
#include "ValidationCommandRegelRuempfe.h"

#include "vindelrules/formats/FormatDefinitionString.h"
#include "vindelrules/formats/FormatDefinitionZahl.h"
#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/run/ValidationCommand.h"

#include <memory>

namespace vindelrules_39_0 {
namespace testhilfe {

inline const FormatDatenZahl ZAHL{true, true, false, -1, -1, -1, -1, -1, -1, -1, 0, "", ""};
// Free text of any length, line breaks allowed.
inline const FormatDatenString TEXT{-1, -1, -1, -1, "", "", true, false};
inline const FormatDatenString OHNE_PRUEFUNG{-1, 200, -1, 200, "", "", false, true};

class Modul {
public:
    FormatDefinitionZahl zahl{ZAHL};
    FormatDefinitionString text{TEXT};
    FormatDefinitionString ohnePruefung{OHNE_PRUEFUNG};
    FakeMeta meta;

    Modul() {
        meta.feld("3011101", "/USt2A/Berech_USt/Verbl_USt/3011101", {1, 1}, ReservierterIndex::KEIN_USB,
                  &zahl);
        meta.feld("3005004", "/USt2A/Allg/3005004", {1, 1}, ReservierterIndex::KEIN_USB, &zahl);
        meta.feld("3002201", "/USt2A/Allg/3002201", {1, 1}, ReservierterIndex::KEIN_USB, &ohnePruefung);
        meta.feld("3001401", "/FV/Unternehmer/3001401", {1, 99}, ReservierterIndex::KEIN_USB, &text);
        meta.feld("3001501", "/FV/Unternehmer/3001501", {1, 99}, ReservierterIndex::KEIN_USB, &text);
        // A field in an Untersachbereich (at most 9) and one with a context index.
        meta.feld("9000001", "/USB/Feld/9000001", {1, 1}, 9, &text);
        meta.feld("7000001", "/K/Gruppe/7000001", {1, 3, 5}, ReservierterIndex::KEIN_USB, &text);
        meta.container["/FV"].felder = {"3001401", "3001501"};
        meta.container["/FV"].maxIndices = {1};
    }
};

// One validation call: the command over the module, the data and the sinks.
struct Lauf {
    Modul modul;
    FakeDaten daten;
    FakeErgebnis ergebnis;
    FakeLogger logger;
    FakeRegeln regeln;
    ValidierungsModus modus;
    ApplikationsBedingungen bedingungen;
    std::unique_ptr<ValidationCommand> command;

    ValidationCommand& baue() {
        command = std::make_unique<ValidationCommand>(&regeln, modus, &modul.meta, &logger);
        return *command;
    }
    // The formal check alone, over all delivered fields.
    void formal() {
        baue().getDaten().setDaten(&daten);
        command->formalePruefung(nullptr, &ergebnis);
    }
    void checkAll() { baue().checkAll(&daten, bedingungen, &ergebnis); }
    void check(const IdentifierMenge& geaendert) { baue().check(&daten, geaendert, bedingungen, &ergebnis); }
};

} // namespace testhilfe
} // namespace vindelrules_39_0
