/*
 * Reads a declaration from SAX events into a QOVErklDaten. Start tags are matched against the
 * nested element states from the outside in, until a handler reads the attributes or warns. Text
 * gathers between tags and goes to a setter at the end tag, chosen by the states still open.
 * Fields are queued by merkeFeld and written in batches by speichereFelder. Messages, faults and
 * elements that are not part of a field empty the queue first, so that everything is stored and
 * reported in document order.
 */
#include "comp/tarqqov2/reader/ErklHandler.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <exception>
#include <stdexcept>

#include <boost/any.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "comp/tarqqov2/reader/ReaderException.h"
#include "hostiface/Ergebniscodes.h"
#include "util/Convert.h"
#include "util/xml/ByteFault.h"
#include "util/xml/XmlChars.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/meta/MetaSchluessel.h"

XERCES_CPP_NAMESPACE_USE

namespace tarq::qov2 {

using tarq::util::toString;
using vindelrules_39_0::ReservierterIndex::KEIN_USB;

namespace {

constexpr int WARNUNG = 3;
// Texts shorter than this go the short way of transcodeInto.
constexpr std::size_t KURZER_TEXT = 64;

std::string zeilePosition(XMLFileLoc zeile, XMLFileLoc spalte) {
    return "Zeile " + toString(static_cast<unsigned long long>(zeile)) + " (Spalte " +
           toString(static_cast<unsigned long long>(spalte)) + ")";
}

// The elements a field is made of in either form: between them fields are only gathered.
bool istFeldTeil(ErklElement element) {
    return element == ErklElement::Feld || element == ErklElement::Usb || element == ErklElement::Vordruck ||
           element == ErklElement::Kz;
}

bool istEines(ErklElement element, std::span<const ErklElement> elemente) {
    for (const ErklElement eines : elemente) {
        if (element == eines) {
            return true;
        }
    }
    return false;
}

} // namespace

// daten and parser are used without a null test and must outlive the read; progress, like
// locator_, logger_ and meta_, may be null and is tested before use. documentLength serves as the
// total in progress reports.
ErklHandler::ErklHandler(QOVErklDaten* daten, int documentLength, tarq::plugin2::iface::IProgress* progress,
                         SAX2XMLReader* parser)
    : daten_(daten), documentLength_(documentLength), progress_(progress), parser_(parser) {}

// --- Positions, warnings, faults --------------------------------------------------------------

std::string ErklHandler::position() const {
    if (speichernd_ != nullptr) {
        return zeilePosition(speichernd_->zeile, speichernd_->spalte);
    }
    if (locator_ == nullptr) {
        return zeilePosition(0, 0);
    }
    return zeilePosition(locator_->getLineNumber(), locator_->getColumnNumber());
}

void ErklHandler::log(const std::string& text) {
    // Queued fields stand before this message's place in the document, so they are stored first,
    // along with their own messages. If one of them is faulty, its exception leaves from here and
    // this message is not logged. For a message raised while storing a field the call returns at
    // once.
    speichereFelder();
    if (logger_ != nullptr) {
        logger_->log(WARNUNG, text);
    }
}

void ErklHandler::warnung(const std::string& text) {
    log(position() + ": " + text);
}

void ErklHandler::fehler(int code, const std::string& text) {
    // A fault in a queued field stands earlier and is thrown in place of this one. The position is
    // read afterwards, when speichernd_ is null again; for a fault raised while storing, it still
    // comes from the field's record.
    speichereFelder();
    throw ReaderException(code, position() + ": " + text);
}

void ErklHandler::error(const SAXParseException& e) {
    // Fields read before the parser's fault are stored first, so that a fault in one of them is
    // the one reported.
    speichereFelder();
    // The parser's own position of a NUL byte or of a byte that is not UTF-8 is not that of the
    // byte (see ByteFault), which is named where it stands.
    if (const auto byte = tarq::util::xml::findByteFault(text_);
        byte && tarq::util::xml::isCauseOfParserFault(*byte, text_, parser_->getSrcOffset())) {
        meldeByte(*byte);
    }
    // The parser's message may quote a byte of the document: no control character goes on.
    std::string meldung = transcode(e.getMessage());
    for (char& c : meldung) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    throw ReaderException(Ergebniscode::LESEFEHLER,
                          zeilePosition(e.getLineNumber(), e.getColumnNumber()) + " : " + meldung);
}

// Does not empty the queue itself; error and endDocument have done that before they call it.
void ErklHandler::meldeByte(const tarq::util::xml::ByteFault& byte) {
    throw ReaderException(Ergebniscode::LESEFEHLER, zeilePosition(static_cast<XMLFileLoc>(byte.line),
                                                                  static_cast<XMLFileLoc>(byte.column)) +
                                                        ": " + tarq::util::xml::describe(byte));
}

void ErklHandler::endDocument() {
    // No start tag follows any more: a forbidden character in the last text must not be said to
    // stand before the element started last.
    startLocalname_ = nullptr;
    meldeTextZeichen(nullptr);
    speichereFelder();
    // The parser takes a NUL byte for the end of its input: what stands behind one is not read.
    const std::size_t gelesen = std::min<std::size_t>(parser_->getSrcOffset(), text_.size());
    // Only a 0 byte in the unread rest starts the search for the fault. The min above keeps the
    // remaining length from wrapping round when the offset lies beyond the text; in an empty rest
    // nothing is found.
    if (std::memchr(text_.data() + gelesen, 0, text_.size() - gelesen) != nullptr) {
        if (const auto byte = tarq::util::xml::findByteFault(text_)) {
            meldeByte(*byte);
        }
    }
}

void ErklHandler::fatalError(const SAXParseException& e) {
    // Handled like a plain error: either one ends the read with a ReaderException.
    error(e);
}

void ErklHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    // The event comes at the start of the DTD, so the read ends before an entity declared in it
    // could be expanded.
    fehler(Ergebniscode::LESEFEHLER,
           "Eine Dokumenttypdeklaration (DOCTYPE) ist in einer Erklaerung nicht erlaubt");
}

