/*
 * Handles the tags of a declaration whose fields are Feld elements with attributes, on top of the
 * shared handler's states and field queue. A Feld start tag fills the current field's texts and
 * numbers; its end tag passes them to merkeFeld and clears them for the next one. The number of a
 * Usb stays in force for the fields inside it until its end tag. Vorsatz text goes to the shared
 * setters, except that of TeleNummer.
 */
#include "comp/tarqqov2/reader/ErklEdsHandler.h"

#include "hostiface/Ergebniscodes.h"

XERCES_CPP_NAMESPACE_USE

namespace tarq::qov2 {

namespace {

// The Vorsatz elements of this form (TeleNummer is not among them).
constexpr ErklElement vorsatzElemente[] = {
    ErklElement::StNr,         ErklElement::ID,          ErklElement::IDEhefrau, ErklElement::Zeitraum,
    ErklElement::Erstelldatum, ErklElement::Erstellzeit, ErklElement::AbsName,   ErklElement::AbsStr,
    ErklElement::AbsPlz,       ErklElement::AbsOrt,      ErklElement::Copyright};

// One bit group per mandatory Feld attribute; each must have been seen exactly once.
constexpr int INDEX = 0x1;
constexpr int LFDNR = 0x10;
constexpr int NR = 0x100;
constexpr int WERT = 0x1000;

} // namespace

bool ErklEdsHandler::handleVorsatz(const Attributes& attributes) {
    return handleVorsatzMit(vorsatzElemente, attributes);
}

bool ErklEdsHandler::handleFelder(const Attributes& attributes) {
    // Usb is asked first. Inside an open Usb a Feld tag is not GEFUNDEN here and goes on to the
    // second check, so fields are taken with or without a Usb around them.
    if (checkElement(ErklElement::Usb, usb_, OHNE_GRENZE, true) == GEFUNDEN) {
        readUsbAttributes(attributes);
        return true;
    }
    switch (checkElement(ErklElement::Feld, feld_, OHNE_GRENZE, true)) {
    case GEFUNDEN:
        readFeldAttributes(attributes);
        break;
    case INNERHALB:
        warnung("Unbekanntes Element " + startName() + " in Feld wird ignoriert");
        break;
    default:
        warnung("Unbekanntes Element " + startName() + " wird ignoriert");
        break;
    }
    // True for unknown elements too, since they have had their warning; the caller would otherwise
    // warn a second time.
    return true;
}

void ErklEdsHandler::readFeldAttributes(const Attributes& attributes) {
    int mask = 0;
    const XMLSize_t anzahl = attributes.getLength();
    for (XMLSize_t i = 0; i < anzahl; ++i) {
        const XMLCh* const name = attributes.getLocalName(i);
        // The first character picks the one name the attribute can be.
        const XMLCh erstes = name[0];
        if (erstes == u'i' && heisst(name, "index")) {
            liesZahl(index_, attributes.getValue(i));
            // Adding instead of or-ing makes a repetition visible: two attributes with the local
            // name index, one of them prefixed, leave 0x2 in the group, which differs from INDEX.
            mask += INDEX;
        } else if (erstes == u'l' && heisst(name, "lfdNr")) {
            liesZahl(lfdNr_, attributes.getValue(i));
            mask += LFDNR;
        } else if (erstes == u'n' && heisst(name, "nr")) {
            transcodeInto(nrText_, attributes.getValue(i));
            mask += NR;
        } else if (erstes == u'w' && heisst(name, "wert")) {
            transcodeInto(wertText_, attributes.getValue(i));
            mask += WERT;
        } else if (erstes == u'a' && heisst(name, "alias")) {
            transcodeInto(aliasText_, attributes.getValue(i));
        } else {
            const std::string unbekannt = transcode(name);
            if (!istSchemaInstanz(attributes, i)) {
                warnung("Unbekanntes Feldattribut " + unbekannt + "  wird ignoriert");
            }
        }
    }
    if ((mask & 0xF) != INDEX) {
        fehler(Ergebniscode::LESEFEHLER, "Feld " + nrText_ + " hat kein Attribut index.");
    }
    if ((mask & 0xF0) != LFDNR) {
        fehler(Ergebniscode::LESEFEHLER, "Feld " + nrText_ + " hat kein Attribut lfdNr.");
    }
    if ((mask & 0xF00) != NR) {
        fehler(Ergebniscode::LESEFEHLER, "Feld hat kein Attribut nr.");
    }
    if ((mask & 0xF000) != WERT) {
        fehler(Ergebniscode::LESEFEHLER, "Feld " + nrText_ + " hat kein Attribut wert.");
    }
}

void ErklEdsHandler::setVorsatzWert(const std::string& text) {
    // vorsatzElemente leaves TeleNummer out, so its start tag has already been warned as unknown;
    // here its text is dropped.
    if (endTag_ == ErklElement::TeleNummer) {
        warnung("Element TeleNummer wird von TARQ gebildet und darf nicht übergeben werden. Wert " + text +
                " wird nicht verwendet.");
        return;
    }
    ErklHandler::setVorsatzWert(text);
}

void ErklEdsHandler::endElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const) {
    // Must come first: it sets endTag_, which the tests below read, and hands over the gathered
    // text.
    const std::string& text = beginEndElement(localname);
    if (endStrukturElement()) {
        return;
    }
    if (endTag_ == ErklElement::Usb) {
        usbText_.clear();
        usb_.inside = false;
    } else if (endTag_ == ErklElement::Feld) {
        // The field is queued before its texts are cleared. alias is optional, so without the
        // clearing the next Feld would inherit this one's alias.
        merkeFeld();
        feld_.inside = false;
        lfdNr_.clear();
        index_.clear();
        aliasText_.clear();
        wertText_.clear();
    } else {
        endTextElement(text);
    }
}

} // namespace tarq::qov2
