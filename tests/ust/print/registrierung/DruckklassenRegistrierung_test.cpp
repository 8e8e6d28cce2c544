/*
 * Checks that the table of print classes and the factory filled from it create the right objects
 * under the right names. One list of names and type infos serves as the reference for two tests:
 * one walks the table by position, the other asks a factory by name. The remaining tests look at
 * the state of newly created objects and at the name of the processing note element. A class added
 * to the table has to be added to the list at the same position.
 */
#include "ust/print/registrierung/DruckklassenRegistrierung.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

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

namespace print2 = tarq::print2;

namespace {

// The classes in the order the print template's framework expects them registered.
const std::pair<const char*, const std::type_info*> erwartet[] = {
    {"PropertyPublisherAttendant", &typeid(print2::PropertyPublisherAttendant)},
    {"UStGenericIteratorAttendant", &typeid(tarq::ust::UStGenericIteratorAttendant)},
    {"UStVorbereitung", &typeid(tarq::ust::UStVorbereitung)},
    {"XMLHaruDruckUStBearbeitungshinweis", &typeid(tarq::ust::XMLHaruDruckUStBearbeitungshinweis)},
    {"Bedingung_nichtFuerFABestimmt", &typeid(print2::Bedingung_nichtFuerFABestimmt)},
    {"Bedingung_hatKennzahl_istErstesFeld", &typeid(print2::Bedingung_hatKennzahl_istErstesFeld)},
    {"Bedingung_hatKennzahl_istSachbereichswechsel",
     &typeid(print2::Bedingung_hatKennzahl_istSachbereichswechsel)},
    {"Bedingung_hatKennzahl_keinSachbereichswechsel",
     &typeid(print2::Bedingung_hatKennzahl_keinSachbereichswechsel)},
    {"Bedingung_hatMZI_1", &typeid(print2::Bedingung_hatMZI_1)},
    {"Bedingung_hatMZI_1_istSachbereichswechsel", &typeid(print2::Bedingung_hatMZI_1_istSachbereichswechsel)},
    {"Bedingung_hatUSB", &typeid(print2::Bedingung_hatUSB)},
    {"Bedingung_hatUSB_hatKennzahl", &typeid(print2::Bedingung_hatUSB_hatKennzahl)},
    {"Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel",
     &typeid(print2::Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel)},
    {"Bedingung_mitSendAuthVersendet", &typeid(print2::Bedingung_mitSendAuthVersendet)},
    {"Bedingung_istFZDoderKEeU", &typeid(print2::Bedingung_istFZDoderKEeU)},
};

TEST(DruckklassenRegistrierung, TheFifteenClassesComeInTheirOrderEachWithItsOwnAllocator) {
    const auto& klassen = tarq::ust::getDruckklassen();
    // Has to stop the test on a mismatch, since the loop uses the same index for both lists.
    ASSERT_EQ(klassen.size(), std::size(erwartet));
    for (std::size_t i = 0; i < klassen.size(); ++i) {
        EXPECT_EQ(std::string(klassen[i].name), erwartet[i].first) << i;
        // The allocator belongs to the caller and is deleted at the end of each round. The object
        // is released only after that, when the loop body ends, so it must not need its allocator
        // any more.
        print2::ObjectAllocatorBase* allocator = klassen[i].allocator();
        const print2::BaseIntrusivePtr<print2::BaseObject> objekt(allocator->createInstance());
        // typeid on a reference to a polymorphic object gives the class actually created. On the
        // smart pointer it would give the pointer's type for every entry.
        const print2::BaseObject& instanz = *objekt;
        EXPECT_EQ(typeid(instanz), *erwartet[i].second) << erwartet[i].first;
        delete allocator;
    }
}

// Two rounds with a new factory each show that registering is not a one-time action: the second
// factory must know the classes just as the first does.
TEST(DruckklassenRegistrierung, EveryFactoryOfAPrintCallGetsAllFifteen) {
    for (int aufruf = 0; aufruf < 2; ++aufruf) {
        print2::ObjectFactory factory;
        tarq::ust::registriereDruckklassen(factory);
        for (const auto& [name, typ] : erwartet) {
            const print2::BaseIntrusivePtr<print2::BaseObject> objekt = factory.createObject(name);
            // An unknown name has to stop the test here, before the pointer is dereferenced.
            ASSERT_TRUE(objekt) << name;
            const print2::BaseObject& instanz = *objekt;
            EXPECT_EQ(typeid(instanz), *typ) << name;
        }
        // Names are registered without their namespace, so the qualified form must stay unknown.
        EXPECT_FALSE(factory.isRegistered("tarq::ust::UStVorbereitung"));
    }
}

TEST(DruckklassenRegistrierung, TheConditionsStartWithoutParameters) {
    print2::ObjectFactory factory;
    tarq::ust::registriereDruckklassen(factory);
    // The cast gives an empty pointer if the created object is not a condition, which the check
    // below reports before getParameter is called.
    const auto bedingung = print2::dynamicPointerCast<print2::FormatConditionalAssignmentPredicate>(
        factory.createObject("Bedingung_istFZDoderKEeU"));
    ASSERT_TRUE(bedingung);
    std::string wert;
    // A new condition reports "negiert" as not present.
    EXPECT_FALSE(bedingung->getParameter("negiert", wert));
    const auto publisher = print2::dynamicPointerCast<print2::PropertyPublisherAttendant>(
        factory.createObject("PropertyPublisherAttendant"));
    ASSERT_TRUE(publisher);
    // The export mode is read before anything configures the object, so this pins down its
    // starting value.
    EXPECT_EQ(publisher->getExportModus(), print2::PropertyPublisherAttendant::EXPORT_DURCHREICHEN);
}

TEST(Druckklassen, ProcessingNoteElementIsRegisteredUnderItsBareClassName) {
    print2::ObjectFactory factory;
    tarq::ust::registriereDruckklassen(factory);
    const auto objekt = factory.createObject("XMLHaruDruckUStBearbeitungshinweis");
    // dynamic_cast turns a null pointer into null, so this one check fails for an unregistered
    // name as well as for a wrong class.
    EXPECT_NE(dynamic_cast<tarq::ust::XMLHaruDruckUStBearbeitungshinweis*>(objekt.get()), nullptr);
}

} // namespace
