#include "comp/tarqqov2/reader/ErklHandler.h"

#include <climits>
#include <cstring>
#include <exception>
#include <stdexcept>

#include <boost/any.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "comp/tarqqov2/reader/ReaderCodes.h"
#include "comp/tarqqov2/reader/ReaderException.h"
#include "util/Convert.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/meta/MetaSchluessel.h"

XERCES_CPP_NAMESPACE_USE

namespace tarq::qov2 {

using tarq::util::toString;
using vindelrules_39_0::ReservierterIndex::KEIN_USB;

namespace {

constexpr int WARNUNG = 3;

std::string zeilePosition(XMLFileLoc zeile, XMLFileLoc spalte) {
    return "Zeile " + toString(static_cast<unsigned long long>(zeile)) + " (Spalte " +
           toString(static_cast<unsigned long long>(spalte)) + ")";
}

bool istEines(const std::string& name, const char* const* namen) {
    for (; *namen != nullptr; ++namen) {
        if (name == *namen) {
            return true;
        }
    }
    return false;
}

} // namespace

ErklHandler::ErklHandler(QOVErklDaten* daten, int documentLength, tarq::plugin2::iface::IProgress* progress,
                         SAX2XMLReader* parser)
    : daten_(daten), documentLength_(documentLength), progress_(progress), parser_(parser) {}

// --- Positions, warnings, faults --------------------------------------------------------------

std::string ErklHandler::position() const {
    if (locator_ == nullptr) {
        return zeilePosition(0, 0);
    }
    return zeilePosition(locator_->getLineNumber(), locator_->getColumnNumber());
}

void ErklHandler::log(const std::string& text) {
    if (logger_ != nullptr) {
        logger_->log(WARNUNG, text);
    }
}

void ErklHandler::warnung(const std::string& text) {
    log(position() + ": " + text);
}

void ErklHandler::fehler(int code, const std::string& text) {
    throw ReaderException(code, position() + ": " + text);
}

void ErklHandler::error(const SAXParseException& e) {
    throw ReaderException(READ_FEHLER, zeilePosition(e.getLineNumber(), e.getColumnNumber()) + " : " +
                                           transcode(e.getMessage()));
}

void ErklHandler::fatalError(const SAXParseException& e) {
    error(e);
}

void ErklHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    fehler(READ_FEHLER, "Eine Dokumenttypdeklaration (DOCTYPE) ist in einer Erklaerung nicht erlaubt");
}

void ErklHandler::appendTranscoded(std::string& target, const XMLCh* text, XMLSize_t length) {
    if (length > static_cast<XMLSize_t>(INT_MAX)) {
        fehler(READ_FEHLER, "Text zu lang");
    }
    // The common text goes the direct way; what holds a 0 character or an unpaired surrogate
    // goes through the transcoder, which truncates or refuses it.
    if (text == nullptr || tarq::util::xml::appendUtf8(target, text, length)) {
        return;
    }
    std::string meldung;
    try {
        if (!transcoder_) {
            transcoder_.emplace(false);
        }
        target += tarq::util::xml::transcodeToString(text, static_cast<int>(length), *transcoder_,
                                                     tarq::util::xml::Throw);
        return;
    } catch (const std::runtime_error& e) {
        meldung = e.what();
    }
    fehler(READ_FEHLER, meldung);
}

std::string ErklHandler::transcode(const XMLCh* text, XMLSize_t length) {
    std::string result;
    appendTranscoded(result, text, length);
    return result;
}

std::string ErklHandler::transcode(const XMLCh* text) {
    return transcode(text, text == nullptr ? 0 : XMLString::stringLen(text));
}

void ErklHandler::transcodeInto(std::string& target, const XMLCh* text) {
    target.clear();
    if (text == nullptr) {
        return;
    }
    // Names and most attribute values are short ASCII texts: they are copied in one pass, without
    // measuring them first. Any other text, and one too long, goes the general way.
    const XMLCh* zeichen = text;
    for (; *zeichen - 1u < 0x7Fu; ++zeichen) {
        target.push_back(static_cast<char>(*zeichen));
    }
    if (*zeichen == 0 && zeichen - text <= INT_MAX) {
        return;
    }
    target.clear();
    appendTranscoded(target, text, XMLString::stringLen(text));
}

