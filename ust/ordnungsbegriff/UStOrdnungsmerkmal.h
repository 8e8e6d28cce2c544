#pragma once

#include "ust/ordnungsbegriff/IOrdnungsbegriff.h"

#include <cstddef>
#include <string>

namespace vindelrules_39_0 {
class IMetaDatenartVZApp;
}

namespace tarq::ust {

// The order key of a VAT filing without tax number: receiving tax office, four letters of the
// entrepreneur's name, the last two digits of the postcode and the TeleNummer. Missing parts are
// logged and the key is built anyway; the enrichment step refuses a key that is not 13 long.
class UStOrdnungsmerkmal : public qov2::IOrdnungsbegriff {
public:
    explicit UStOrdnungsmerkmal(const vindelrules_39_0::IMetaDatenartVZApp* meta) : meta_(meta) {}

    std::string erzeugeOrdnungsmerkmal(plugin2::iface::ISteuerfall* steuerfall, qov2::QOVErklDaten* daten,
                                       qov2::ProcessingContext& context) override;

private:
    const vindelrules_39_0::IMetaDatenartVZApp* meta_;
};

// Exactly laenge letters of the name: company-form and other common words blanked out, "SCH"
// as Y, the ASCII consonants, then vowels from the end, then "X".
std::string abkuerzeName(const std::string& name, std::size_t laenge);

} // namespace tarq::ust
