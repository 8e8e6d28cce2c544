#pragma once

#include "vindelrules/formats/FormatDefinitionDaten.h"
#include "vindelrules/interfaces/IFormatDefinition.h"

#include <boost/any.hpp>

#include <string>
#include <string_view>

namespace vindelrules_39_0 {

// The format of a single date (type 2): the value must fit the field's date pattern as the
// filer may write it under the presentation settings, may hold markers for unknown parts as far
// as the partial-knowledge kind admits, and may lie before 1900 only when the format allows it.
// Findings carry the formal error ids 51 to 62. Immutable after construction.
class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const FormatDatenDatum& daten);

    // The first finding ends the check: 51 "datumFormatFalsch" (the text does not fit the
    // pattern or names no real date), 53 to 62 "datumFalsch" (markers the kind does not admit),
    // 52 "datumFalsch" (a year before 1900). A day-and-month pattern is completed with the
    // reference year of the module (meta's getVZJahr; without meta that of the presentation).
    int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    // Keys "MinLaenge", "MaxLaenge" (int, the length of the pattern), "Feldtyp", "Format" (the
    // pattern as the filer reads it, TT.MM.JJJJ) and "TeilBekanntArt" (text).
    const boost::any& getWert(const std::string& schluessel) const override;
    std::string nullWert(const IMetaDataValidierung* meta,
                         const Darstellungseinstellungen& einstellungen) const override;
    int getTyp() const override { return FormatTyp::DATUM; }
    // Between internal and display form of the presentation (an empty text, and every text
    // without presentation settings, stays unchanged). A text that cannot be read throws
    // std::runtime_error; callers convert only checked values.
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                            bool inAnzeige, const IDefdatenSteuernummer* defdaten) const override;
    // By the instant of the (possibly partially known) date; throws std::runtime_error for a text
    // that does not fit the pattern.
    int vergleiche(const std::string& a, const std::string& b) const override;

    // The date pattern of one date.
    virtual const std::string& getMuster() const { return muster; }
    // The placeholder of the required format in the message texts.
    virtual std::string getFormatPlatzhalter() const { return "<dateFormat>"; }

    bool istAb1900() const { return ab1900; }
    int getTeilbekanntArt() const { return teilbekanntArt; }

    // The pattern as a message shows it: dd.MM.yyyy and d.M.yyyy both give TT.MM.JJJJ.
    static std::string angezeigtesMuster(const std::string& muster);

protected:
    // Records the finding with the text of the id, this format's placeholder replaced by the
    // shown pattern; answers what meldeFormatFehler answers.
    int meldeDatumsfehler(const FormatPruefKontext& kontext, const std::string& angezeigt, int id,
                          std::string_view key) const;
    // The year that completes day-and-month values.
    static int bezugsjahr(const FormatPruefKontext& kontext, const IMetaDataValidierung* meta);

    boost::any feldtyp;
    boost::any formatText;
    boost::any laenge;
    std::string muster;
    bool ab1900;
    int teilbekanntArt;
    boost::any teilbekanntArtName;
};

} // namespace vindelrules_39_0
