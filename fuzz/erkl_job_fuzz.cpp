// A whole job of the data-processing service on an arbitrary declaration, as the host runs it:
// read it (as NDS when its root is a Nutzdatenblock, else as EDS), process it, write it as NDS,
// read that NDS back and write it again. Besides what the sanitizers see, every result code must
// be one of the system's, the result document of a completed check must be well-formed XML, and
// the NDS text must be well-formed, read back and be written again as the same bytes. The fuzzer
// plays the host with the stand-in host library, whose progress and logger factories give the
// checking objects of ErklFuzzHost.h. The mutator knows the declaration's shapes (ErklMutator.h)
// and leaves a third of its work to libFuzzer's own byte-level mutations.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "ErklFuzzHost.h"
#include "ErklMutator.h"
#include "comp/tarqqov2/ergebnis/ResultCodes.h"
#include "hostiface/IVindelDataProcessingService.h"
#include "hoststub/StandIn.h"
#include "ust/entry/Registrierung.h"
#include "util/xml/SaxSafety.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace erkl_fuzz;
namespace Ergebniscode = tarq::Ergebniscode;
namespace hoststub = tarq::hoststub;
XERCES_CPP_NAMESPACE_USE

// Whether the root element of the text is a Nutzdatenblock: the local name of the first start
// tag, as the command-line host tells the forms apart.
bool istNds(const std::string& text) {
    for (std::size_t p = text.find('<'); p != std::string::npos; p = text.find('<', p + 1)) {
        if (p + 1 >= text.size() || text[p + 1] == '?' || text[p + 1] == '!' || text[p + 1] == '/') {
            continue;
        }
        std::size_t ende = p + 1;
        while (ende < text.size() && text[ende] != '>' && text[ende] != '/' && text[ende] != ' ' &&
               text[ende] != '\t' && text[ende] != '\n' && text[ende] != '\r') {
            ++ende;
        }
        std::string name = text.substr(p + 1, ende - p - 1);
        const std::size_t doppelpunkt = name.find(':');
        if (doppelpunkt != std::string::npos) {
            name.erase(0, doppelpunkt + 1);
        }
        return name == "Nutzdatenblock";
    }
    return false;
}

// A character that XML 1.0 does not allow, raw or as a character reference.
bool verboten(unsigned long zeichen) {
    return zeichen < 0x20 && zeichen != '\t' && zeichen != '\n' && zeichen != '\r';
}

bool enthaeltVerbotenesZeichen(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (verboten(static_cast<unsigned char>(text[i]))) {
            return true;
        }
        if (text.compare(i, 2, "&#") != 0) {
            continue;
        }
        const bool hex = i + 2 < text.size() && text[i + 2] == 'x';
        const std::size_t anfang = i + (hex ? 3 : 2);
        const std::size_t ende = text.find(';', anfang);
        if (ende == std::string::npos || ende == anfang || ende - anfang > 8) {
            continue;
        }
        const std::string ziffern = text.substr(anfang, ende - anfang);
        if (ziffern.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") == std::string::npos &&
            verboten(std::stoul(ziffern, nullptr, hex ? 16 : 10))) {
            return true;
        }
    }
    return false;
}

// Well-formed XML 1.0 whose root element has the given local name. The parser reads nothing
// that the document names.
class Wohlgeformt : public DefaultHandler {
public:
    Wohlgeformt() : parser(XMLReaderFactory::createXMLReader()) {
        parser->setFeature(XMLUni::fgSAX2CoreValidation, false);
        parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
        tarq::util::xml::applySafeSaxFeatures(*parser);
        parser->setContentHandler(this);
        parser->setErrorHandler(this);
    }

    bool pruefe(const std::string& text, const char16_t* wurzel) {
        erwartet = wurzel;
        wurzelGesehen = false;
        wurzelRichtig = false;
        MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "Ausgabe",
                                 false);
        try {
            parser->parse(quelle);
        } catch (const SAXParseException&) {
            return false;
        } catch (const XMLException&) {
            return false;
        }
        return wurzelRichtig;
    }

    void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                      const Attributes&) override {
        if (!wurzelGesehen) {
            wurzelGesehen = true;
            wurzelRichtig = XMLString::equals(localname, erwartet);
        }
    }
    void error(const SAXParseException& fehler) override { throw fehler; }
    void fatalError(const SAXParseException& fehler) override { throw fehler; }

private:
    std::unique_ptr<SAX2XMLReader> parser;
    const char16_t* erwartet = u"";
    bool wurzelGesehen = false;
    bool wurzelRichtig = false;
};

Wohlgeformt* wohlgeformt = nullptr;

// An output of the module: well-formed XML 1.0 with that root.
void pruefeAusgabe(const std::string& text, const char16_t* wurzel) {
    erkl_fuzz::pruefe(!enthaeltVerbotenesZeichen(text), "an output holds a character that XML 1.0 forbids");
    erkl_fuzz::pruefe(wohlgeformt->pruefe(text, wurzel), "an output is not well-formed or has another root");
}

// FNV-1a: the tax case follows from the input, so that a reproducer replays the same run.
std::uint32_t streuwert(const std::uint8_t* bytes, std::size_t size) {
    std::uint32_t wert = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) {
        wert = (wert ^ bytes[i]) * 16777619u;
    }
    return wert;
}