void ErklHandler::appendTranscoded(std::string& target, const XMLCh* text, XMLSize_t length, bool imText) {
    // The transcoder below takes the length as an int; a larger one would be cut by the cast.
    if (length > static_cast<XMLSize_t>(INT_MAX)) {
        fehler(Ergebniscode::LESEFEHLER, "Text zu lang");
    }
    // Only an XML 1.1 document gets such a character through the parser (as a reference).
    if (text != nullptr) {
        const std::size_t unerlaubt = tarq::util::xml::findNonXml10Char(text, length);
        if (unerlaubt != length) {
            // In a name or an attribute value this throws. In element text it only notes the
            // character, and the whole piece is left out of the target, since the next tag or the
            // end of the document ends the read anyway.
            unerlaubtesZeichen(text, length, unerlaubt, imText);
            return;
        }
    }
    // The common text goes the direct way; what holds a 0 character or an unpaired surrogate
    // goes through the transcoder, which truncates or refuses it.
    if (text == nullptr || tarq::util::xml::appendUtf8(target, text, length)) {
        return;
    }
    // The transcoder is made when first needed and kept for later texts. Its error text is carried
    // out of the catch block, and fehler adds the position and ends the read.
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
    fehler(Ergebniscode::LESEFEHLER, meldung);
}

void ErklHandler::unerlaubtesZeichen(const XMLCh* text, XMLSize_t length, std::size_t position, bool imText) {
    const char32_t zeichen = tarq::util::xml::codePointAt(text, length, position);
    if (imText) {
        // The element the text belongs to is known at the next tag; the read goes on until then.
        if (!textZeichen_.gefunden) {
            // Only the first character is kept, with the position at which it was met, because the
            // locator has moved on by the time it is reported.
            textZeichen_ = {true, zeichen, locator_ == nullptr ? 0 : locator_->getLineNumber(),
                            locator_ == nullptr ? 0 : locator_->getColumnNumber()};
        }
        return;
    }
    std::string gegenstand = "Ein Name";
    if (startAttributes_ != nullptr) {
        for (XMLSize_t i = 0; i < startAttributes_->getLength(); ++i) {
            // Pointers are compared, not texts: a value arrives here as the very pointer that
            // getValue gave, so two attributes with equal values are told apart. When none
            // matches, the text is taken for a name.
            if (startAttributes_->getValue(i) == text) {
                gegenstand = "Das Attribut " + transcode(startAttributes_->getLocalName(i)) + " in Element " +
                             startName();
                break;
            }
        }
    }
    fehler(Ergebniscode::LESEFEHLER, gegenstand + " enthält das Zeichen " +
                                         tarq::util::xml::codePointName(zeichen) +
                                         ", das XML 1.0 nicht erlaubt");
}

