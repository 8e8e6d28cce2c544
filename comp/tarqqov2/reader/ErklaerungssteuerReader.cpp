#include "comp/tarqqov2/reader/ErklaerungssteuerReader.h"

#include <climits>
#include <memory>
#include <new>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include "comp/tarqqov2/daten/QOVNutzdatenListe.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "comp/tarqqov2/reader/ErklEdsHandler.h"
#include "comp/tarqqov2/reader/ErklNdsHandler.h"
#include "comp/tarqqov2/reader/ReaderException.h"
#include "hostiface/Ergebniscodes.h"
#include "hostiface/HostFactories.h"
#include "hostiface/IProgress.h"
#include "util/xml/ParseSpeicher.h"
#include "util/xml/SaxSafety.h"
#include "util/xml/Transcoding.h"

XERCES_CPP_NAMESPACE_USE

namespace tarq::qov2 {

using tarq::plugin2::iface::IProgress;

namespace {

constexpr int TRACE = 2;
constexpr int FEHLER = 4;
const char* const READ_ERKL_XML_DATEN = "tarq::qov2::ErklaerungssteuerReader::readErklXmlDaten";

std::unique_ptr<IProgress> createProgress(tarq::plugin2::iface::HostContext* hostContext) {
    using namespace tarq::plugin2::iface;
    const ProgressFactoryFunc factory = hostFactory<FACTORY_PROGRESS>();
    return factory == nullptr ? nullptr : factory(hostContext);
}

// The parser's message through a transcoder made only then: a read that succeeds needs none.
std::string meldungstext(const XMLCh* meldung) {
    const tarq::util::xml::SharedTranscoder transcoder(false);
    return tarq::util::xml::transcodeToString(meldung, transcoder, tarq::util::xml::Replace);
}

std::uint32_t low32(std::uint64_t offset) {
    return static_cast<std::uint32_t>(offset);
}

} // namespace

void ErklaerungssteuerReader::log(int level, const std::string& text) const {
    if (logger_ != nullptr) {
        logger_->log(level, text);
    }
}

int ErklaerungssteuerReader::readEds(tarq::plugin2::iface::IProcessingRequest& request,
                                     const vindelrules_39_0::IMetaDatenartVZApp& meta) {
    return read(request, meta, false, "tarq::qov2::ErklaerungssteuerReader::readEds");
}

int ErklaerungssteuerReader::readNds(tarq::plugin2::iface::IProcessingRequest& request,
                                     const vindelrules_39_0::IMetaDatenartVZApp& meta) {
    return read(request, meta, true, "tarq::qov2::ErklaerungssteuerReader::readNds");
}

int ErklaerungssteuerReader::read(tarq::plugin2::iface::IProcessingRequest& request,
                                  const vindelrules_39_0::IMetaDatenartVZApp& meta, bool nds,
                                  const char* traceName) {
    const TraceScope trace(logger_, TRACE, traceName);
    auto daten = std::make_unique<QOVErklDaten>();
    const std::string& text = request.getXml();
    const int code = readErklXmlDaten(*daten, nds, text, meta);
    if (code != Ergebniscode::OK) {
        return code;
    }
    auto liste = std::make_unique<QOVNutzdatenListe>();
    liste->add(std::move(daten));
    request.setNutzdaten(std::move(liste));
    // A range whose end was not recorded after its begin (no DatenTeil end tag behind the
    // Nutzdatenblock) is handed over empty rather than with a negative length.
    const std::uint32_t begin = low32(nutzdatenBegin_);
    const std::uint32_t end = low32(nutzdatenEnd_);
    const tarq::plugin2::iface::NutzdatenBereich bereich{text.data() + begin,
                                                         end > begin ? static_cast<int>(end - begin) : 0};
    request.setNutzdatenBereich(bereich);
    return code;
}

int ErklaerungssteuerReader::readErklXmlDaten(QOVErklDaten& daten, bool nds, const std::string& text,
                                              const vindelrules_39_0::IMetaDatenartVZApp& meta) {
    const TraceScope trace(logger_, TRACE, READ_ERKL_XML_DATEN);
    // Offsets and the progress total are ints toward the host.
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        log(FEHLER, "XML Reader: Die Erklaerung ist groesser als 2 GB");
        return Ergebniscode::LESEFEHLER;
    }
    const int laenge = static_cast<int>(text.size());
    const std::unique_ptr<IProgress> progress = createProgress(hostContext_);
    if (progress != nullptr) {
        progress->report(tarq::plugin2::iface::PHASE_READING, 0, laenge);
    }

    // Before the reader, which works in its memory and must be gone before it.
    tarq::util::xml::ParseSpeicher::Leihe speicher;
    const std::unique_ptr<SAX2XMLReader> parser =
        tarq::util::xml::createDeclarationReader(speicher.speicher());
    std::unique_ptr<ErklHandler> handler;
    if (nds) {
        handler = std::make_unique<ErklNdsHandler>(&daten, laenge, progress.get(), parser.get());
    } else {
        handler = std::make_unique<ErklEdsHandler>(&daten, laenge, progress.get(), parser.get());
    }
    handler->setMeta(&meta);
    handler->setLogger(logger_);
    handler->setText(text);

    parser->setContentHandler(handler.get());
    parser->setErrorHandler(handler.get());
    // Only to refuse a document type declaration (see ErklHandler::startDTD).
    parser->setLexicalHandler(handler.get());

    MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "EDS (in memory)",
                             false, &speicher.speicher());
    // The parser reads the request's text where it is: it outlives the parse.
    source.setCopyBufToStream(false);
    try {
        try {
            // A parse that ends normally has stored every field at the end of the document.
            parser->parse(source);
        } catch (const ReaderException&) {
            throw;
        } catch (const OutOfMemoryException&) {
            throw;
        } catch (...) {
            // The handler stores fields in batches: one read before the parser's own fault may
            // have a fault of its own, which came first in the text and is the one reported.
            handler->speichereFelder();
            throw;
        }
    } catch (const ReaderException& e) {
        log(FEHLER, "XML Reader: " + e.message);
        return e.code;
    } catch (const OutOfMemoryException&) {
        log(FEHLER, std::string(READ_ERKL_XML_DATEN) + ": Nicht genuegend Arbeitsspeicher ");
        throw std::bad_alloc();
    } catch (const XMLException& e) {
        // For instance an encoding the parser does not know.
        log(FEHLER, "XML Reader: " + meldungstext(e.getMessage()));
        return Ergebniscode::LESEFEHLER;
    } catch (const SAXException& e) {
        // A refusal of the safety switches.
        log(FEHLER, "XML Reader: " + meldungstext(e.getMessage()));
        return Ergebniscode::LESEFEHLER;
    } catch (const std::exception& e) {
        log(FEHLER, std::string("XML Reader: ") + e.what());
        return Ergebniscode::LESEFEHLER;
    } catch (...) {
        log(FEHLER, std::string("Exception in ") + READ_ERKL_XML_DATEN);
        throw;
    }
    nutzdatenBegin_ = handler->getNutzdatenBegin();
    nutzdatenEnd_ = handler->getNutzdatenEnd();
    if (progress != nullptr) {
        progress->report(tarq::plugin2::iface::PHASE_READING, laenge, laenge);
    }
    return Ergebniscode::OK;
}

} // namespace tarq::qov2
