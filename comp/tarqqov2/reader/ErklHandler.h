#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/reader/ErklElemente.h"
#include "comp/tarqqov2/reader/FeldZahl.h"
#include "hostiface/IHostLogger.h"
#include "hostiface/IProgress.h"
#include "util/xml/ByteFault.h"
#include "util/xml/Transcoding.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"

namespace tarq::qov2 {

// The SAX2 handler that both declaration forms share. It follows where in the declaration the
// parser is, enforces the nesting and count rules, reads the NutzdatenHeader, the
// Jahressteuererklaerung's attribute and the Vorsatz into the target, turns the texts gathered
// for each Feld into an occurrence and its value, records the source offsets of the Nutzdaten
// part and reports progress. Every fault becomes a ReaderException naming the position; warnings
// go to the host log at level 3. Names are compared by their local names only: each start and end
// tag's name is recognised once (ErklElement) and transcoded only for a message.
//
// The forms (ErklEdsHandler, ErklNdsHandler) supply the elements that hold the fields, the
// reading of the Feld attributes and the end-element callback.
class ErklHandler : public XERCES_CPP_NAMESPACE::DefaultHandler {
public:
    // Elements nested deeper than this end the read: a declaration needs a handful of levels.
    static constexpr int MAX_TIEFE = 100;
    // Progress is reported at the first Feld and then at every this many.
    static constexpr int FELDER_JE_FORTSCHRITT = 128;
    // Fields are stored in batches of at most this many (see FeldSatz).
    static constexpr std::size_t FELDER_JE_STAPEL = 256;

    // All pointers are borrowed; progress may be null.
    ErklHandler(QOVErklDaten* daten, int documentLength, tarq::plugin2::iface::IProgress* progress,
                XERCES_CPP_NAMESPACE::SAX2XMLReader* parser);
    ~ErklHandler() override = default;

    void setMeta(const vindelrules_39_0::IMetaDatenartVZApp* meta) { meta_ = meta; }
    // Where warnings go; without a logger they are dropped.
    void setLogger(tarq::plugin2::iface::IHostLogger* logger) { logger_ = logger; }
    std::uint64_t getNutzdatenBegin() const { return nutzdatenBegin_; }
    std::uint64_t getNutzdatenEnd() const { return nutzdatenEnd_; }

    void setDocumentLocator(const XERCES_CPP_NAMESPACE::Locator* const locator) override {
        locator_ = locator;
    }
    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const XERCES_CPP_NAMESPACE::Attributes& attributes) override;
    void characters(const XMLCh* const chars, const XMLSize_t length) override;
    void warning(const XERCES_CPP_NAMESPACE::SAXParseException&) override {}
    void error(const XERCES_CPP_NAMESPACE::SAXParseException& e) override;
    void fatalError(const XERCES_CPP_NAMESPACE::SAXParseException& e) override;
    // A declaration never has a document type declaration; one is refused before its internal
    // subset (entity declarations) or an external subset could be looked at.
    void startDTD(const XMLCh* const name, const XMLCh* const publicId, const XMLCh* const systemId) override;
    // Ends the read when a NUL byte stands behind the place where the parser stopped reading.
    void endDocument() override;
    // The declaration text, for the position of a byte the parser cannot name (see ByteFault).
    void setText(std::string_view text) { text_ = text; }

    // Stores the fields read and not yet stored. The reader calls it when the parser ends with an
    // exception of its own: a fault of an earlier field comes first, as it came first in the text.
    void speichereFelder();

protected:
    struct ElementZustand {
        bool inside = false;
        int count = 0;
    };

    // Results of checkElement.
    static constexpr int NICHT_GEFUNDEN = 0;
    static constexpr int GEFUNDEN = 1;
    static constexpr int INNERHALB = 2;
    // The max of checkElement for elements without a limit.
    static constexpr int OHNE_GRENZE = 0;