bool ErklHandler::heisst(const XMLCh* name, std::string_view ascii) {
    for (const char c : ascii) {
        if (*name != static_cast<XMLCh>(static_cast<unsigned char>(c))) {
            return false;
        }
        ++name;
    }
    return *name == 0;
}

// --- Element checks ---------------------------------------------------------------------------

int ErklHandler::checkElement(std::string_view name, ElementZustand& state, int max, bool quiet) {
    if (startName_ == name) {
        if (state.inside) {
            fehler(READ_FEHLER, "Element " + startName_ + " darf nicht verschachtelt werden");
        }
        state.inside = true;
        ++state.count;
        if (max > 0 && state.count > max) {
            fehler(READ_FEHLER, "Zu Viele " + startName_ + " Elemente gefunden");
        }
        return GEFUNDEN;
    }
    if (state.inside) {
        return INNERHALB;
    }
    if (!quiet) {
        warnung("Unbekanntes Element : " + startName_ + " wird ignoriert");
    }
    return NICHT_GEFUNDEN;
}

void ErklHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                               const Attributes& attributes) {
    if (++tiefe_ > MAX_TIEFE) {
        fehler(READ_FEHLER, "Die Elemente sind tiefer als " + toString(MAX_TIEFE) + " Ebenen verschachtelt");
    }
    previousStartOffset_ = startOffset_;
    startOffset_ = parser_->getSrcOffset();
    transcodeInto(startName_, localname);
    textBuffer_.clear();

    switch (checkElement("Nutzdatenblock", nutzdatenblock_, 2, true)) {
    case GEFUNDEN:
        if (nutzdatenblock_.count == 2) {
            fehler(
                ZU_VIELE_NUTZDATENBLOECKE,
                "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.");
        }
        ignoreAttributes(startName_, attributes);
        nutzdatenBegin_ = previousStartOffset_;
        break;
    case INNERHALB:
        if (!handleNutzdatenHeader(attributes) && !handleNutzdaten(attributes)) {
            warnung("Unbekanntes Element " + startName_ + " in Nutzdatenblock wird ignoriert");
        }
        break;
    default:
        // The envelope around the Nutzdatenblock passes without a message.
        break;
    }
}

bool ErklHandler::handleNutzdatenHeader(const Attributes& attributes) {
    switch (checkElement("NutzdatenHeader", nutzdatenHeader_, 1, true)) {
    case GEFUNDEN:
        readNutzdatenHeaderAttributes(attributes);
        return true;
    case INNERHALB:
        break;
    default:
        return false;
    }
    if (startName_ == "NutzdatenTicket") {
        ignoreAttributes(startName_, attributes);
    } else if (startName_ == "Empfaenger") {
        readEmpfaengerAttributes(startName_, attributes);
    } else if (startName_ == "SigUser") {
        // Neither its attributes nor its text are read.
    } else {
        switch (checkElement("Hersteller", hersteller_, 1, true)) {
        case GEFUNDEN:
            ignoreAttributes(startName_, attributes);
            break;
        case INNERHALB:
            if (startName_ == "ProduktName" || startName_ == "ProduktVersion") {
                ignoreAttributes(startName_, attributes);
            } else {
                warnung("Unbekanntes Element " + startName_ + " in Hersteller wird ignoriert");
            }
            break;
        default:
            if (startName_ == "DatenLieferant") {
                ignoreAttributes(startName_, attributes);
            } else if (startName_ == "RC") {
                warnung("Element RC soll nicht gesetzt werden - wird ignoriert");
            } else if (startName_ == "Zusatz") {
                warnung("Element Zusatz wird ignoriert");
            } else {
                warnung("Unbekanntes Element " + startName_ + " Nutzdatenheader wird ignoriert");
            }
            break;
        }
    }
    return true;
}

bool ErklHandler::handleNutzdaten(const Attributes& attributes) {
    switch (checkElement("Nutzdaten", nutzdaten_, 2, true)) {
    case GEFUNDEN:
        if (nutzdaten_.count == 2) {
            fehler(ZU_VIELE_NUTZDATEN, "Zu Viele " + startName_ + " Elemente gefunden");
        }
        ignoreAttributes(startName_, attributes);
        return true;
    case INNERHALB:
        if (!handleJahressteuererklaerung(attributes)) {
            warnung("Unbekanntes Element " + startName_ + " in Nutzdaten wird ignoriert");
        }
        return true;
    default:
        return false;
    }
}

