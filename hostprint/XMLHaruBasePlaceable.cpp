/*
 * Turns the placement attributes of a template element into the position and spacing the layout
 * works with. The constructor registers the placement fields, and configure has to run before the
 * getters are called. The getters read their values from the kept attribute text; only the return
 * value of getPrintCoordinates uses the registered flags.
 */
#include "hostprint/XMLHaruBasePlaceable.h"

namespace tarq::print2::output::pdf {

XMLHaruBaseXMLConfigObject::XMLHaruBaseXMLConfigObject(std::string configName)
    : XDBase(std::move(configName)) {}

XMLHaruBaseXMLConfigObject::~XMLHaruBaseXMLConfigObject() = default;

XMLHaruBasePlaceable::XMLHaruBasePlaceable(std::string configName)
    : XMLHaruBaseXMLConfigObject(std::move(configName)) {
    registerPlacement(*this);
}

XMLHaruBasePlaceable::~XMLHaruBasePlaceable() = default;

bool XMLHaruBasePlaceable::getPrintCoordinates(OutputChannelPDF*, OutputNode*, DruckPosInfo& posInfo) {
    posInfo.setX(DruckPosition(getAttributeNumber("xpos", 0)));
    posInfo.setY(DruckPosition(getAttributeNumber("ypos", 0)));
    posInfo.setSeite(DruckPosInfoSeite::parse(getAttributeText("druckbereich", std::string())));
    posInfo.setDruckModus(getAttributeFlag("druckAbsolut") ? DRUCKMODUS_ABSOLUT : DRUCKMODUS_RELATIV);
    DruckPosZwangsbedingung zwang;
    zwang.neueSeite = getAttributeFlag("neueSeite") ? 1 : 0;
    // The cast drops decimals: "2,7" becomes 2, and an absent or unreadable attribute gives 0.
    zwang.nichtVorSeite = static_cast<int>(getAttributeNumber("nichtVorSeite", 0));
    posInfo.setZwang(zwang);
    return xposGesetzt || yposGesetzt;
}

void XMLHaruBasePlaceable::getAbstaende(OutputNode*, DruckPositionRel& davor, DruckPositionRel& danach) {
    davor = DruckPositionRel::parse(getAttributeText("platzDavor", "0"));
    danach = DruckPositionRel::parse(getAttributeText("platzDanach", "0"));
}

} // namespace tarq::print2::output::pdf
