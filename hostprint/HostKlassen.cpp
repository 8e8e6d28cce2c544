/*
 * Fills an object factory with the framework's drawing elements, the renderer and the conditions,
 * so that templates can have them created by class name.
 */
#include "hostprint/FormatTemplateRendererIndexed.h"
#include "hostprint/HostBedingungen.h"
#include "hostprint/XMLHaruElemente.h"

namespace tarq::print2 {

// Each string is the key under which a class is found, written without its namespace. It is
// independent of the C++ identifier: renaming a class here does no harm while the string stays,
// but changing the string breaks templates that use it. A new framework class needs a line here
// before a template can name it.
void registerHostClasses(ObjectFactory& factory) {
    using namespace output::pdf;
    factory.registerClass<XMLHaruDruckText>("XMLHaruDruckText");
    factory.registerClass<XMLHaruDruckTextFrei>("XMLHaruDruckTextFrei");
    factory.registerClass<XMLHaruDruckZeile>("XMLHaruDruckZeile");
    factory.registerClass<XMLHaruLaufdatenbereich>("XMLHaruLaufdatenbereich");
    factory.registerClass<XMLHaruDruckRechteck>("XMLHaruDruckRechteck");
    factory.registerClass<XMLHaruDruckLinie>("XMLHaruDruckLinie");
    factory.registerClass<XMLHaruDruckTrennlinie>("XMLHaruDruckTrennlinie");
    factory.registerClass<XMLHaruErstelleDokument>("XMLHaruErstelleDokument");
    factory.registerClass<XMLHaruTabellenZeile>("XMLHaruTabellenZeile");
    factory.registerClass<XMLHaruDruckSpalte>("XMLHaruDruckSpalte");
    factory.registerClass<XMLHaruDruckSpalteDef>("XMLHaruDruckSpalteDef");
    factory.registerClass<FormatTemplateRendererIndexed>("FormatTemplateRendererIndexed");
    factory.registerClass<Bedingung_istWahr>("Bedingung_istWahr");
    factory.registerClass<Bedingung_istGesetzt>("Bedingung_istGesetzt");
    factory.registerClass<Bedingung_variablenWert>("Bedingung_variablenWert");
    factory.registerClass<Bedingung_arithmetisch>("Bedingung_arithmetisch");
}

} // namespace tarq::print2