    virtual bool handleNutzdatenHeader(const XERCES_CPP_NAMESPACE::Attributes& attributes);
    virtual bool handleNutzdaten(const XERCES_CPP_NAMESPACE::Attributes& attributes);
    virtual bool handleJahressteuererklaerung(const XERCES_CPP_NAMESPACE::Attributes& attributes);
    virtual bool handleVorsatz(const XERCES_CPP_NAMESPACE::Attributes& attributes) = 0;
    virtual bool handleFelder(const XERCES_CPP_NAMESPACE::Attributes& attributes) = 0;
    // Both name the element that starts in their warnings.
    virtual void ignoreAttributes(const XERCES_CPP_NAMESPACE::Attributes& attributes);
    virtual void readEmpfaengerAttributes(const XERCES_CPP_NAMESPACE::Attributes& attributes);
    virtual void setVorsatzWert(const std::string& text);
    virtual void setRueckuebermittlungWert(const std::string& text);
    virtual void setHeaderWert(const std::string& text);
    virtual void setHerstellerWert(const std::string& text);
    virtual void readFeldAttributes(const XERCES_CPP_NAMESPACE::Attributes& attributes) = 0;
    virtual void readRueckuebermittlungAttributes(const XERCES_CPP_NAMESPACE::Attributes& attributes);
    virtual void readVorsatzAttributes(const XERCES_CPP_NAMESPACE::Attributes& attributes);
    virtual void readJahressteuererklaerungAttributes(const XERCES_CPP_NAMESPACE::Attributes& attributes);
    virtual void readUsbAttributes(const XERCES_CPP_NAMESPACE::Attributes& attributes);
    virtual void readNutzdatenHeaderAttributes(const XERCES_CPP_NAMESPACE::Attributes& attributes);
    // Takes the texts of the Feld that ends (see FeldSatz); stores them when the batch is full.
    void merkeFeld();
    virtual void warnung(const std::string& text);
    [[noreturn]] void fehler(int code, const std::string& text);
    std::string transcode(const XMLCh* text, XMLSize_t length);
    std::string transcode(const XMLCh* text);
    // Replaces target by the UTF-8 form of the zero-terminated text, keeping target's storage;
    // the faults of transcode.
    void transcodeInto(std::string& target, const XMLCh* text);
    // Takes the number of a plain text as it is, keeps any other text as transcodeInto does.
    void liesZahl(FeldZahl& zahl, const XMLCh* text) {
        if (!zahl.liesSchlicht(text)) {
            transcodeInto(zahl.setzeText(), text);
        }
    }
    // Appends the UTF-8 form of the text to target; the faults of transcode. A character that XML
    // 1.0 does not allow ends the read: in an attribute value (or name) at once, in character data
    // (imText) at the next tag, which names the element the text belongs to.
    void appendTranscoded(std::string& target, const XMLCh* text, XMLSize_t length, bool imText = false);
    // Whether the zero-terminated name is the ASCII text, without transcoding it.
    template <std::size_t N> static bool heisst(const XMLCh* name, const char (&ascii)[N]) {
        for (std::size_t i = 0; i + 1 < N; ++i) {
            if (name[i] != static_cast<XMLCh>(static_cast<unsigned char>(ascii[i]))) {
                return false;
            }
        }
        return name[N - 1] == 0;
    }
    // The local name of the element that starts, transcoded; only within startElement.
    std::string startName() { return transcode(startLocalname_); }

    // Whether the element that starts is the given one (then entered and counted, with the
    // nesting and count faults), or inside it, or neither (with a warning unless quiet).
    int checkElement(ErklElement element, ElementZustand& state, int max, bool quiet) {
        if (startTag_ == element) {
            betrete(state, max);
            return GEFUNDEN;
        }
        if (state.inside) {
            return INNERHALB;
        }
        if (!quiet) {
            warneUnbekannt();
        }
        return NICHT_GEFUNDEN;
    }
    // The steps of checkElement that may end in a fault or a warning.
    void betrete(ElementZustand& state, int max);
    void warneUnbekannt();
    // The Vorsatz branch both forms share; they differ in their list of Vorsatz elements.
    bool handleVorsatzMit(std::span<const ErklElement> vorsatzElemente,
                          const XERCES_CPP_NAMESPACE::Attributes& attributes);
    // Whether the attribute belongs to the XML Schema instance namespace (it passes unread).
    static bool istSchemaInstanz(const XERCES_CPP_NAMESPACE::Attributes& attributes, XMLSize_t i);
    // Logs at level 3 as it is, without a position.
    void log(const std::string& text);

    // The common first steps of an end tag: offsets, endTag_, the gathered text (returned, valid
    // until the next end tag) and the end of the Nutzdaten range at the DatenTeil end tag.
    const std::string& beginEndElement(const XMLCh* localname);
    // Clears the flag of one of the structural elements both forms share; false for other names.
    bool endStrukturElement();
    // The text rules of an end tag that matched no structural name.
    void endTextElement(const std::string& text);

