#include "ust/service/UStDataProcessingService.h"

#include "comp/tarqqov2/logging/HostLogger.h"
#include "comp/tarqqov2/service/Ergebniscodes.h"
#include "hostiface/IProcessingRequest.h"
#include "hostiface/ISteuerfall.h"

namespace tarq::ust {

namespace iface = plugin2::iface;

UStDataProcessingService::UStDataProcessingService(vindelrules_39_0::IVRValidator* validator_,
                                                   const unsigned char* druckvorlageDaten_, int druckvorlageLaenge_,
                                                   const qov2::DruckvorlageInfo* druckvorlageInfo_,
                                                   iface::HostContext* context)
    : BasePluginService(context), validator(validator_), druckvorlageDaten(druckvorlageDaten_),
      druckvorlageLaenge(druckvorlageLaenge_), druckvorlageInfo(druckvorlageInfo_) {}

// The declaration reader plugs in at readEds and readNds: an ErklaerungssteuerReader over
// getHostContext() reads the request with the metadata of validator->getMeta() and hands the
// block list and the Nutzdaten range to the request. Until it does, nothing is read and the
// request keeps no block list; the operations say so with the internal-error code instead of
// reporting an empty read as success.
int UStDataProcessingService::readEds(iface::IProcessingRequest&, int) {
    qov2::logZeile(4, "EDS-Daten können nicht gelesen werden: der Deklarationsleser ist nicht eingebaut.");
    return qov2::ERGEBNIS_INTERNER_FEHLER;
}

int UStDataProcessingService::readNds(iface::IProcessingRequest&, int) {
    qov2::logZeile(4, "NDS-Daten können nicht gelesen werden: der Deklarationsleser ist nicht eingebaut.");
    return qov2::ERGEBNIS_INTERNER_FEHLER;
}

// The NDS writer plugs in here with (getHostContext(), request, validator->getMeta(), the forms
// to leave out: "Vorsatzdat"). Without it there is no block to write, which is the writer's
// general failure.
int UStDataProcessingService::writeNds(iface::IProcessingRequest&, int, int) {
    qov2::logZeile(4, "NDS-Daten können nicht geschrieben werden: der NDS-Schreiber ist nicht eingebaut.");
    return qov2::ERGEBNIS_ALLGEMEINER_FEHLER;
}

// The step chain plugs in here: UStProcessingSteps(validator, procedure) runs with a
// ProcessingContext(getHostContext(), defdaten, fehlertexte) over the Bearbeitungsergebnis read
// from ergebnisXml, which is written anew on a continue code. Without the chain the result
// document stays as it came in and the code says that nothing was checked.
int UStDataProcessingService::process(iface::IProcessingRequest& request, iface::IDefdaten&,
                                      iface::IFehlertextLookup&, std::string&, std::string& freitext) {
    const std::string& verfahren = request.getSteuerfall()->getDatenart();
    qov2::logZeile(4, "Verarbeitung von '", verfahren, "' nicht möglich: die Verarbeitungsschritte sind nicht eingebaut.");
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