// The tax cases of the host: ordinary checks and checks of the return transmission, with or
// without authentication, with errors, hints or both, with the success element's extra data,
// of the first page only.
hoststub::SteuerfallDaten steuerfall(std::uint32_t bits) {
    hoststub::SteuerfallDaten fall;
    fall.datenart = (bits & 1u) != 0 ? "UStDueEOP" : "USt";
    fall.authentifiziert = (bits & 2u) != 0;
    fall.fehlerGewuenscht = (bits & 12u) != 4u;
    fall.hinweiseGewuenscht = (bits & 12u) != 8u;
    fall.erfolgsangabenA = (bits & 16u) != 0;
    fall.erfolgsangabenB = (bits & 32u) != 0;
    fall.ersteSeiteDruck = (bits & 0x3c0u) == 0;
    return fall;
}

// Shows on stderr the first line in which the second NDS text differs from the first.
void zeigeUnterschied(const std::string& erstes, const std::string& zweites) {
    const auto [a, b] = std::mismatch(erstes.begin(), erstes.end(), zweites.begin(), zweites.end());
    const std::size_t stelle = static_cast<std::size_t>(a - erstes.begin());
    const std::size_t zeile = erstes.rfind('\n', stelle == 0 ? 0 : stelle - 1);
    const std::size_t anfang = zeile == std::string::npos ? 0 : zeile + 1;
    std::fprintf(stderr, "first NDS text from byte %zu:\n%s\nNDS text read back and written again:\n%s\n",
                 anfang, erstes.substr(anfang, 300).c_str(),
                 zweites.substr(std::min(anfang, zweites.size()), 300).c_str());
    static_cast<void>(b);
}

// Writes the request's block as NDS; the text when the writer could write it.
bool schreibeNds(IVindelDataProcessingService& service, Request& request) {
    const int code = service.writeNds(request, 0, 0);
    erkl_fuzz::pruefe(code == Ergebniscode::OK || code == Ergebniscode::NDS_SCHREIBFEHLER, "writeNds code");
    erkl_fuzz::pruefe((code == Ergebniscode::OK) == request.ndsGesetzt,
                      "NDS text handed over exactly on success");
    erkl_fuzz::pruefe(code != Ergebniscode::OK || !request.ndsXml.empty(), "NDS text not empty");
    return code == Ergebniscode::OK;
}

void fuehreAus(const std::uint8_t* bytes, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(bytes), size);
    const bool nds = istNds(text);
    hoststub::Steuerfall fall(steuerfall(streuwert(bytes, size)));
    std::unique_ptr<IVindelDataProcessingService> service(
        tarq::ust::erzeugeDataProcessingService(new hoststub::StubHostContext));
    erkl_fuzz::pruefe(service != nullptr, "the module creates the service");

    Request request(std::move(text), &fall);
    const int lesecode = nds ? service->readNds(request, 0) : service->readEds(request, 0);
    pruefeLesecode(lesecode, request);
    if (lesecode != Ergebniscode::OK) {
        return;
    }

    hoststub::Defdaten defdaten;
    hoststub::FehlertextLookup fehlertexte;
    std::string ergebnis;
    std::string freitext;
    const int code = service->process(request, defdaten, fehlertexte, ergebnis, freitext);
    erkl_fuzz::pruefe(tarq::findeErgebniscode(code) != nullptr,
                      "process answers a result code of the system");
    if (tarq::qov2::isContinueCode(code)) {
        pruefeAusgabe(ergebnis, u"TarqBearbeiteVorgang");
    } else {
        // A stopping code leaves the caller's document as it came.
        erkl_fuzz::pruefe(ergebnis.empty(), "a stopping code leaves the result document");
    }

    if (!schreibeNds(*service, request)) {
        return;
    }
    pruefeAusgabe(request.ndsXml, u"Nutzdatenblock");
    Request wieder(request.ndsXml, &fall);
    erkl_fuzz::pruefe(service->readNds(wieder, 0) == Ergebniscode::OK, "the NDS text reads back");
    erkl_fuzz::pruefe(schreibeNds(*service, wieder), "the NDS text read back is written again");
    if (wieder.ndsXml != request.ndsXml) {
        zeigeUnterschied(request.ndsXml, wieder.ndsXml);
    }
    erkl_fuzz::pruefe(wieder.ndsXml == request.ndsXml,
                      "the NDS text read back is written again as the same bytes");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XMLPlatformUtils::Initialize();
    static Logger logger;
    hoststub::setzeFactory(FACTORY_PROGRESS, reinterpret_cast<FactoryFunc>(&erzeugeProgress));
    hoststub::setzeFactory(FACTORY_HOSTLOGGER,
                           reinterpret_cast<FactoryFunc>(+[]() -> IHostLogger* { return &logger; }));
    static Wohlgeformt pruefer;
    wohlgeformt = &pruefer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size <= (1u << 20)) {
        fuehreAus(bytes, size);
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    Zufall zufall(seed);
    if (std::uniform_int_distribution<int>(0, 2)(zufall) != 0) {
        std::string text(reinterpret_cast<const char*>(data), size);
        bool geaendert = false;
        for (int runden = std::uniform_int_distribution<int>(1, 3)(zufall); runden > 0; --runden) {
            geaendert = mutiereGestalt(text, zufall) || geaendert;
        }
        if (geaendert && text.size() <= maxSize) {
            std::copy(text.begin(), text.end(), data);
            return text.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data1, std::size_t size1,
                                                 const std::uint8_t* data2, std::size_t size2,
                                                 std::uint8_t* out, std::size_t maxOutSize,
                                                 unsigned int seed) {
    Zufall zufall(seed);
    std::string text(reinterpret_cast<const char*>(data1), size1);
    const std::string spender(reinterpret_cast<const char*>(data2), size2);
    if (!kreuzeFelder(text, spender, zufall)) {
        text.assign(reinterpret_cast<const char*>(data1), std::min(size1, maxOutSize));
    }
    if (text.size() > maxOutSize) {
        text.resize(maxOutSize);
    }
    std::copy(text.begin(), text.end(), out);
    return text.size();
}
