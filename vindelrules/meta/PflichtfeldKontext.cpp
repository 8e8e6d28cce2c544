/*
 * Reduces a set of field occurrences in one pass to their forms, a common first index and a USB.
 */
#include "vindelrules/meta/PflichtfeldKontext.h"

#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/meta/MetaDatenartVZApp.h"

namespace vindelrules_39_0 {

PflichtfeldKontext::PflichtfeldKontext(const std::set<RtInternalIdentifier>& felder,
                                       const MetaDatenartVZApp& modul)
    : usb_(ReservierterIndex::KEIN_USB) {
    bool erstes = true;
    for (const RtInternalIdentifier& feld : felder) {
        vordruckNamen_.insert(modul.getVordruckName(feld.getName()));
        const int index = feld.getIndizes().empty() ? 0 : feld.getIndizes().front();
        // The first index is taken over unchecked, as it could differ from the initial 0. Once 0,
        // the value stays: 2, 3, 3 gives 2, 0, 0.
        if (erstes)
            ersterIndex_ = index;
        else if (ersterIndex_ != index)
            ersterIndex_ = 0;
        erstes = false;
        if (feld.getUsb() != ReservierterIndex::KEIN_USB)
            usb_ = feld.getUsb();
    }
}

} // namespace vindelrules_39_0
