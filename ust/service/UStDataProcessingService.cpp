#include "ust/service/UStDataProcessingService.h"

#include "comp/tarqqov2/logging/HostLogger.h"
#include "comp/tarqqov2/reader/ErklaerungssteuerReader.h"
#include "comp/tarqqov2/service/Ergebniscodes.h"
#include "comp/tarqqov2/writer/ErklSteuerWriter.h"
#include "hostiface/IProcessingRequest.h"
#include "hostiface/ISteuerfall.h"

namespace tarq::ust {

namespace iface = plugin2::iface;

UStDataProcessingService::UStDataProcessingService(vindelrules_39_0::IVRValidator* validator_,
                                                   const unsigned char* druckvorlageDaten_,
                                                   int druckvorlageLaenge_,
                                                   const qov2::DruckvorlageInfo* druckvorlageInfo_,
                                                   iface::HostContext* context)
    : BasePluginService(context), validator(validator_), druckvorlageDaten(druckvorlageDaten_),
      druckvorlageLaenge(druckvorlageLaenge_), druckvorlageInfo(druckvorlageInfo_) {}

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

// The step chain plugs in here: UStProcessingSteps(validator, procedure) runs with a
// ProcessingContext(getHostContext(), defdaten, fehlertexte) over the Bearbeitungsergebnis read
// from ergebnisXml, which is written anew on a continue code. Without the chain the result
// document stays as it came in and the code says that nothing was checked.
int UStDataProcessingService::process(iface::IProcessingRequest& request, iface::IDefdaten&,
                                      iface::IFehlertextLookup&, std::string&, std::string& freitext) {
    const std::string& verfahren = request.getSteuerfall()->getDatenart();
    qov2::logZeile(4, "Verarbeitung von '", verfahren,
                   "' nicht möglich: die Verarbeitungsschritte sind nicht eingebaut.");
    freitext.clear();
    return qov2::ERGEBNIS_INTERNER_FEHLER;
}

// The print operation plugs in here with the template data, its length and the template record
// of this service. Without a block list there is nothing to print.
int UStDataProcessingService::print(iface::IProcessingRequest&, iface::IDefdaten&, iface::IPdfErstellung&) {
    qov2::logZeile(4, "Druck nicht möglich: die Druckaufbereitung ist nicht eingebaut.");
    return qov2::ERGEBNIS_ALLGEMEINER_FEHLER;
}

} // namespace tarq::ust