    QOVErklDaten* daten_;
    const vindelrules_39_0::IMetaDatenartVZApp* meta_ = nullptr;
    tarq::plugin2::iface::IHostLogger* logger_ = nullptr;
    int documentLength_;
    tarq::plugin2::iface::IProgress* progress_;
    XERCES_CPP_NAMESPACE::SAX2XMLReader* parser_;
    // Made on first use: only a text the direct way leaves to it needs one.
    std::optional<tarq::util::xml::SharedTranscoder> transcoder_;
    const XERCES_CPP_NAMESPACE::Locator* locator_ = nullptr;

    std::uint64_t nutzdatenBegin_ = 0;
    std::uint64_t nutzdatenEnd_ = 0;
    std::uint64_t startOffset_ = 0;
    std::uint64_t previousStartOffset_ = 0;
    std::uint64_t endOffset_ = 0;
    std::uint64_t previousEndOffset_ = 0;
    int tiefe_ = 0;

    ElementZustand nutzdatenblock_;
    ElementZustand nutzdatenHeader_;
    ElementZustand hersteller_;
    ElementZustand nutzdaten_;
    ElementZustand jahressteuererklaerung_;
    ElementZustand vorsatz_;
    ElementZustand rueckuebermittlung_;
    ElementZustand usb_;
    ElementZustand feld_;

    std::string textBuffer_;
    // The text of the element that ends; it and textBuffer_ swap their storage at each end tag.
    std::string endText_;
    // The element that starts (its name valid only within startElement) and the one that ends.
    const XMLCh* startLocalname_ = nullptr;
    ErklElement startTag_ = ErklElement::ANDERES;
    ErklElement endTag_ = ErklElement::ANDERES;
    FeldZahl lfdNr_;
    std::string nrText_;
    FeldZahl index_;
    std::string usbText_;
    std::string wertText_;
    std::string aliasText_;
    // The parameter of the field lookup in the metadata: the nr text.
    vindelrules_39_0::MetaParameter feldParameter_{boost::any(std::string())};

private:
    // What storing a field needs of the Feld that ended: its texts and where it ended. Fields are
    // not stored while the parser reads: their lookups and inserts would take turns with the
    // parser's work and push its code out of the processor's caches. They are gathered and stored
    // in document order before anything else can be seen: before every warning, log line or fault,
    // before every element that is not part of a field (whose values go to the target too), at
    // the end of the document and when a batch is full. Every result, message, progress report
    // and its order stay as if each field were stored at its end tag.
    struct FeldSatz {
        std::string nr;
        FeldZahl lfdNr;
        FeldZahl index;
        std::string usb;
        std::string wert;
        std::string alias;
        XMLFileLoc zeile = 0;
        XMLFileLoc spalte = 0;
        std::uint64_t startOffset = 0;
        int nummer = 0;
        // The metadata's record for nr and the shared text of its path, when they were looked up
        // ahead (see speichereFelder).
        const vindelrules_39_0::MetaFeldEintrag* eintrag = nullptr;
        bool eintragGesucht = false;
        QOVIdentifier::GemeinsamerPfad gemeinsamerPfad;
    };
    void storeFeld(FeldSatz& satz);
    std::string position() const;
    // The fault of a character that XML 1.0 does not allow, found at the position of the text.
    void unerlaubtesZeichen(const XMLCh* text, XMLSize_t length, std::size_t position, bool imText);
    // Ends the read when the character data since the last tag held such a character; the tag
    // that follows is the end tag of the element (localname) the text belongs to, or a start tag
    // (null: the text stood before the element that starts, or before the document's end).
    void meldeTextZeichen(const XMLCh* endLocalname) {
        if (textZeichen_.gefunden) {
            meldeTextZeichenJetzt(endLocalname);
        }
    }
    [[noreturn]] void meldeTextZeichenJetzt(const XMLCh* endLocalname);
    [[noreturn]] void meldeByte(const tarq::util::xml::ByteFault& byte);

    // The gathered fields; the first offeneFelder_ of them wait to be stored. The records keep
    // their texts' storage from batch to batch.
    std::vector<FeldSatz> feldSaetze_;
    std::size_t offeneFelder_ = 0;
    // The field being stored (its position is that of every message meanwhile), or null.
    const FeldSatz* speichernd_ = nullptr;
    std::string_view text_;
    // The attributes of the element that starts; only within startElement.
    const XERCES_CPP_NAMESPACE::Attributes* startAttributes_ = nullptr;
    // The first character of the character data since the last tag that XML 1.0 does not allow.
    struct TextZeichen {
        bool gefunden = false;
        char32_t zeichen = 0;
        XMLFileLoc zeile = 0;
        XMLFileLoc spalte = 0;
    } textZeichen_;
};

} // namespace tarq::qov2