void ErklHandler::meldeTextZeichenJetzt(const XMLCh* endLocalname) {
    // Faults of queued fields win, as those stand earlier. An end tag names the element the text
    // is in, a start tag the element it stands before; at the end of the document neither is
    // known.
    speichereFelder();
    const std::string gegenstand = endLocalname != nullptr ? "Der Text in Element " + transcode(endLocalname)
                                   : startLocalname_ != nullptr ? "Der Text vor Element " + startName()
                                                                : std::string("Der Text");
    throw ReaderException(Ergebniscode::LESEFEHLER, zeilePosition(textZeichen_.zeile, textZeichen_.spalte) +
                                                        ": " + gegenstand + " enthält das Zeichen " +
                                                        tarq::util::xml::codePointName(textZeichen_.zeichen) +
                                                        ", das XML 1.0 nicht erlaubt");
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
    // Most attribute values are short ASCII texts: they are narrowed into a buffer on the stack
    // and appended at once. Any other text, and a longer one, goes the general way, which gives
    // the same bytes for ASCII.
    char kurz[KURZER_TEXT];
    std::size_t laenge = 0;
    // Printable ASCII only: a control character goes the general way, which refuses those that
    // XML 1.0 does not allow.
    while (laenge < KURZER_TEXT && text[laenge] - 0x20u < 0x60u) {
        // The unsigned subtraction tests both ends of the range at once: 'A' (0x41) gives 0x21 and
        // passes, while a tab (0x09) wraps to a huge number and ends the loop, as the terminating
        // 0 does.
        kurz[laenge] = static_cast<char>(text[laenge]);
        ++laenge;
    }
    // A text of exactly KURZER_TEXT characters fills the buffer before its end is seen and goes
    // the general way.
    if (laenge < KURZER_TEXT && text[laenge] == 0) {
        target.append(kurz, laenge);
        return;
    }
    appendTranscoded(target, text, XMLString::stringLen(text));
}

// --- Element checks ---------------------------------------------------------------------------

void ErklHandler::betrete(ElementZustand& state, int max) {
    // inside is set here and taken back at the end tag, so a start while it is set means the
    // element stands within itself.
    if (state.inside) {
        fehler(Ergebniscode::LESEFEHLER, "Element " + startName() + " darf nicht verschachtelt werden");
    }
    state.inside = true;
    ++state.count;
    // A max of 0 or less sets no limit. With max 1 the second element brings count to 2 and ends
    // the read.
    if (max > 0 && state.count > max) {
        fehler(Ergebniscode::LESEFEHLER, "Zu Viele " + startName() + " Elemente gefunden");
    }
}

void ErklHandler::warneUnbekannt() {
    warnung("Unbekanntes Element : " + startName() + " wird ignoriert");
}

void ErklHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                               const Attributes& attributes) {
    // Both are set before anything can be reported, because the messages below name this element
    // and search its attributes.
    startLocalname_ = localname;
    startAttributes_ = &attributes;
    // The text before the tag comes first.
    meldeTextZeichen(nullptr);
    // Counts every open element, known or not; beginEndElement counts it off again. MAX_TIEFE
    // levels are allowed and one more ends the read.
    if (++tiefe_ > MAX_TIEFE) {
        fehler(Ergebniscode::LESEFEHLER,
               "Die Elemente sind tiefer als " + toString(MAX_TIEFE) + " Ebenen verschachtelt");
    }
    previousStartOffset_ = startOffset_;
    startOffset_ = parser_->getSrcOffset();
    startTag_ = erklElementVon(localname);
    // Text is kept only from the last tag on: an element holding "x", then a child, then "y"
    // yields "y" alone at its end tag.
    textBuffer_.clear();
    if (!istFeldTeil(startTag_)) {
        speichereFelder();
    }

    // The limit is 2 rather than 1 so that a second block arrives here and is refused with a
    // result code of its own, not with the LESEFEHLER of one element too many. handleNutzdaten
    // does the same.
    switch (checkElement(ErklElement::Nutzdatenblock, nutzdatenblock_, 2, true)) {
    case GEFUNDEN:
        if (nutzdatenblock_.count == 2) {
            fehler(
                Ergebniscode::MEHRERE_NUTZDATENBLOECKE,
                "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.");
        }
        ignoreAttributes(attributes);
        // The parser reports a tag after reading it, so startOffset_ already lies behind this one.
        // The offset noted at the start tag before it, such as that of DatenTeil, therefore marks
        // where the block begins.
        nutzdatenBegin_ = previousStartOffset_;
        break;
    case INNERHALB:
        // The header is tried first and claims every tag inside it; only a tag that neither it nor
        // Nutzdaten claims is unknown here.
        if (!handleNutzdatenHeader(attributes) && !handleNutzdaten(attributes)) {
            warnung("Unbekanntes Element " + startName() + " in Nutzdatenblock wird ignoriert");
        }
        break;
    default:
        // The envelope around the Nutzdatenblock passes without a message.
        break;
    }
}