bool ErklHandler::handleJahressteuererklaerung(const Attributes& attributes) {
    switch (checkElement("Jahressteuererklaerung", jahressteuererklaerung_, 1, false)) {
    case GEFUNDEN:
        readJahressteuererklaerungAttributes(attributes);
        return true;
    case INNERHALB:
        if (!handleVorsatz(attributes) && !handleFelder(attributes)) {
            warnung("Unbekanntes Element " + startName_ + " in Jahressteuer wird ignoriert");
        }
        return true;
    default:
        return false;
    }
}

bool ErklHandler::handleVorsatzMit(const char* const* vorsatzElemente, const Attributes& attributes) {
    switch (checkElement("Vorsatz", vorsatz_, 1, true)) {
    case GEFUNDEN:
        readVorsatzAttributes(attributes);
        return true;
    case INNERHALB:
        break;
    default:
        return false;
    }
    if (istEines(startName_, vorsatzElemente)) {
        ignoreAttributes(startName_, attributes);
        return true;
    }
    switch (checkElement("Rueckuebermittlung", rueckuebermittlung_, 1, true)) {
    case GEFUNDEN:
        readRueckuebermittlungAttributes(attributes);
        break;
    case INNERHALB:
        if (startName_ == "ArtRueckuebermittlung" || startName_ == "SchluesselRueckuebermittlung" ||
            startName_ == "AdresseRueckuebermittlung") {
            ignoreAttributes(startName_, attributes);
        } else {
            warnung("Unbekanntes Element " + startName_ + " in Rückübermittlung wird ignoriert");
        }
        break;
    default:
        warnung("Unbekanntes Element " + startName_ + " in Vorsatz wird ignoriert");
        break;
    }
    return true;
}

void ErklHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    appendTranscoded(textBuffer_, chars, length);
}

// --- End tags ---------------------------------------------------------------------------------

const std::string& ErklHandler::beginEndElement(const XMLCh* localname) {
    --tiefe_;
    previousEndOffset_ = endOffset_;
    endOffset_ = parser_->getSrcOffset();
    transcodeInto(endName_, localname);
    endText_.swap(textBuffer_);
    textBuffer_.clear();
    if (endName_ == "DatenTeil") {
        nutzdatenEnd_ = previousEndOffset_;
    }
    return endText_;
}

bool ErklHandler::endStrukturElement() {
    ElementZustand* const zustaende[] = {
        &nutzdatenblock_,         &nutzdaten_, &nutzdatenHeader_,   &hersteller_,
        &jahressteuererklaerung_, &vorsatz_,   &rueckuebermittlung_};
    static constexpr std::string_view namen[] = {
        "Nutzdatenblock",         "Nutzdaten", "NutzdatenHeader",   "Hersteller",
        "Jahressteuererklaerung", "Vorsatz",   "Rueckuebermittlung"};
    for (std::size_t i = 0; i < std::size(namen); ++i) {
        if (endName_ == namen[i]) {
            zustaende[i]->inside = false;
            return true;
        }
    }
    return false;
}

void ErklHandler::endTextElement(const std::string& text) {
    if (nutzdatenHeader_.inside) {
        if (hersteller_.inside) {
            setHerstellerWert(text);
        } else {
            setHeaderWert(text);
        }
    } else if (nutzdaten_.inside && jahressteuererklaerung_.inside && vorsatz_.inside) {
        if (rueckuebermittlung_.inside) {
            setRueckuebermittlungWert(text);
        } else {
            setVorsatzWert(text);
        }
    }
}

void ErklHandler::setHeaderWert(const std::string& text) {
    if (endName_ == "NutzdatenTicket") {
        daten_->setNutzdatenTicket(text);
    } else if (endName_ == "Empfaenger") {
        daten_->setEmpfaenger(text);
    } else if (endName_ == "DatenLieferant") {
        daten_->setDatenLieferant(text);
    }
}

void ErklHandler::setHerstellerWert(const std::string& text) {
    if (endName_ == "ProduktName") {
        daten_->setProduktName(text);
    } else if (endName_ == "ProduktVersion") {
        daten_->setProduktVersion(text);
    }
}

