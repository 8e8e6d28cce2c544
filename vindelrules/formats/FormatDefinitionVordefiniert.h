#pragma once

#include "vindelrules/formats/FormatDefinitionDaten.h"
#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/verifiers/VordefinierterFeldtyp.h"

#include <boost/any.hpp>

#include <map>
#include <string>

namespace vindelrules_39_0 {

// The format of a field of a predefined type (type 6) such as a tax number, an IBAN or a BIC:
// the value is checked and converted by the type's verifier. Only "EMail" fields also check
// their length. Immutable after construction.
class FormatDefinitionVordefiniert : public IFormatDefinition {
public:
    // A null type name counts as the empty text. The name is not checked here: a name that
    // is no predefined type throws std::runtime_error "Ungueltiger Vordefinierter Typ" from the
    // first check.
    explicit FormatDefinitionVordefiniert(const FormatDatenVordefiniert& daten);
    // The form the controller uses for a single check against a named type (lengths -1: none).
    FormatDefinitionVordefiniert(int minLaenge, int maxLaenge, std::string typName);

    // The verifier's finding is recorded under the key of the type ("testIDNummer" for a test
    // identification number, answering 2) with its German text; other findings answer 1. With
    // "KonvertiereSteuernummer" on, tax numbers are converted first and a failed conversion is
    // the finding. In a source data kind the reference-data types are valid unchecked. A valid
    // "EMail" value is then checked for "stringZuKurz" and "stringZuLang". A finding without a
    // key throws std::runtime_error.
    int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    // "Feldtyp" (the type name), "MinLaenge" and "MaxLaenge" (int).
    const boost::any& getWert(const std::string& schluessel) const override;
    std::string nullWert(const IMetaDataValidierung* meta,
                         const Darstellungseinstellungen& einstellungen) const override;
    int getTyp() const override { return FormatTyp::VORDEFINIERT; }
    // Tax numbers between the entered form (display) and the stored form (internal) when the
    // presentation asks for it; every other value unchanged. A value that cannot be converted is
    // kept as it is.
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                            bool inAnzeige, const IDefdatenSteuernummer* defdaten) const override;
    // Case-insensitive: the upper case of each byte in the global locale, -1, 0 or 1.
    int vergleiche(const std::string& a, const std::string& b) const override;

    // The check of a bare value without any report: 0 valid, 1 the type rejects it. Throws like
    // pruefe for a finding without a key.
    int pruefeText(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;

    const std::string& getFeldtypName() const { return feldtyp.getName(); }
    int getMinLaenge() const { return minLaenge; }
    int getMaxLaenge() const { return maxLaenge; }

private:
    // The formal error key of a verifier finding; throws for a type without one.
    std::string fehlerKey(int fehlerId) const;
    int pruefeLaenge(const FormatPruefKontext& kontext) const;

    VordefinierterFeldtyp feldtyp;
    int minLaenge;
    int maxLaenge;
    std::string minLaengeText;
    std::string maxLaengeText;
    std::map<std::string, boost::any> eigenschaften;
};

} // namespace vindelrules_39_0
