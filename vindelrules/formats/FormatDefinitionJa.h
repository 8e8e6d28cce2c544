#pragma once

#include "vindelrules/formats/FormatDefinitionDaten.h"
#include "vindelrules/interfaces/IFormatDefinition.h"

#include <boost/any.hpp>

#include <map>
#include <string>

namespace vindelrules_39_0 {

// The format of a check box (type 4): a field that is either empty or holds its one true value.
// The presentation may name a true value of its own (setting "WertWahr"), which then replaces
// the format's in checks and conversions. Immutable after construction.
class FormatDefinitionJa : public IFormatDefinition {
public:
    // A null true value counts as the empty text.
    explicit FormatDefinitionJa(const FormatDatenJa& daten);

    // 0 when the value equals the effective true value; otherwise the finding "feldJaFalsch"
    // (formal error 50 naming the effective true value), answering 1.
    int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    // "Feldtyp" ("Ja"), "WertWahr" (text), "MinLaenge" and "MaxLaenge" (int, both the length of
    // the true value in bytes).
    const boost::any& getWert(const std::string& schluessel) const override;
    std::string nullWert(const IMetaDataValidierung* meta,
                         const Darstellungseinstellungen& einstellungen) const override;
    int getTyp() const override { return FormatTyp::JA; }
    // Without a "WertWahr" setting (or without presentation) the value is kept. With one, every
    // non-empty value becomes the setting's true value (inAnzeige) or the format's (back from the
    // presentation): a filled check box is true whatever it holds. The empty text stays empty.
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                            bool inAnzeige, const IDefdatenSteuernummer* defdaten) const override;
    // Check boxes have no order: always 0.
    int vergleiche(const std::string& a, const std::string& b) const override;

    const std::string& getWertWahr() const { return wertWahr; }

private:
    std::string wertWahr;
    std::map<std::string, boost::any> eigenschaften;
};

} // namespace vindelrules_39_0