void ErklHandler::setRueckuebermittlungWert(const std::string& text) {
    if (endName_ == "SchluesselRueckuebermittlung") {
        daten_->setSchluesselRueckuebermittlung(text);
    } else if (endName_ == "AdresseRueckuebermittlung") {
        daten_->setAdresseRueckuebermittlung(text);
    } else if (endName_ == "ArtRueckuebermittlung") {
        daten_->setArtRueckuebermittlung(text);
    }
}

void ErklHandler::setVorsatzWert(const std::string& text) {
    using Setter = void (QOVErklDaten::*)(const std::string&);
    struct VorsatzSetter {
        const char* element;
        Setter setter;
    };
    static const VorsatzSetter setters[] = {
        {"StNr", &QOVErklDaten::setStNr},
        {"ID", &QOVErklDaten::setID},
        {"IDEhefrau", &QOVErklDaten::setIDEhefrau},
        {"Zeitraum", &QOVErklDaten::setZeitraum},
        {"Erstelldatum", &QOVErklDaten::setErstelldatum},
        {"Erstellzeit", &QOVErklDaten::setErstellzeit},
        {"AbsName", &QOVErklDaten::setAbsName},
        {"AbsStr", &QOVErklDaten::setAbsStr},
        {"AbsPlz", &QOVErklDaten::setAbsPlz},
        {"AbsOrt", &QOVErklDaten::setAbsOrt},
        {"Copyright", &QOVErklDaten::setCopyright},
    };
    for (const VorsatzSetter& eintrag : setters) {
        if (endName_ == eintrag.element) {
            (daten_->*eintrag.setter)(text);
            return;
        }
    }
}

// --- Attributes -------------------------------------------------------------------------------

bool ErklHandler::istSchemaInstanz(const Attributes& attributes, XMLSize_t i) {
    return XMLString::equals(attributes.getURI(i), SchemaSymbols::fgURI_XSI);
}

void ErklHandler::ignoreAttributes(const std::string& element, const Attributes& attributes) {
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        if (!istSchemaInstanz(attributes, i)) {
            warnung("Unbekanntes Attribut " + transcode(attributes.getLocalName(i)) + " in " + element +
                    " wird ignoriert");
        }
    }
}

void ErklHandler::readEmpfaengerAttributes(const std::string& element, const Attributes& attributes) {
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const std::string name = transcode(attributes.getLocalName(i));
        if (name == "id") {
            daten_->setEmpfaengerId(transcode(attributes.getValue(i)));
        } else if (!istSchemaInstanz(attributes, i)) {
            warnung("Unbekanntes Attribut " + name + " in Element " + element);
        }
    }
}

void ErklHandler::readNutzdatenHeaderAttributes(const Attributes& attributes) {
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const std::string name = transcode(attributes.getLocalName(i));
        if (name == "version") {
            daten_->setNutzdatenHeaderVersion(transcode(attributes.getValue(i)));
        } else if (!istSchemaInstanz(attributes, i)) {
            warnung("Unbekanntes Attribut " + name + " in Element Nutzdatenheader");
        }
    }
}

void ErklHandler::readJahressteuererklaerungAttributes(const Attributes& attributes) {
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const std::string name = transcode(attributes.getLocalName(i));
        if (name == "version") {
            daten_->setVersionsnummerDatensatz(transcode(attributes.getValue(i)));
        } else if (!istSchemaInstanz(attributes, i)) {
            warnung("Unbekanntes Attribut " + name + " in Element Jahressteuererklaerung");
        }
    }
}

void ErklHandler::readVorsatzAttributes(const Attributes& attributes) {
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const std::string name = transcode(attributes.getLocalName(i));
        if (name == "unterfallart") {
            daten_->setUnterfallart(transcode(attributes.getValue(i)));
        } else if (name == "ordNrArt") {
            daten_->setOrdNrArt(transcode(attributes.getValue(i)));
        } else if (name == "vorgang") {
            daten_->setVorgang(transcode(attributes.getValue(i)));
        } else if (!istSchemaInstanz(attributes, i)) {
            warnung("Unbekanntes Attribut " + name + " in Element Vorsatz");
        }
    }
}

void ErklHandler::readRueckuebermittlungAttributes(const Attributes& attributes) {
    // Unlike the other elements, attributes of the XML Schema instance namespace are warned too.
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const std::string name = transcode(attributes.getLocalName(i));
        if (name == "bescheid") {
            daten_->setBescheid(transcode(attributes.getValue(i)));
        } else {
            warnung("Unbekanntes Attribut " + name + " in Element Rueckuebermittlung");
        }
    }
}