bool ErklHandler::handleNutzdatenHeader(const Attributes& attributes) {
    switch (checkElement(ErklElement::NutzdatenHeader, nutzdatenHeader_, 1, true)) {
    case GEFUNDEN:
        readNutzdatenHeaderAttributes(attributes);
        return true;
    case INNERHALB:
        break;
    default:
        return false;
    }
    // Only tags within the header get this far. Each of them is answered with true, known or not,
    // so that handleNutzdaten is not asked and no second warning follows.
    if (startTag_ == ErklElement::NutzdatenTicket) {
        ignoreAttributes(attributes);
    } else if (startTag_ == ErklElement::Empfaenger) {
        readEmpfaengerAttributes(attributes);
    } else if (startTag_ == ErklElement::SigUser) {
        // Neither its attributes nor its text are read.
    } else {
        switch (checkElement(ErklElement::Hersteller, hersteller_, 1, true)) {
        case GEFUNDEN:
            ignoreAttributes(attributes);
            break;
        case INNERHALB:
            if (startTag_ == ErklElement::ProduktName || startTag_ == ErklElement::ProduktVersion) {
                ignoreAttributes(attributes);
            } else {
                warnung("Unbekanntes Element " + startName() + " in Hersteller wird ignoriert");
            }
            break;
        default:
            if (startTag_ == ErklElement::DatenLieferant) {
                ignoreAttributes(attributes);
            } else if (startTag_ == ErklElement::RC) {
                warnung("Element RC soll nicht gesetzt werden - wird ignoriert");
            } else if (startTag_ == ErklElement::Zusatz) {
                warnung("Element Zusatz wird ignoriert");
            } else {
                warnung("Unbekanntes Element " + startName() + " Nutzdatenheader wird ignoriert");
            }
            break;
        }
    }
    return true;
}

bool ErklHandler::handleNutzdaten(const Attributes& attributes) {
    switch (checkElement(ErklElement::Nutzdaten, nutzdaten_, 2, true)) {
    case GEFUNDEN:
        if (nutzdaten_.count == 2) {
            fehler(Ergebniscode::ZU_VIELE_NUTZDATEN, "Zu Viele " + startName() + " Elemente gefunden");
        }
        ignoreAttributes(attributes);
        return true;
    case INNERHALB:
        if (!handleJahressteuererklaerung(attributes)) {
            warnung("Unbekanntes Element " + startName() + " in Nutzdaten wird ignoriert");
        }
        return true;
    default:
        return false;
    }
}

bool ErklHandler::handleJahressteuererklaerung(const Attributes& attributes) {
    switch (checkElement(ErklElement::Jahressteuererklaerung, jahressteuererklaerung_, 1, false)) {
    case GEFUNDEN:
        readJahressteuererklaerungAttributes(attributes);
        return true;
    case INNERHALB:
        // A Vorsatz claims its own start tag and the tags inside it, so handleFelder sees only
        // what stands outside.
        if (!handleVorsatz(attributes) && !handleFelder(attributes)) {
            warnung("Unbekanntes Element " + startName() + " in Jahressteuer wird ignoriert");
        }
        return true;
    default:
        return false;
    }
}

