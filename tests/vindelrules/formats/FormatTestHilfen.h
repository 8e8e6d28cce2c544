#pragma once

// A single format check over the shared fakes, and metadata that answers only the tax year.

#include "tests/vindelrules/support/Fakes.h"
#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/interfaces/FormatPruefKontext.h"

#include <string>
#include <vector>

namespace vindelrules_39_0::test {

// The tax year is the one answer the formats ask of the metadata.
class JahrMetaDaten : public NeutraleMetaDaten {
public:
    explicit JahrMetaDaten(int jahr) { vzJahr = jahr; }
};

// One check of one value: the context points at the members, so a test sets the value (and,
// where needed, the presentation) and reads the findings.
struct Pruefung {
    EinfachesFeld feld{"3002201"};
    PfadDaten daten{"/[]/", "[1]"}; // path texts as the declaration data writes them
    AufzeichnendesErgebnis ergebnis;
    FormatPruefKontext kontext;

    explicit Pruefung(const DarstellungsInformation* darstellung = nullptr) {
        kontext.identifier = &feld;
        kontext.ergebnis = &ergebnis;
        kontext.daten = &daten;
        kontext.darstellung = darstellung;
    }
    FormatPruefKontext& mitWert(const std::string& wert) {
        kontext.wert = wert;
        return kontext;
    }
    // The message id of the only finding, "" when there is none.
    std::string id() const { return ergebnis.fehler.empty() ? std::string() : ergebnis.fehler.back().id; }
    std::string text() const { return ergebnis.fehler.empty() ? std::string() : ergebnis.fehler.back().text; }
};

} // namespace vindelrules_39_0::test