void ErklHandler::readUsbAttributes(const Attributes& attributes) {
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const std::string name = transcode(attributes.getLocalName(i));
        if (name == "nr") {
            usbText_ = transcode(attributes.getValue(i));
        } else if (!istSchemaInstanz(attributes, i)) {
            warnung("Unbekanntes Attribut " + name + " in Element Usb");
        }
    }
}

// --- Storing a field --------------------------------------------------------------------------

void ErklHandler::storeFeld() {
    if (progress_ != nullptr && (feld_.count - 1) % FELDER_JE_FORTSCHRITT == 0) {
        progress_->report(tarq::plugin2::iface::PHASE_READING,
                          static_cast<int>(static_cast<std::uint32_t>(startOffset_)), documentLength_);
    }
    // Without metadata for it, a field keeps its nr as its name.
    const std::string* name = &nrText_;
    std::vector<int> indices(2);
    try {
        indices[0] = tarq::util::toInt(lfdNrText_);
    } catch (const std::exception&) {
        fehler(READ_FEHLER, "lfdNr in Feld " + nrText_ + " nicht numerisch");
    }
    try {
        indices[1] = tarq::util::toInt(indexText_);
    } catch (const std::exception&) {
        fehler(READ_FEHLER, "Index in Feld " + nrText_ + " nicht numerisch");
    }

    int usb = KEIN_USB;
    bool usbUngueltig = false;
    if (!usbText_.empty()) {
        // toLong converts within the int range only: a number outside it is refused, not wrapped.
        try {
            const std::int32_t gelesen = tarq::util::toLong(usbText_);
            if (gelesen == KEIN_USB) {
                usb = QOVIdentifier::EXPLIZIT_KEIN_USB;
            } else if (gelesen == QOVIdentifier::EXPLIZIT_KEIN_USB) {
                usbUngueltig = true;
            } else {
                usb = gelesen;
            }
        } catch (const std::exception&) {
            usbUngueltig = true;
        }
    }

    const vindelrules_39_0::IMetaFeld* feld = nullptr;
    const std::string* pfad = nullptr;
    // The record kept with the metadata answers what the keyed lookups below would.
    const vindelrules_39_0::MetaFeldEintrag* eintrag =
        meta_ == nullptr ? nullptr : meta_->getMetaFeldEintrag(nrText_);
    if (eintrag != nullptr) {
        feld = eintrag->feld;
        pfad = eintrag->pfadName;
    } else if (meta_ != nullptr) {
        // The one parameter keeps its text's storage from field to field.
        *boost::any_cast<std::string>(&feldParameter_.front()) = nrText_;
        feld = boost::any_cast<const vindelrules_39_0::IMetaFeld*>(meta_->getWertParams(
            vindelrules_39_0::MetaDatenartVZAppSchluessel::KEY_MetaFeld, feldParameter_));
        if (feld != nullptr) {
            pfad = boost::any_cast<std::string>(
                &feld->getWert(vindelrules_39_0::MetaFeldSchluessel::KEY_PfadName));
        }
    }
    if (feld == nullptr) {
        warnung("Feld " + nrText_ + " unbekannt");
    } else if (pfad == nullptr) {
        warnung("Feldwert-Typ vom Feld " + nrText_ + " unbekannt");
    } else {
        name = pfad;
    }

    QOVIdentifier identifier(*name, std::move(indices), usb);
    if (usbUngueltig) {
        daten_->addUngueltigerUsb(identifier, usbText_);
    } else {
        // Without an alias the key is not needed afterwards and moves into the data.
        const bool neu = aliasText_.empty() ? daten_->insertWert(std::move(identifier), wertText_)
                                            : daten_->insertWert(identifier, wertText_);
        if (!neu) {
            const std::string usbTeil = usbText_.empty() ? std::string() : "Usb " + usbText_;
            fehler(READ_FEHLER, "Feld " + nrText_ + usbTeil + " lfdNr " + lfdNrText_ + " Index " +
                                    indexText_ + " doppelt vorhanden");
        }
    }
    if (!aliasText_.empty()) {
        daten_->addPrivateKennnummer(identifier, aliasText_);
    }
}

} // namespace tarq::qov2
