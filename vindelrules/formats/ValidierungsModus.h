#pragma once

#include "vindelrules/formats/Darstellungseinstellungen.h"
#include "vindelrules/interfaces/Regelart.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <iosfwd>
#include <string>

namespace vindelrules_39_0 {

class IDefdatenSteuernummer;

// Extent of a validation run (ValidierungsModus::pruefungsart). Any value other than 0 and 1 runs
// like GESAMT_PRUEFUNG.
namespace Pruefungsart {
// Only the formal check; no rule runs.
inline constexpr int NUR_FORMAL_OHNE_PFLICHTFELD_PRUEFUNG = 0;
// The rules run only when the formal check found no value error that stops a run.
inline constexpr int GESAMT_PRUEFUNG_MIT_ABBRUCH_BEI_FORMALEN_FEHLERN = 1;
// The formal check, then the rules.
inline constexpr int GESAMT_PRUEFUNG = 2;
} // namespace Pruefungsart

// The caller's choices for one validation: how far the check goes, which rules run (Regelart),
// the date that stands for "today", the presentation settings and the host's tax-number
// definitions. A plain value: the run keeps its own copy; the fields are set by the creator and
// only read by the runtime.
class ValidierungsModus {
public:
    // The defaults: gesamtPruefung, ALLE, no settings, no definitions, and the current local time
    // (RuntimeClock) at whole seconds as the reference date.
    ValidierungsModus();
    ValidierungsModus(const ValidierungsModus&) = default;
    ValidierungsModus& operator=(const ValidierungsModus&) = default;
    virtual ~ValidierungsModus() = default;

    // Borrowed; shared by copies.
    const IDefdatenSteuernummer* defdatenSteuernummer = nullptr;
    Darstellungseinstellungen darstellung;
    int pruefungsart = Pruefungsart::GESAMT_PRUEFUNG;
    int regelart = Regelart::ALLE;
    // The reference date of the run: rules that ask for the current date get this instant.
    boost::posix_time::ptime aktuellesDatumFuerTest;

    // "nurFormalOhnePflichtFeldPruefung", "gesamtPruefungMitAbbruchBeiFormalenFehlern",
    // "gesamtPruefung"; the empty text for any other value.
    static std::string pruefungsartName(int pruefungsart);
    // "FEHLER", "HINWEIS", "ALLE"; the empty text for any other value.
    static std::string regelartName(int regelart);

    // The printed form of the test-case record:
    // <Modus pruefungsart="gesamtPruefung" regelart="ALLE" aktuellesDatumFuerTest="05.03.2020"/>
    std::string alsText() const;
};

std::ostream& operator<<(std::ostream& out, const ValidierungsModus& modus);

} // namespace vindelrules_39_0