bool ErklHandler::handleVorsatzMit(std::span<const ErklElement> vorsatzElemente,
                                   const Attributes& attributes) {
    switch (checkElement(ErklElement::Vorsatz, vorsatz_, 1, true)) {
    case GEFUNDEN:
        readVorsatzAttributes(attributes);
        return true;
    case INNERHALB:
        break;
    default:
        return false;
    }
    // The form's list names the simple elements it knows; they carry only text, so their
    // attributes are warned. Anything else must be Rueckuebermittlung or one of its three
    // children, or it is warned itself. Inside a Vorsatz the answer is true either way.
    if (istEines(startTag_, vorsatzElemente)) {
        ignoreAttributes(attributes);
        return true;
    }
    switch (checkElement(ErklElement::Rueckuebermittlung, rueckuebermittlung_, 1, true)) {
    case GEFUNDEN:
        readRueckuebermittlungAttributes(attributes);
        break;
    case INNERHALB:
        if (startTag_ == ErklElement::ArtRueckuebermittlung ||
            startTag_ == ErklElement::SchluesselRueckuebermittlung ||
            startTag_ == ErklElement::AdresseRueckuebermittlung) {
            ignoreAttributes(attributes);
        } else {
            warnung("Unbekanntes Element " + startName() + " in Rückübermittlung wird ignoriert");
        }
        break;
    default:
        warnung("Unbekanntes Element " + startName() + " in Vorsatz wird ignoriert");
        break;
    }
    return true;
}

void ErklHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    // The parser may deliver one text in several pieces, so they are appended until a tag comes.
    appendTranscoded(textBuffer_, chars, length, true);
}

// --- End tags ---------------------------------------------------------------------------------

const std::string& ErklHandler::beginEndElement(const XMLCh* localname) {
    // Has to run once for every end tag, before anything looks at endTag_, because the depth and
    // the offsets are kept up here.
    --tiefe_;
    previousEndOffset_ = endOffset_;
    endOffset_ = parser_->getSrcOffset();
    // The attributes are valid only during their start event. They are let go before the element's
    // name can be transcoded below, as a forbidden character in it would lead to a search through
    // them.
    startAttributes_ = nullptr;
    meldeTextZeichen(localname);
    endTag_ = erklElementVon(localname);
    if (!istFeldTeil(endTag_)) {
        speichereFelder();
    }
    // The returned reference is to endText_, whose content holds until the next end tag. Swapping
    // keeps the storage of both strings in use.
    endText_.swap(textBuffer_);
    textBuffer_.clear();
    if (endTag_ == ErklElement::DatenTeil) {
        // The end tag of DatenTeil has been read already, so the offset of the end tag before it
        // is taken. For a DatenTeil with one Nutzdatenblock, nutzdatenBegin_ and nutzdatenEnd_
        // enclose that block and any white space before it.
        nutzdatenEnd_ = previousEndOffset_;
    }
    return endText_;
}

// True tells the caller that the tag closed a structural element, whose own text is not stored.
bool ErklHandler::endStrukturElement() {
    ElementZustand* zustand = nullptr;
    switch (endTag_) {
    case ErklElement::Nutzdatenblock:
        zustand = &nutzdatenblock_;
        break;
    case ErklElement::Nutzdaten:
        zustand = &nutzdaten_;
        break;
    case ErklElement::NutzdatenHeader:
        zustand = &nutzdatenHeader_;
        break;
    case ErklElement::Hersteller:
        zustand = &hersteller_;
        break;
    case ErklElement::Jahressteuererklaerung:
        zustand = &jahressteuererklaerung_;
        break;
    case ErklElement::Vorsatz:
        zustand = &vorsatz_;
        break;
    case ErklElement::Rueckuebermittlung:
        zustand = &rueckuebermittlung_;
        break;
    default:
        return false;
    }
    // count stays as it is, so the limits of betrete hold for the whole document and not for each
    // parent element.
    zustand->inside = false;
    return true;
}

