#pragma once

#include "vindelrules/interfaces/IFeldtypVordefiniert.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace vindelrules_39_0 {

struct FormatPruefKontext;

// The descriptor of one predefined field type, as a field format of the type
// "Vordefiniert" holds it: the check of values through the type's verifier, the
// formal error names of its findings and the conversion of tax numbers.
class VordefinierterFeldtyp {
public:
    // Reports a formal error under its name with a text and answers the result
    // of the report; supplied by the field format that owns the descriptor.
    using FehlerMelder = std::function<int(const std::string& fehlerName, const std::string& text)>;

    explicit VordefinierterFeldtyp(std::string typName);

    const std::string& getName() const { return name; }

    // The formal error name of a verifier finding: "testIDNummer" for 705,
    // otherwise the name of this type. Raises std::runtime_error
    // "FeldtypName nicht unterstuetzt!" for a type without a name.
    std::string fehlerName(int fehlerId) const;

    // The check of one value during the formal check. Values of the reference
    // data types are valid without a check in a source data kind. With
    // konvertiereSteuernummer on, tax numbers are converted first; a failed
    // conversion is reported through melde and ends the check.
    PruefErgebnis pruefe(const FormatPruefKontext& kontext, bool konvertiereSteuernummer,
                         const FehlerMelder& melde) const;

    // The check of a bare value by the verifier.
    PruefErgebnis pruefeWert(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;

    // Conversion between entered and stored form; only tax numbers are converted,
    // and only with konvertiereSteuernummer on.
    KonvertierungsErgebnis konvertiere(const std::string& wert, bool konvertiereSteuernummer, bool zurueck,
                                       const IDefdatenSteuernummer* defdaten) const;

    bool istReferenzdatenTyp() const { return referenzdatenTypen.count(name) != 0; }

private:
    bool istSteuernummer() const;

    std::string name;
    // Type name to formal error name, the same in every descriptor.
    const std::map<std::string, std::string>& fehlerNamen;
    // The types whose verifiers rely on the host's reference data.
    const std::set<std::string>& referenzdatenTypen;
};

} // namespace vindelrules_39_0
