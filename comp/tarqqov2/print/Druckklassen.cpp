/*
 * Registers one print class with the factory, under the text name by which it is requested.
 */
#include "comp/tarqqov2/print/Druckklassen.h"

#include "ust/print/XMLHaruDruckUStBearbeitungshinweis.h"

namespace tarq::qov2 {

void registriereDruckklassen(tarq::print2::ObjectFactory& factory) {
    factory.registerClass<ust::XMLHaruDruckUStBearbeitungshinweis>("XMLHaruDruckUStBearbeitungshinweis");
}

} // namespace tarq::qov2