void ErklHandler::endTextElement(const std::string& text) {
    // The innermost open structure chooses the setter, so an element name counts only in its own
    // place. Text outside the header and the Vorsatz is dropped.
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

// SigUser and unknown elements match no branch, so their text is dropped.
void ErklHandler::setHeaderWert(const std::string& text) {
    if (endTag_ == ErklElement::NutzdatenTicket) {
        daten_->setNutzdatenTicket(text);
    } else if (endTag_ == ErklElement::Empfaenger) {
        daten_->setEmpfaenger(text);
    } else if (endTag_ == ErklElement::DatenLieferant) {
        daten_->setDatenLieferant(text);
    }
}

void ErklHandler::setHerstellerWert(const std::string& text) {
    if (endTag_ == ErklElement::ProduktName) {
        daten_->setProduktName(text);
    } else if (endTag_ == ErklElement::ProduktVersion) {
        daten_->setProduktVersion(text);
    }
}

void ErklHandler::setRueckuebermittlungWert(const std::string& text) {
    if (endTag_ == ErklElement::SchluesselRueckuebermittlung) {
        daten_->setSchluesselRueckuebermittlung(text);
    } else if (endTag_ == ErklElement::AdresseRueckuebermittlung) {
        daten_->setAdresseRueckuebermittlung(text);
    } else if (endTag_ == ErklElement::ArtRueckuebermittlung) {
        daten_->setArtRueckuebermittlung(text);
    }
}

void ErklHandler::setVorsatzWert(const std::string& text) {
    using Setter = void (QOVErklDaten::*)(const std::string&);
    struct VorsatzSetter {
        ErklElement element;
        Setter setter;
    };
    static const VorsatzSetter setters[] = {
        {ErklElement::StNr, &QOVErklDaten::setStNr},
        {ErklElement::ID, &QOVErklDaten::setID},
        {ErklElement::IDEhefrau, &QOVErklDaten::setIDEhefrau},
        {ErklElement::Zeitraum, &QOVErklDaten::setZeitraum},
        {ErklElement::Erstelldatum, &QOVErklDaten::setErstelldatum},
        {ErklElement::Erstellzeit, &QOVErklDaten::setErstellzeit},
        {ErklElement::AbsName, &QOVErklDaten::setAbsName},
        {ErklElement::AbsStr, &QOVErklDaten::setAbsStr},
        {ErklElement::AbsPlz, &QOVErklDaten::setAbsPlz},
        {ErklElement::AbsOrt, &QOVErklDaten::setAbsOrt},
        {ErklElement::Copyright, &QOVErklDaten::setCopyright},
    };
    // An element that a form lists as known needs an entry in this table as well; without one its
    // text is lost without a message.
    for (const VorsatzSetter& eintrag : setters) {
        if (endTag_ == eintrag.element) {
            (daten_->*eintrag.setter)(text);
            return;
        }
    }
}

// --- Attributes -------------------------------------------------------------------------------

bool ErklHandler::istSchemaInstanz(const Attributes& attributes, XMLSize_t i) {
    // Decided by the namespace URI, so the prefix does not matter; xsi:schemaLocation, for
    // example, is recognised under any prefix.
    return XMLString::equals(attributes.getURI(i), SchemaSymbols::fgURI_XSI);
}

void ErklHandler::ignoreAttributes(const Attributes& attributes) {
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        if (!istSchemaInstanz(attributes, i)) {
            warnung("Unbekanntes Attribut " + transcode(attributes.getLocalName(i)) + " in " + startName() +
                    " wird ignoriert");
        }
    }
}

void ErklHandler::readEmpfaengerAttributes(const Attributes& attributes) {
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        // Attributes are recognised by local name, whatever their namespace; the namespace only
        // decides whether an unknown one is warned.
        const std::string name = transcode(attributes.getLocalName(i));
        if (name == "id") {
            daten_->setEmpfaengerId(transcode(attributes.getValue(i)));
        } else if (!istSchemaInstanz(attributes, i)) {
            warnung("Unbekanntes Attribut " + name + " in Element " + startName());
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
            // Kept as text. storeFeld converts it for each field, and a bad number marks those
            // fields there instead of ending the read here.
            usbText_ = transcode(attributes.getValue(i));
        } else if (!istSchemaInstanz(attributes, i)) {
            warnung("Unbekanntes Attribut " + name + " in Element Usb");
        }
    }
}

// --- Storing a field --------------------------------------------------------------------------

