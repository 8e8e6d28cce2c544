#pragma once

#include "vindelrules/interfaces/FormatPruefKontext.h"

#include <boost/any.hpp>

#include <string>

namespace vindelrules_39_0 {

class Darstellungseinstellungen;
class IMetaDataValidierung;

// Type codes of the field formats (the field table's format type). The two
// enumeration variants answer FormatTyp::STRING from getTyp.
namespace FormatTyp {
inline constexpr int ZAHL = 0;
inline constexpr int STRING = 1;
inline constexpr int DATUM = 2;
inline constexpr int DATUM_BEREICH = 3;
inline constexpr int JA = 4;
inline constexpr int JA_NEIN = 5;
inline constexpr int VORDEFINIERT = 6;
inline constexpr int ENUMERATION = 7;
inline constexpr int NICHT_ABGESCHLOSSENE_ENUMERATION = 8;
} // namespace FormatTyp

// The format of a field: checks a field text, answers its properties by key and
// converts values between display form and internal form.
class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;
    // 0 valid; 1 a finding was recorded; 2 a finding was recorded and it is the
    // test-identification-number finding (which does not stop a run).
    virtual int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const = 0;
    // The property, or keinWert for a key the format does not know.
    virtual const boost::any& getWert(const std::string& schluessel) const = 0;
    // The value zero in display form; number formats only, others answer "".
    virtual std::string nullWert(const IMetaDataValidierung* meta,
                                 const Darstellungseinstellungen& einstellungen) const = 0;
    virtual int getTyp() const = 0;
    // inAnzeige true: internal to display form; false: display to internal form.
    // darstellung must not be null. The base keeps the value unchanged.
    virtual std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                    bool inAnzeige, const IDefdatenSteuernummer* defdaten) const {
        (void)darstellung;
        (void)inAnzeige;
        (void)defdaten;
        return wert;
    }
    // -1 a orders before b, 0 equal, 1 after.
    virtual int vergleiche(const std::string& a, const std::string& b) const = 0;

protected:
    // The empty value every format answers for a key it does not know.
    const boost::any keinWert;
};

} // namespace vindelrules_39_0
