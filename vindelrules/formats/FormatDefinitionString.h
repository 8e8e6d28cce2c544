#pragma once

#include "vindelrules/common/Pattern.h"
#include "vindelrules/formats/FormatDefinitionDaten.h"
#include "vindelrules/interfaces/IFormatDefinition.h"

#include <boost/any.hpp>

#include <map>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

// The format of free texts (type 1) and of the two enumerations built on it: a closed list of
// values (type 7, optionally with display texts and a table of categories per value) and an open
// list of suggestions (type 8). getTyp answers 1 for all three. Immutable after construction.
class FormatDefinitionString : public IFormatDefinition {
public:
    // A text up to the record's lengths, optionally matching the record's pattern.
    explicit FormatDefinitionString(const FormatDatenString& daten);
    // A closed enumeration. Throws std::invalid_argument when the category values do not fill
    // one entry per value and category.
    explicit FormatDefinitionString(const FormatDatenEnumeration& daten);
    // An open enumeration (any text up to maxLaenge).
    explicit FormatDefinitionString(const FormatDatenOffeneEnumeration& daten);

    // The first finding ends the check: pattern ("stringFalschesMuster"), a value outside a
    // closed enumeration ("stringFalschesMuster"), a line break ("stringMitNewline"), too few
    // or too many characters ("stringZuKurz", "stringZuLang"). A pattern that does not compile
    // throws the runtime_error of Pattern.
    int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    // Keys "MinLaenge", "MaxLaenge" (int), "Feldtyp", "Fehlertext", "Muster", "SValue" (text),
    // "Zeilenumbruch", "NoValueValidation" (bool), "EnumerationWerte",
    // "EnumerationOberflaechenwerte" (vector of texts), "EnumerationCategoryValues" (map from
    // value to map from category to text).
    const boost::any& getWert(const std::string& schluessel) const override;
    std::string nullWert(const IMetaDataValidierung* meta,
                         const Darstellungseinstellungen& einstellungen) const override;
    int getTyp() const override { return FormatTyp::STRING; }
    // A closed enumeration with display texts maps between value and display text when the
    // presentation converts enumerations; a text without counterpart, and every other value,
    // stays unchanged.
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                            bool inAnzeige, const IDefdatenSteuernummer* defdaten) const override;
    // Closed enumeration: by position in the value list (unknown texts after all values);
    // otherwise case-insensitive (upper case of the global locale, as signed characters).
    int vergleiche(const std::string& a, const std::string& b) const override;

    int getMetaMinLaenge() const { return metaMinLaenge; }
    int getMetaMaxLaenge() const { return metaMaxLaenge; }
    bool getNoValueValidation() const { return noValueValidation; }
    // Whether the category table has a row for the value, and that row (empty when none).
    bool hatKategorien(const std::string& wert) const;
    const std::map<std::string, std::string>& getKategorien(const std::string& wert) const;

    bool istEnumeration() const { return enumeration; }

private:
    using Kategorien = std::map<std::string, std::map<std::string, std::string>>;

    bool hatOberflaechenwerte() const { return !oberflaechenwerteListe.empty(); }

    bool enumeration = false;
    boost::any feldtyp;
    int minLaenge = -1;
    boost::any minLaengeWert;
    int maxLaenge = -1;
    boost::any maxLaengeWert;
    int metaMinLaenge = -1;
    int metaMaxLaenge = -1;
    std::string muster;
    // The pattern of the process-wide cache, found once; null without a pattern or when its text
    // does not compile (the check then asks the cache again, which throws).
    const Pattern* kompiliert = nullptr;
    boost::any musterWert;
    std::string fehlertext;
    boost::any fehlertextWert;
    bool zeilenumbruch = false;
    boost::any zeilenumbruchWert;
    bool noValueValidation = false;
    boost::any noValueValidationWert;
    std::vector<std::string> werteListe;
    boost::any werte;
    std::vector<std::string> oberflaechenwerteListe;
    boost::any oberflaechenwerte;
    std::map<std::string, std::string> wertZuOberflaeche;
    std::map<std::string, std::string> oberflaecheZuWert;
    Kategorien kategorienJeWert;
    boost::any kategorienWert;
    std::string sWert;
    boost::any sWertWert;
};

} // namespace vindelrules_39_0
