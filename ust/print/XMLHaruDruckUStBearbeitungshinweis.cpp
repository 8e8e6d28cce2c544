/*
 * Turns the template's box element into a drawn box. The constructor ties the attribute names to
 * members, each with a flag that tells whether the attribute was given. render tests these flags
 * and, when title and note width are there, creates one UStBearbeitungshinweis with the fixed
 * dimensions below.
 */
#include "ust/print/XMLHaruDruckUStBearbeitungshinweis.h"

#include "comp/tarqqov2/logging/HostLogger.h"
#include "ust/print/UStBearbeitungshinweis.h"

namespace tarq::ust {

namespace {

// The box's dimensions and type sizes, in the host's units.
constexpr int BOX_BREITE = 176;
constexpr int ABSTAND_X = 1;
constexpr int ABSTAND_Y = 1;
constexpr int TEXT_GROESSE = 6;
constexpr int TITEL_GROESSE = 8;
constexpr float ZWEITE_BREITE = 0.1f;
// Passed after the second width. Both are floats, so swapping them would compile and draw the
// lines with 0.1 instead of 0.3.
constexpr float LINIEN_BREITE = 0.3f;

} // namespace

XMLHaruDruckUStBearbeitungshinweis::XMLHaruDruckUStBearbeitungshinweis()
    : XMLHaruBasePlaceable("HaruDruckUStBearbeitungshinweis") {
    // The base class gets the addresses of the members, so they must stay where they are: pointers
    // taken over by a copy of this object would still lead to the original.
    addAttributeParameter("titel", print2::PARAMETER_TEXT, &titel, &titelGesetzt);
    addAttributeParameter("textzeile1", print2::PARAMETER_TEXT, &textzeile1, &textzeile1Gesetzt);
    addAttributeParameter("textzeile2", print2::PARAMETER_TEXT, &textzeile2, &textzeile2Gesetzt);
    addAttributeParameter("vermerk", print2::PARAMETER_TEXT, &vermerk, &vermerkGesetzt);
    addAttributeParameter("breitevermerk", print2::PARAMETER_INT, &breiteVermerk, &breiteVermerkGesetzt);
}

XMLHaruDruckUStBearbeitungshinweis::~XMLHaruDruckUStBearbeitungshinweis() = default;

void XMLHaruDruckUStBearbeitungshinweis::render(print2::OutputChannelPDF* channel,
                                                print2::DruckContainer* target, print2::OutputNode* node) {
    qov2::TraceScope trace(0, "tarq::ust::XMLHaruDruckUStBearbeitungshinweis::render");
    print2::DruckPosInfo koordinaten(false);
    getPrintCoordinates(channel, node, koordinaten);
    if (!titelGesetzt) {
        qov2::logZeile(4, "Angaben zum Titel fuer die USt-Bearbeitungsbox fehlt - Ausgabe wird ignoriert!");
        return;
    }
    if (!breiteVermerkGesetzt) {
        qov2::logZeile(4, "Breite fuer die Box des Datenverfassungsmerks des Bearbeitungshinweises ist nicht "
                          "gesetzt. Ausgabe wird ignoriert");
        return;
    }
    // The text lines are optional: a missing one is passed on empty and does not suppress the box.
    if (!textzeile1Gesetzt) {
        textzeile1.clear();
    }
    if (!textzeile2Gesetzt) {
        textzeile2.clear();
    }
    // Tested before the box is created, so no box is left without an owner.
    if (target == nullptr) {
        return;
    }
    const print2::DruckPosInfo posInfo(print2::DruckPosZwangsbedingung(),
                                       print2::DruckPosition(static_cast<double>(xpos)));
    target->add(new UStBearbeitungshinweis(posInfo, titel, textzeile1, textzeile2, vermerk, breiteVermerk,
                                           BOX_BREITE, ABSTAND_X, ABSTAND_Y, TEXT_GROESSE, TITEL_GROESSE,
                                           ZWEITE_BREITE, LINIEN_BREITE),
                true);
}

} // namespace tarq::ust