void ErklHandler::merkeFeld() {
    // The vector grows only when a batch gets longer than every one before it; otherwise the
    // records of earlier batches are used again, as speichereFelder sets back only offeneFelder_.
    if (offeneFelder_ == feldSaetze_.size()) {
        // Room for a whole batch at once: growing would move every record's texts.
        feldSaetze_.reserve(FELDER_JE_STAPEL);
        feldSaetze_.emplace_back();
    }
    // The record may still hold an earlier field, so these members are set for every field, even
    // from an empty text: a skipped alias would be that of another field.
    FeldSatz& satz = feldSaetze_[offeneFelder_];
    satz.nr = nrText_;
    satz.lfdNr.uebernimm(lfdNr_);
    satz.index.uebernimm(index_);
    satz.usb = usbText_;
    // The form clears the value text after this call: it takes the record's old storage instead.
    satz.wert.swap(wertText_);
    satz.alias = aliasText_;
    // Without a locator a message names line and column 0, as at the end tag itself.
    satz.zeile = locator_ == nullptr ? 0 : locator_->getLineNumber();
    satz.spalte = locator_ == nullptr ? 0 : locator_->getColumnNumber();
    satz.startOffset = startOffset_;
    satz.nummer = feld_.count;
    ++offeneFelder_;
    // A full batch is stored at once, so the vector never outgrows the room reserved for it.
    if (offeneFelder_ == FELDER_JE_STAPEL) {
        speichereFelder();
    }
}

void ErklHandler::speichereFelder() {
    // Messages of a field being stored come here again: they belong to that field.
    if (speichernd_ != nullptr || offeneFelder_ == 0) {
        return;
    }
    const std::size_t anzahl = offeneFelder_;
    // A fault ends the read: the rest of the batch goes with it.
    offeneFelder_ = 0;
    // Sets speichernd_ back on every way out, a throw included. Left set, it would keep
    // speichereFelder from storing again and give later messages the position of an old field.
    struct Ende {
        const FeldSatz*& speichernd;
        ~Ende() { speichernd = nullptr; }
    } ende{speichernd_};
    // The metadata's records of the whole batch and the shared texts of their paths first, in a
    // loop of nothing else: each lookup is a few loads from memory that depend on one another, and
    // those of consecutive fields then overlap instead of each waiting for the field before to be
    // stored. A lookup that fails is left to its field's turn, so that its fault comes in the order
    // of the fields.
    for (std::size_t i = 0; i < anzahl; ++i) {
        FeldSatz& satz = feldSaetze_[i];
        // A reused record still has the lookup results of an earlier batch.
        satz.eintragGesucht = false;
        satz.gemeinsamerPfad = QOVIdentifier::GemeinsamerPfad{};
        if (meta_ == nullptr) {
            continue;
        }
        try {
            satz.eintrag = meta_->getMetaFeldEintrag(satz.nr);
            satz.eintragGesucht = true;
        } catch (...) {
            continue;
        }
        if (satz.eintrag != nullptr && satz.eintrag->feld != nullptr && satz.eintrag->pfadName != nullptr) {
            satz.gemeinsamerPfad = QOVIdentifier::gemeinsamerPfad(*satz.eintrag->pfadName);
        }
    }
    for (std::size_t i = 0; i < anzahl; ++i) {
        // From here until the next field, messages take their position from this record, and the
        // speichereFelder they call returns at once.
        speichernd_ = &feldSaetze_[i];
        storeFeld(feldSaetze_[i]);
    }
}

