/*
 * Reads the address and sizes of the embedded print template from the first record of its table.
 */
#include "comp/tarqqov2/print/vorlage/EingebetteteDruckvorlage.h"

#include <cstring>

namespace tarq::qov2 {

const unsigned char* getDruckvorlageDaten() {
    return eingebetteteDruckvorlagen[0].komprimiert;
}

int getDruckvorlageLaenge() {
    const EingebettetesSchema& vorlage = eingebetteteDruckvorlagen[0];
    const char* marker = reinterpret_cast<const char*>(vorlage.komprimiert + vorlage.komprimiertGroesse);
    // The marker begins right behind the compressed stream; strlen stops at its zero byte, which
    // the + 1 counts in.
    return static_cast<int>(vorlage.komprimiertGroesse + std::strlen(marker) + 1);
}

int getDruckvorlageKomprimiertGroesse() {
    return static_cast<int>(eingebetteteDruckvorlagen[0].komprimiertGroesse);
}

int getDruckvorlageGroesse() {
    return static_cast<int>(eingebetteteDruckvorlagen[0].groesse);
}

} // namespace tarq::qov2
