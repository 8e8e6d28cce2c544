#pragma once

#include "vindelrules/formats/WertTransformation.h"

#include <set>
#include <string>
#include <utility>

namespace vindelrules_39_0 {

// Dates ("Datum"): FOLGE_JAHR, KONSTANTE_ZUORDNUNG, NONE. Date formats are written with the
// letters T, M and J (TT.MM.JJJJ); the value is taken apart by the source's "Format" and put
// together by the target's: a "Datum" target by its "Format", "DATUM_MMJJ" by MM.JJ,
// "DATUM_TTMMJJ" by TT.MM.JJ; any other target gets the value unchanged.
class WertTransformationDatum : public WertTransformation {
public:
    WertTransformationDatum();

    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& info,
                                  const IMetaFeld& quelle, const IMetaFeld& ziel) const override;

    // One date in the target format. FOLGE_JAHR moves the year on by one (a 29 February of a leap
    // year becomes the 28th); a year "0000" stays. A format letter the target needs but the
    // source format lacks throws std::exception (no runtime_error); a year that is not a number
    // throws std::runtime_error with FOLGE_JAHR.
    static std::string konvertiereDatum(const std::string& wert, const KonvertierungsInformation& info,
                                        const std::string& quellFormat, const std::string& zielFormat);
    // breite characters of the value from the first position of the letter in the source format
    // (fewer at the end of the value, none beyond it).
    static std::string extrahiereDatumsteil(const std::string& wert, const std::string& quellFormat,
                                            const std::string& buchstabe, std::size_t breite);
    static bool istSchaltjahr(int jahr);

protected:
    // For a subclass that accepts other kinds.
    explicit WertTransformationDatum(std::set<int> erlaubt) : WertTransformation(std::move(erlaubt)) {}
};

} // namespace vindelrules_39_0
