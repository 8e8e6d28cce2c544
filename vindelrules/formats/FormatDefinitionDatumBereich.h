#pragma once

#include "vindelrules/formats/FormatDefinitionDatum.h"

#include <string>

namespace vindelrules_39_0 {

// The format of a date range (type 3): two dates of the pattern joined by the separator (the
// presentation's range separator when it sets one). Findings carry the formal error ids 63 to
// 65. Both dates must be fully known. Immutable after construction.
class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const FormatDatenDatumBereich& daten);

    // The first finding ends the check: 63 "datumBereichTrennerFehlt", 63
    // "datumBereichFormatFalsch" (an empty part, or a part that is no date), 64
    // "datumBereichNichtGueltig" (the end lies before the begin), 65 "datumBereichDatumFalsch"
    // (the begin lies before 1900 where that is not allowed).
    int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    // As the single date, without "TeilBekanntArt"; the lengths count both dates and the
    // separator.
    const boost::any& getWert(const std::string& schluessel) const override;
    int getTyp() const override { return FormatTyp::DATUM_BEREICH; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                            bool inAnzeige, const IDefdatenSteuernummer* defdaten) const override;
    // By the begin of the two ranges.
    int vergleiche(const std::string& a, const std::string& b) const override;
    std::string getFormatPlatzhalter() const override { return "<timeIntervalFormat>"; }

    const std::string& getTrenner() const { return trenner; }
    int getJahresModus() const { return jahresModus; }

private:
    std::string trenner;
    int jahresModus;
};

} // namespace vindelrules_39_0
