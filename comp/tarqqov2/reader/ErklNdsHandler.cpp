/*
 * Turns the start and end tags of the NDS form into header values and fields. handleVorsatz takes
 * the header elements; handleFelder follows the nesting of Vordruck, Feld and Kz through one state
 * per element. Start tags only gather attribute values in members; endElement hands a field on at
 * the end tag of its Feld and then resets that state, so values must not be expected to survive
 * from one Feld to the next.
 */
#include "comp/tarqqov2/reader/ErklNdsHandler.h"

#include "hostiface/Ergebniscodes.h"

XERCES_CPP_NAMESPACE_USE

namespace tarq::qov2 {

namespace {

// The value of TeleNummer is stored by setVorsatzWert here, the values of the others by the base
// class.
constexpr ErklElement vorsatzElemente[] = {
    ErklElement::TeleNummer, ErklElement::StNr,         ErklElement::ID,          ErklElement::IDEhefrau,
    ErklElement::Zeitraum,   ErklElement::Erstelldatum, ErklElement::Erstellzeit, ErklElement::AbsName,
    ErklElement::AbsStr,     ErklElement::AbsPlz,       ErklElement::AbsOrt,      ErklElement::Copyright};

// One bit group per mandatory Feld attribute; each must have been seen exactly once.
constexpr int INDEX = 0x1;
constexpr int NR = 0x10;
constexpr int WERT = 0x100;

} // namespace

bool ErklNdsHandler::handleVorsatz(const Attributes& attributes) {
    return handleVorsatzMit(vorsatzElemente, attributes);
}

bool ErklNdsHandler::handleFelder(const Attributes& attributes) {
    // False tells the caller that the element is not part of a Vordruck. Past this switch the
    // answer is true even for unknown elements, which are dropped with a warning.
    switch (checkElement(ErklElement::Vordruck, vordruck_, OHNE_GRENZE, true)) {
    case GEFUNDEN:
        readVordruckAttributes(attributes);
        return true;
    case INNERHALB:
        break;
    default:
        return false;
    }
    switch (checkElement(ErklElement::Feld, feld_, OHNE_GRENZE, true)) {
    case GEFUNDEN:
        readFeldAttributes(attributes);
        break;
    case INNERHALB:
        // The limit of 1 holds per Feld, not per document, because endElement sets kz_.count back
        // to 0 at the end of each Feld.
        switch (checkElement(ErklElement::Kz, kz_, 1, true)) {
        case GEFUNDEN:
            readKzAttributes(attributes);
            break;
        case INNERHALB:
            warnung("Unbekanntes Element " + startName() + " in Kennzahl wird ignoriert");
            break;
        default:
            warnung("Unbekanntes Element " + startName() + " in Feld wird ignoriert");
            break;
        }
        break;
    default:
        warnung("Unbekanntes Element " + startName() + " in Vordruck wird ignoriert");
        break;
    }
    return true;
}

void ErklNdsHandler::readVordruckAttributes(const Attributes& attributes) {
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const std::string name = transcode(attributes.getLocalName(i));
        if (name == "lfdNr") {
            // Stays set until the end tag of the Vordruck, so it holds for each Feld inside it.
            liesZahl(lfdNr_, attributes.getValue(i));
        } else if (name != "name" && !istSchemaInstanz(attributes, i)) {
            log("Unbekanntes Attribut " + name + " in Vordruck wird ignoriert");
        }
    }
}

void ErklNdsHandler::readFeldAttributes(const Attributes& attributes) {
    int mask = 0;
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        // Kept as parser text: only a name that matches none of the three is transcoded.
        const XMLCh* const name = attributes.getLocalName(i);
        if (heisst(name, "index")) {
            liesZahl(index_, attributes.getValue(i));
            // Added rather than or-ed so that a repeat shows: index, nr and wert once each give
            // 0x111, while a second index under another namespace prefix gives 0x112, whose low
            // group no longer equals INDEX.
            mask += INDEX;
        } else if (heisst(name, "nr")) {
            transcodeInto(nrText_, attributes.getValue(i));
            mask += NR;
        } else if (heisst(name, "wert")) {
            transcodeInto(wertText_, attributes.getValue(i));
            mask += WERT;
        } else {
            const std::string unbekannt = transcode(name);
            if (unbekannt != "format" && !istSchemaInstanz(attributes, i)) {
                log("Unbekanntes Feldattribut " + unbekannt + " wird ignoriert");
            }
        }
    }
    if ((mask & 0xF) != INDEX) {
        fehler(Ergebniscode::LESEFEHLER, "Feld " + nrText_ + " hat kein Attribut index.");
    }
    if ((mask & 0xF0) != NR) {
        fehler(Ergebniscode::LESEFEHLER, "Feld hat kein Attribut nr.");
    }
    if ((mask & 0xF00) != WERT) {
        fehler(Ergebniscode::LESEFEHLER, "Feld " + nrText_ + " hat kein Attribut wert.");
    }
}

void ErklNdsHandler::readKzAttributes(const Attributes& attributes) {
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const std::string name = transcode(attributes.getLocalName(i));
        if (name == "usb") {
            // Belongs to the surrounding Feld, which is stored only at its own end tag and so
            // after this. The attributes nr, sb and wert are accepted silently but not read.
            usbText_ = transcode(attributes.getValue(i));
        } else if (name != "nr" && name != "sb" && name != "wert" && !istSchemaInstanz(attributes, i)) {
            log("Unbekanntes Attribut " + name + " in Kennzahl wird ignoriert");
        }
    }
}

void ErklNdsHandler::setVorsatzWert(const std::string& text) {
    if (endTag_ == ErklElement::TeleNummer) {
        daten_->setTeleNummer(text);
        return;
    }
    ErklHandler::setVorsatzWert(text);
}

void ErklNdsHandler::endElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const) {
    const std::string& text = beginEndElement(localname);
    if (endStrukturElement()) {
        return;
    }
    if (endTag_ == ErklElement::Vordruck) {
        vordruck_.inside = false;
        // Without this, a following Vordruck that has no lfdNr would take over this number.
        lfdNr_.clear();
    } else if (endTag_ == ErklElement::Feld) {
        // Must come before the clearing below, which empties the values gathered for this field.
        merkeFeld();
        feld_.inside = false;
        index_.clear();
        aliasText_.clear();
        wertText_.clear();
        usbText_.clear();
        kz_.count = 0;
    } else if (endTag_ == ErklElement::Kz) {
        // The count stays, so a second Kz in the same Feld still meets the limit.
        kz_.inside = false;
    } else {
        endTextElement(text);
    }
}

} // namespace tarq::qov2
