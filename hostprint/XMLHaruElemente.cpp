/*
 * Turns configured template elements into page objects and adds them to the container being
 * filled. Texts, lines, frames and single strokes read their placement through
 * getPrintCoordinates, build the object from attribute values or defaults and hand it to the
 * target. A line first renders its children into itself, so nested elements take the same path
 * with the line as target. The margin element changes the channel instead, and two elements draw
 * nothing.
 */
#include "hostprint/XMLHaruElemente.h"

#include "hostprint/PrintUtil.h"

namespace tarq::print2::output::pdf {

namespace {

// Places an element rendered straight into the running flow or the page frame at its own
// position; inside a line it stays relative to the line.
void addPlaced(DruckElement* element, OutputChannelPDF* channel, DruckContainer* target) {
    // The page frame is recognised by its address. An element added there becomes absolute even
    // when "druckAbsolut" is not set; any other target, or a null channel, leaves the mode that
    // getPrintCoordinates chose.
    if (channel != nullptr && target == &channel->getSeitenrahmen()) {
        element->getPosInfo().setDruckModus(DRUCKMODUS_ABSOLUT);
    }
    target->add(element, true);
}

} // namespace

XMLHaruDruckText::XMLHaruDruckText() : XMLHaruDruckText("HaruDruckText") {}

// Derived classes pass their own element name here and share render, so a cell or a free text
// differs from a plain text only in that name.
XMLHaruDruckText::XMLHaruDruckText(std::string configName) : XMLHaruBasePlaceable(std::move(configName)) {}

XMLHaruDruckText::~XMLHaruDruckText() = default;

void XMLHaruDruckText::render(OutputChannelPDF* channel, DruckContainer* target, OutputNode* node) {
    if (target == nullptr || node == nullptr) {
        return;
    }
    DruckPosInfo posInfo;
    getPrintCoordinates(channel, node, posInfo);
    const std::string text = node->resolveText(getAttributeText("inhalt", std::string()));
    const std::string rahmenText = getAttributeText("rahmen", std::string());
    std::vector<std::string> rahmen;
    PrintUtil_splitStringX(rahmenText, ";", rahmen);
    // Any entry in the "rahmen" list switches the frame on; the widths follow below, because this
    // call takes only the kind of frame. Without "fontgroesse" the size is 9.
    auto* element = new DruckText(
        posInfo, text, static_cast<float>(getAttributeNumber("fontgroesse", 9)), SCHRIFTART_HELVETICA,
        getAttributeFlag("fett"), false, getAttributeFlag("unterstrichen"),
        parseAusrichtung(getAttributeText("ausrichtung", std::string())), getAttributeFlag("textumbruch"),
        rahmen.empty() ? RAHMENART_KEINER : RAHMENART_RAHMEN, LINIENART_DURCHGEZOGEN,
        DruckPosition::parse(getAttributeText("rand", "0")), DruckFarbe::parse(getAttributeText("farbe", "")),
        static_cast<float>(getAttributeNumber("winkel", 0)));
    element->setBreite(getAttributeNumber("breite", 0));
    element->setHoehe(getAttributeNumber("hoehe", 0));
    if (!rahmen.empty()) {
        double breiten[4];
        for (std::size_t i = 0; i < 4; ++i) {
            // Fills four widths from one or more entries: a single entry serves all of them, and a
            // short list repeats its last one. "1;2" gives the indexes 0, 1, 1, 1 and so the
            // widths 1, 2, 2, 2; entries after the fourth are ignored.
            breiten[i] = DruckPosition::parse(rahmen[rahmen.size() == 1 ? 0 : std::min(i, rahmen.size() - 1)])
                             .getWert();
        }
        element->setRahmenBreiten(breiten[0], breiten[1], breiten[2], breiten[3]);
    }
    DruckPositionRel davor;
    DruckPositionRel danach;
    getAbstaende(node, davor, danach);
    element->setPlatzDavor(davor);
    element->setPlatzDanach(danach);
    addPlaced(element, channel, target);
}

XMLHaruDruckTextFrei::XMLHaruDruckTextFrei() : XMLHaruDruckText("HaruDruckTextFrei") {}

XMLHaruDruckTextFrei::~XMLHaruDruckTextFrei() = default;

XMLHaruDruckSpalte::XMLHaruDruckSpalte() : XMLHaruDruckText("HaruDruckSpalte") {}

XMLHaruDruckSpalte::~XMLHaruDruckSpalte() = default;

XMLHaruDruckZeile::XMLHaruDruckZeile() : XMLHaruDruckZeile("HaruDruckZeile") {}

XMLHaruDruckZeile::XMLHaruDruckZeile(std::string configName) : XMLHaruBasePlaceable(std::move(configName)) {}

XMLHaruDruckZeile::~XMLHaruDruckZeile() = default;

void XMLHaruDruckZeile::render(OutputChannelPDF* channel, DruckContainer* target, OutputNode* node) {
    if (target == nullptr || node == nullptr) {
        return;
    }
    DruckPosInfo posInfo;
    getPrintCoordinates(channel, node, posInfo);
    // The pointer holds the line while the children are rendered into it, since no container has
    // it yet.
    BaseIntrusivePtr<DruckZeile> zeile(
        new DruckZeile(posInfo, DruckPosition(getAttributeNumber("hoehe", 0))));
    DruckPositionRel davor;
    DruckPositionRel danach;
    getAbstaende(node, davor, danach);
    zeile->setPlatzDavor(davor);
    zeile->setPlatzDanach(danach);
    // The children get the line as their target, so addPlaced does not see the page frame and
    // leaves them relative to the line unless they set "druckAbsolut".
    node->renderChildren(channel, zeile.get());
    addPlaced(zeile.get(), channel, target);
}

XMLHaruTabellenZeile::XMLHaruTabellenZeile() : XMLHaruDruckZeile("HaruTabellenZeile") {}

XMLHaruTabellenZeile::~XMLHaruTabellenZeile() = default;

XMLHaruLaufdatenbereich::XMLHaruLaufdatenbereich() : XMLHaruBasePlaceable("HaruLaufdatenbereich") {}

XMLHaruLaufdatenbereich::~XMLHaruLaufdatenbereich() = default;

void XMLHaruLaufdatenbereich::render(OutputChannelPDF* channel, DruckContainer*, OutputNode*) {
    if (channel != nullptr) {
        // The margins go to the channel, so this element works without a target or node. Absent
        // values become 25 at top and bottom and 10 at the sides.
        channel->setLaufdatenbereich(getAttributeNumber("randOben", 25), getAttributeNumber("randUnten", 25),
                                     getAttributeNumber("randLinks", 10),
                                     getAttributeNumber("randRechts", 10));
    }
}

XMLHaruDruckRechteck::XMLHaruDruckRechteck() : XMLHaruBasePlaceable("HaruDruckRechteck") {}

XMLHaruDruckRechteck::~XMLHaruDruckRechteck() = default;

void XMLHaruDruckRechteck::render(OutputChannelPDF* channel, DruckContainer* target, OutputNode* node) {
    if (target == nullptr) {
        return;
    }
    DruckPosInfo posInfo;
    // The node may be null here, since the base getPrintCoordinates does not look at it.
    getPrintCoordinates(channel, node, posInfo);
    addPlaced(new DruckRechteck(posInfo, static_cast<float>(getAttributeNumber("breite", 0)),
                                static_cast<float>(getAttributeNumber("hoehe", 0)),
                                static_cast<float>(getAttributeNumber("linienbreite", 0.2))),
              channel, target);
}

XMLHaruDruckLinie::XMLHaruDruckLinie() : XMLHaruBasePlaceable("HaruDruckLinie") {}

XMLHaruDruckLinie::~XMLHaruDruckLinie() = default;

void XMLHaruDruckLinie::render(OutputChannelPDF* channel, DruckContainer* target, OutputNode* node) {
    if (target == nullptr) {
        return;
    }
    DruckPosInfo posInfo;
    getPrintCoordinates(channel, node, posInfo);
    // "laenge" wins over "breite", which also steps in when "laenge" is unreadable; with neither,
    // the length is 0.
    addPlaced(new DruckLinie(
                  posInfo, static_cast<float>(getAttributeNumber("laenge", getAttributeNumber("breite", 0))),
                  static_cast<float>(getAttributeNumber("linienbreite", 0.2)), LINIENART_DURCHGEZOGEN,
                  static_cast<float>(getAttributeNumber("winkel", 0))),
              channel, target);
}

XMLHaruDruckTrennlinie::XMLHaruDruckTrennlinie() : XMLHaruBasePlaceable("HaruDruckTrennlinie") {}

XMLHaruDruckTrennlinie::~XMLHaruDruckTrennlinie() = default;

void XMLHaruDruckTrennlinie::render(OutputChannelPDF* channel, DruckContainer* target, OutputNode*) {
    if (target == nullptr || channel == nullptr) {
        return;
    }
    // A line of the flow, 2 mm high, with the rule across the flow's width in its middle.
    auto* zeile = new DruckZeile(DruckPosInfo(), DruckPosition(2));
    const double laenge = OutputChannelPDF::SEITE_BREITE - 2 * channel->getRandLinks();
    zeile->add(new DruckLinieWaagrecht(
                   DruckPosInfo(DruckPosInfoSeite(), DRUCKMODUS_RELATIV, DruckPosition(0), DruckPosition(1)),
                   static_cast<float>(laenge), 0.2f, LINIENART_DURCHGEZOGEN),
               true);
    // Added without addPlaced, so the line keeps the default mode of its DruckPosInfo even in the
    // page frame.
    target->add(zeile, true);
}

XMLHaruErstelleDokument::XMLHaruErstelleDokument() : XMLHaruBasePlaceable("HaruErstelleDokument") {}

XMLHaruErstelleDokument::~XMLHaruErstelleDokument() = default;

// The base declares render as pure virtual, so without this empty body the class would be abstract
// and could not be created.
void XMLHaruErstelleDokument::render(OutputChannelPDF*, DruckContainer*, OutputNode*) {}

XMLHaruDruckSpalteDef::XMLHaruDruckSpalteDef() : XMLHaruBasePlaceable("HaruDruckSpalteDef") {}

XMLHaruDruckSpalteDef::~XMLHaruDruckSpalteDef() = default;

void XMLHaruDruckSpalteDef::render(OutputChannelPDF*, DruckContainer*, OutputNode*) {}

} // namespace tarq::print2::output::pdf
