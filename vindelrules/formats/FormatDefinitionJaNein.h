#pragma once

#include "vindelrules/formats/FormatDefinitionDaten.h"
#include "vindelrules/interfaces/IFormatDefinition.h"

#include <boost/any.hpp>

#include <map>
#include <string>

namespace vindelrules_39_0 {

// The format of a yes/no field (type 5): the value is the true value or the false value. The
// presentation may name values of its own (settings "WertWahr" and "WertFalsch"), each of which
// then replaces the format's in checks and conversions. Immutable after construction.
class FormatDefinitionJaNein : public IFormatDefinition {
public:
    // A null value text counts as the empty text.
    explicit FormatDefinitionJaNein(const FormatDatenJaNein& daten);

    // 0 when the value equals the effective true or false value; otherwise the finding
    // "feldJaNeinFalsch" (formal error 49 naming both effective values), answering 1.
    int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    // "Feldtyp" ("JaNein"), "WertWahr", "WertFalsch" (text), "MinLaenge" and "MaxLaenge" (int, the
    // byte length of the shorter and of the longer of the two values).
    const boost::any& getWert(const std::string& schluessel) const override;
    std::string nullWert(const IMetaDataValidierung* meta,
                         const Darstellungseinstellungen& einstellungen) const override;
    int getTyp() const override { return FormatTyp::JA_NEIN; }
    // Replaces the format's true or false value by the presentation's (inAnzeige) or the reverse,
    // each only when the presentation sets that value; other values and the empty text stay
    // unchanged.
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                            bool inAnzeige, const IDefdatenSteuernummer* defdaten) const override;
    // The true value orders before every other value: (b is true) - (a is true).
    int vergleiche(const std::string& a, const std::string& b) const override;

    const std::string& getWertWahr() const { return wertWahr; }
    const std::string& getWertFalsch() const { return wertFalsch; }

private:
    std::string wertWahr;
    std::string wertFalsch;
    std::map<std::string, boost::any> eigenschaften;
};

} // namespace vindelrules_39_0
