#pragma once

#include "vindelrules/formats/Darstellungseinstellungen.h"
#include "vindelrules/formats/DatumsDarstellung.h"

#include <cstddef>
#include <string>

namespace vindelrules_39_0 {

// The presentation settings of one check, read once: decimal separator, texts of yes and no,
// conversion of tax numbers and enumerations, and the date display. Immutable after
// construction; it owns copies of everything it holds.
class DarstellungsInformation {
public:
    // Throws UngueltigeDarstellungsInformationException for settings that cannot be used.
    DarstellungsInformation(char standardDezimalTrenner, const Darstellungseinstellungen& einstellungen,
                            int bezugsjahr);

    bool konvertiereEnumerationen() const { return konvertiereEnumerationen_; }
    bool konvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool dezimalTrennerGesetzt() const { return dezimalTrennerGesetzt_; }
    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getStandardDezimalTrenner() const { return standardDezimalTrenner_; }
    // "null" when not given.
    const std::string& getWertWahr() const { return wertWahr_; }
    const std::string& getWertFalsch() const { return wertFalsch_; }
    const std::string& holeEinstellung(const std::string& schluessel) const {
        return einstellungen_.hole(schluessel);
    }
    const Darstellungseinstellungen& getEinstellungen() const { return einstellungen_; }
    const DatumsDarstellung& getDatumsDarstellung() const { return datumsDarstellung_; }

    // 0 for the decimal point, 1 for any other separator.
    int dezimalTrennerIndex() const { return dezimalTrenner_ == '.' ? 0 : 1; }

    // Date conversions; they convert only when any setting is given and otherwise return the text
    // unchanged. A text that cannot be read throws std::runtime_error.
    std::string datumInIntern(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string datumInAnzeige(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string bereichInIntern(const std::string& wert, const std::string& muster,
                                const std::string& eigenerTrenner, int jahresModus) const;
    std::string bereichInAnzeige(const std::string& wert, const std::string& muster,
                                 const std::string& eigenerTrenner, int jahresModus) const;
    std::string anzeigeMuster(const std::string& muster) const;

    bool tagMonatMitPunkt(const std::string& muster) const;
    std::string anzeigeBereichsTrenner(const std::string& eigenerTrenner) const;
    std::size_t minAnzeigeLaenge(const std::string& muster) const;
    std::size_t maxAnzeigeLaenge(const std::string& muster) const;
    std::size_t minAnzeigeLaengeBereich(const std::string& muster, const std::string& eigenerTrenner) const;
    std::size_t maxAnzeigeLaengeBereich(const std::string& muster, const std::string& eigenerTrenner) const;

private:
    bool konvertiertDatum() const { return einstellungen_.anzahl() > 0; }

    Darstellungseinstellungen einstellungen_;
    DatumsDarstellung datumsDarstellung_;
    bool konvertiereSteuernummer_ = false;
    bool konvertiereEnumerationen_ = false;
    bool dezimalTrennerGesetzt_ = false;
    std::string wertWahr_;
    std::string wertFalsch_;
    char standardDezimalTrenner_;
    char dezimalTrenner_;
};

// The regular expression of a decimal separator by its index: "\." for 0, "," otherwise.
const char* dezimalTrennerRegex(int index);

} // namespace vindelrules_39_0
