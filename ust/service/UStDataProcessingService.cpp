#include "ust/service/UStDataProcessingService.h"

#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "comp/tarqqov2/ergebnis/BearbeitungsergebnisXml.h"
#include "comp/tarqqov2/ergebnis/ProcessingContext.h"
#include "comp/tarqqov2/ergebnis/ResultCodes.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "comp/tarqqov2/print/PrintUtils.h"
#include "comp/tarqqov2/reader/ErklaerungssteuerReader.h"
#include "comp/tarqqov2/writer/ErklSteuerWriter.h"
#include "hostiface/Ergebniscodes.h"
#include "hostiface/IProcessingRequest.h"
#include "hostiface/ISteuerfall.h"
#include "hostprint/ObjectFactory.h"
#include "ust/print/registrierung/DruckklassenRegistrierung.h"
#include "ust/steps/UStProcessingSteps.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace tarq::ust {

namespace iface = plugin2::iface;

UStDataProcessingService::UStDataProcessingService(vindelrules_39_0::IVRValidator* validator_,
                                                   const unsigned char* druckvorlageDaten_,
                                                   int druckvorlageLaenge_,
                                                   const qov2::DruckvorlageInfo* druckvorlageInfo_,
                                                   iface::HostContext* context,
                                                   UStSchrittVorrat* schrittVorrat_)
    : BasePluginService(context), validator(validator_), druckvorlageDaten(druckvorlageDaten_),
      druckvorlageLaenge(druckvorlageLaenge_), druckvorlageInfo(druckvorlageInfo_),
      schrittVorrat(schrittVorrat_ != nullptr && &schrittVorrat_->getValidator() == validator_
                        ? schrittVorrat_
                        : nullptr) {}

// Each read creates one reader on the stack over the service's host context (progress) and the
// host logger; on success the reader has handed the block list and the Nutzdaten range to the
// request.
int UStDataProcessingService::readEds(iface::IProcessingRequest& request, int) {
    qov2::ErklaerungssteuerReader reader(getHostContext(), qov2::getLogger());
    return reader.readEds(request, validator->getMeta());
}

int UStDataProcessingService::readNds(iface::IProcessingRequest& request, int) {
    qov2::ErklaerungssteuerReader reader(getHostContext(), qov2::getLogger());
    return reader.readNds(request, validator->getMeta());
}

// The Vorsatz has an element of its own in the NDS text, so its form is no Vordruck there.
int UStDataProcessingService::writeNds(iface::IProcessingRequest& request, int, int) {
    const qov2::VordruckNamen ohneVorsatz{{"Vorsatzdat", ""}};
    return qov2::writeNdsXml(getHostContext(), &request, &validator->getMeta(), ohneVorsatz);
}

namespace {

// A buffer of this size or more is given back after the document, not kept for the next one.
constexpr std::size_t PUFFER_HOECHSTENS = 1 << 20;

// The result document is written into a buffer of the thread, kept from job to job so that the
// document's storage is not allocated anew each time, and then handed to the caller's text,
// which keeps its content when writing fails. A caller's text with room for the document trades
// its storage with the buffer instead of taking a copy; the buffer is cleared before each use.
void schreibeErgebnisXml(iface::HostContext* hostContext, const iface::ISteuerfall& steuerfall,
                         const qov2::Bearbeitungsergebnis& ergebnis, std::string& ergebnisXml) {
    thread_local std::string puffer;
    qov2::writeBearbeitungsergebnis(hostContext, steuerfall, ergebnis, puffer);
    if (ergebnisXml.capacity() >= puffer.size()) {
        ergebnisXml.swap(puffer);
    } else {
        ergebnisXml.assign(puffer);
    }
    if (puffer.capacity() >= PUFFER_HOECHSTENS) {
        std::string().swap(puffer);
    }
}

} // namespace

// An unreadable incoming result document raises XmlError before the chain runs and leaves the
// caller's texts as they are. The document is written anew only when the chain ends with a
// continue code.
int UStDataProcessingService::process(iface::IProcessingRequest& request, iface::IDefdaten& defdaten,
                                      iface::IFehlertextLookup& fehlertexte, std::string& ergebnisXml,
                                      std::string& freitext) {
    const iface::ISteuerfall& steuerfall = *request.getSteuerfall();
    // A tree of the store goes back after the chain; a call that throws drops it.
    std::unique_ptr<UStProcessingSteps> schritte =
        schrittVorrat != nullptr ? schrittVorrat->nimm(steuerfall.getDatenart())
                                 : std::make_unique<UStProcessingSteps>(*validator, steuerfall.getDatenart());
    qov2::ProcessingContext context(getHostContext(), &defdaten, &fehlertexte);
    qov2::Bearbeitungsergebnis ergebnis = qov2::readBearbeitungsergebnis(ergebnisXml);
    const int code = schritte->process(&request, context, ergebnis);
    if (schrittVorrat != nullptr) {
        schrittVorrat->gibZurueck(std::move(schritte));
    }
    if (qov2::isContinueCode(code)) {
        schreibeErgebnisXml(getHostContext(), steuerfall, ergebnis, ergebnisXml);
    }
    freitext = ergebnis.getFreitext();
    return code;
}

// The template comes from the settings or is the embedded one inflated anew; the factory with
// the print classes serves every block of this call and goes with it.
int UStDataProcessingService::print(iface::IProcessingRequest& request, iface::IDefdaten& defdaten,
                                    iface::IPdfErstellung& pdfErstellung) {
    static const qov2::DruckvorlageInfo ohneVorlage{};
    std::string vorlage;
    qov2::PrintUtils::getPageDescription(getHostContext(), druckvorlageDaten, druckvorlageLaenge,
                                         druckvorlageInfo != nullptr ? *druckvorlageInfo : ohneVorlage,
                                         vorlage);
    print2::ObjectFactory factory;
    registriereDruckklassen(factory);
    return qov2::PrintUtils::createPdfs(getHostContext(), request, pdfErstellung, factory, &defdaten, vorlage,
                                        validator);
}

} // namespace tarq::ust
