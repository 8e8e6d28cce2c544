#pragma once

#include "vindelrules/formats/Darstellungseinstellungen.h"
#include "vindelrules/formats/DatumMitFormat.h"
#include "vindelrules/formats/DatumsBestandteil.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

// The date settings of a presentation ("DatumTrenner", "DatumBereichTrenner",
// "DatumReihenfolge", "DatumNullenOptional"): it checks them once and converts date texts
// between the display form and the internal form of a field's date pattern. Immutable after
// construction.
class DatumsDarstellung {
public:
    // Throws UngueltigeDarstellungsInformationException for settings that cannot be used.
    DatumsDarstellung(const Darstellungseinstellungen& einstellungen, int bezugsjahr);

    // The display pattern of an internal pattern (unchanged for patterns with a time and when
    // no order is set): "dd.MM.yyyy" with order TMJ, "/" and optional zeros is d/M/yyyy.
    std::string anzeigeMuster(const std::string& muster) const;
    // A display text of the pattern may end in a point, as in 01.05.
    bool tagMonatMitPunkt(const std::string& muster) const;
    std::string anzeigeBereichsTrenner(const std::string& eigenerTrenner) const;

    // Conversions between display and internal form; a text that cannot be read throws
    // std::runtime_error. Partially known values keep their markers.
    std::string datumInIntern(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string datumInAnzeige(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string bereichInIntern(const std::string& wert, const std::string& muster,
                                const std::string& eigenerTrenner, int jahresModus) const;
    std::string bereichInAnzeige(const std::string& wert, const std::string& muster,
                                 const std::string& eigenerTrenner, int jahresModus) const;

    std::size_t minAnzeigeLaenge(const std::string& muster) const;
    std::size_t maxAnzeigeLaenge(const std::string& muster) const;
    std::size_t minAnzeigeLaengeBereich(const std::string& muster, const std::string& eigenerTrenner) const;
    std::size_t maxAnzeigeLaengeBereich(const std::string& muster, const std::string& eigenerTrenner) const;

    const std::string& getDatumTrenner() const { return datumTrenner; }
    const std::string& getDatumBereichTrenner() const { return datumBereichTrenner; }
    const std::vector<DatumsBestandteil>& getDatumReihenfolge() const { return datumReihenfolge; }
    bool istDatumNullenOptional() const { return datumNullenOptional; }
    int getBezugsjahr() const { return bezugsjahr; }

private:
    std::string wandleUm(DatumMitFormat d, const std::string& zielMuster, int jahr) const;
    std::string inIntern(const std::string& wert, const std::string& muster, bool teilbekannt,
                         int jahr) const;
    std::string inAnzeige(const std::string& wert, const std::string& muster, bool teilbekannt,
                          int jahr) const;

    std::string datumTrenner;
    std::string datumBereichTrenner;
    std::vector<DatumsBestandteil> datumReihenfolge;
    bool datumNullenOptional = false;
    int bezugsjahr;
};

} // namespace vindelrules_39_0
