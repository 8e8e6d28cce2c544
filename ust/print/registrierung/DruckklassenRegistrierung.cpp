/*
 * Makes the module's classes known to the print framework by name. Druckklassen.def fills a table
 * of names and allocator makers, and registriereDruckklassen walks it, letting each maker create
 * an allocator for the given factory. The table is shared between calls, the allocators are not.
 */
#include "ust/print/registrierung/DruckklassenRegistrierung.h"

#include "comp/tarqqov2/print/attendants/PropertyPublisherAttendant.h"
#include "comp/tarqqov2/print/expressions/Bedingung_hatKennzahl_istErstesFeld.h"
#include "comp/tarqqov2/print/expressions/Bedingung_hatKennzahl_istSachbereichswechsel.h"
#include "comp/tarqqov2/print/expressions/Bedingung_hatKennzahl_keinSachbereichswechsel.h"
#include "comp/tarqqov2/print/expressions/Bedingung_hatMZI_1.h"
#include "comp/tarqqov2/print/expressions/Bedingung_hatMZI_1_istSachbereichswechsel.h"
#include "comp/tarqqov2/print/expressions/Bedingung_hatUSB.h"
#include "comp/tarqqov2/print/expressions/Bedingung_hatUSB_hatKennzahl.h"
#include "comp/tarqqov2/print/expressions/Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel.h"
#include "comp/tarqqov2/print/expressions/Bedingung_istFZDoderKEeU.h"
#include "comp/tarqqov2/print/expressions/Bedingung_mitSendAuthVersendet.h"
#include "comp/tarqqov2/print/expressions/Bedingung_nichtFuerFABestimmt.h"
#include "ust/print/UStGenericIteratorAttendant.h"
#include "ust/print/UStVorbereitung.h"
#include "ust/print/XMLHaruDruckUStBearbeitungshinweis.h"

namespace tarq::ust {

namespace {

// Each class gets its own instance, all with the same signature, so a plain function pointer fits
// in the table.
template <class T> print2::ObjectAllocatorBase* allocatorFuer() {
    return new print2::ObjectAllocator<T>();
}

} // namespace

const std::array<Druckklasse, ANZAHL_DRUCKKLASSEN>& getDruckklassen() {
    // Needs as many entries as ANZAHL_DRUCKKLASSEN says: more do not compile, and fewer leave null
    // pointers at the end, which the registration would call.
    static const std::array<Druckklasse, ANZAHL_DRUCKKLASSEN> klassen = {{
#define DRUCKKLASSE(name, allocator) {name, allocator},
#include "ust/print/registrierung/Druckklassen.def"
    }};
    return klassen;
}

void registriereDruckklassen(print2::ObjectFactory& factory) {
    for (const Druckklasse& klasse : getDruckklassen()) {
        factory.registerClass(klasse.name, klasse.allocator());
    }
}

} // namespace tarq::ust
