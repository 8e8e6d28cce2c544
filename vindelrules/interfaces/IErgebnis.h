#pragma once

#include "vindelrules/interfaces/IIdentifier.h"

#include <string>
#include <string_view>

namespace vindelrules_39_0 {

// Category 1 is a value error; every other category an omission error.
inline constexpr int KATEGORIE_WERT_FEHLER = 1;
// Rule name of every finding of the formal check.
inline constexpr std::string_view REGEL_FORMALE_PRUEFUNG = "formalePruefung";

// The sink of the findings of one validation run. The three identifier sets
// are borrowed for the duration of the call.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;
    virtual void addHinweis(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                            const std::string& text, int kategorie, const IdentifierMenge& referenzen1,
                            const IdentifierMenge& referenzen2, const IdentifierMenge& referenzen3) = 0;
    virtual void addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                           const std::string& text, int kategorie, const IdentifierMenge& referenzen1,
                           const IdentifierMenge& referenzen2, const IdentifierMenge& referenzen3) = 0;
    // The number of errors recorded with that category.
    virtual int getAnzahl(int kategorie) const = 0;
    // Whether the sink reads the referenced fields of a finding (the three sets); one that does
    // not is handed empty sets, and a run does not collect them for it.
    virtual bool liestReferenzen() const { return true; }
};

} // namespace vindelrules_39_0