void ErklHandler::storeFeld(FeldSatz& satz) {
    // nummer starts at 1, so the first field reports; with a step of 100, for example, the next
    // ones would be 101 and 201.
    if (progress_ != nullptr && (satz.nummer - 1) % FELDER_JE_FORTSCHRITT == 0) {
        progress_->report(tarq::plugin2::iface::PHASE_READING,
                          static_cast<int>(static_cast<std::uint32_t>(satz.startOffset)), documentLength_);
    }
    // Without metadata for it, a field keeps its nr as its name.
    const std::string* name = &satz.nr;
    int lfdNr = 0;
    int index = 0;
    // A number that cannot be read shows only here, where wert throws, so its fault comes in the
    // field's turn and names its nr.
    try {
        lfdNr = satz.lfdNr.wert();
    } catch (const std::exception&) {
        fehler(Ergebniscode::LESEFEHLER, "lfdNr in Feld " + satz.nr + " nicht numerisch");
    }
    try {
        index = satz.index.wert();
    } catch (const std::exception&) {
        fehler(Ergebniscode::LESEFEHLER, "Index in Feld " + satz.nr + " nicht numerisch");
    }

    // A field without a Usb number must stay apart from one whose Usb gives the number KEIN_USB,
    // so the latter becomes EXPLIZIT_KEIN_USB. A text giving that internal number itself is
    // refused, as it would look the same. A refused number leaves usb at KEIN_USB and only sets
    // usbUngueltig.
    int usb = KEIN_USB;
    bool usbUngueltig = false;
    if (!satz.usb.empty()) {
        // toLong converts within the int range only: a number outside it is refused, not wrapped.
        try {
            const std::int32_t gelesen = tarq::util::toLong(satz.usb);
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
    const vindelrules_39_0::MetaFeldEintrag* eintrag = satz.eintragGesucht ? satz.eintrag
                                                       : meta_ == nullptr
                                                           ? nullptr
                                                           : meta_->getMetaFeldEintrag(satz.nr);
    // A lookup that failed ahead has just been repeated, so that its exception leaves in this
    // field's turn. When there is no record, the keyed lookup is asked instead.
    if (eintrag != nullptr) {
        feld = eintrag->feld;
        pfad = eintrag->pfadName;
    } else if (meta_ != nullptr) {
        // The one parameter keeps its text's storage from field to field.
        *boost::any_cast<std::string>(&feldParameter_.front()) = satz.nr;
        // feldParameter_ must already hold a std::string as its first entry, since the assignment
        // above does not test the pointer. This cast throws when the result is not a metadata
        // field pointer.
        feld = boost::any_cast<const vindelrules_39_0::IMetaFeld*>(meta_->getWertParams(
            vindelrules_39_0::MetaDatenartVZAppSchluessel::KEY_MetaFeld, feldParameter_));
        if (feld != nullptr) {
            // Given a pointer, any_cast answers null for another type instead of throwing; that
            // case is warned below. Otherwise pfad points at the text inside the metadata, without
            // a copy.
            pfad = boost::any_cast<std::string>(
                &feld->getWert(vindelrules_39_0::MetaFeldSchluessel::KEY_PfadName));
        }
    }
    if (feld == nullptr) {
        // An unknown field, or one without a usable path, only warns: its value is still stored,
        // under its nr.
        warnung("Feld " + satz.nr + " unbekannt");
    } else if (pfad == nullptr) {
        warnung("Feldwert-Typ vom Feld " + satz.nr + " unbekannt");
    } else {
        // The pointer itself is taken over, and the comparison of name with pfad below relies on
        // that to tell a metadata path from a nr.
        name = pfad;
    }

    // A path of the metadata is shared by the keys of all its values; a nr is the key's own.
    // The shared text found ahead is that of this very path (the record looked up ahead).
    QOVIdentifier identifier = name != pfad ? QOVIdentifier(*name, lfdNr, index, usb)
                               : satz.gemeinsamerPfad.text != nullptr
                                   ? QOVIdentifier(satz.gemeinsamerPfad, lfdNr, index, usb)
                                   : QOVIdentifier(QOVIdentifier::gemeinsamerPfad(*pfad), lfdNr, index, usb);
    if (usbUngueltig) {
        // The field is recorded with its raw Usb text only; its value does not go into the data.
        daten_->addUngueltigerUsb(identifier, satz.usb);
    } else {
        // Without an alias the key is not needed afterwards and moves into the data; the value
        // text is not needed afterwards either (it is read anew for the next field).
        const bool neu = satz.alias.empty()
                             ? daten_->insertWert(std::move(identifier), std::move(satz.wert))
                             : daten_->insertWert(QOVIdentifier(identifier), std::move(satz.wert));
        // Two fields with the same path, lfdNr, index and Usb have the same key. The second is
        // refused and ends the read, so a value is not silently replaced.
        if (!neu) {
            const std::string usbTeil = satz.usb.empty() ? std::string() : "Usb " + satz.usb;
            fehler(Ergebniscode::LESEFEHLER, "Feld " + satz.nr + usbTeil + " lfdNr " + satz.lfdNr.text() +
                                                 " Index " + satz.index.text() + " doppelt vorhanden");
        }
    }
    // identifier is still whole here: with an alias, insertWert was given a copy, and for an
    // invalid Usb nothing was moved out of it.
    if (!satz.alias.empty()) {
        daten_->addPrivateKennnummer(identifier, satz.alias);
    }
}

} // namespace tarq::qov2
