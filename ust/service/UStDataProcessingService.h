#pragma once

#include "comp/tarqqov2/service/BasePluginService.h"
#include "comp/tarqqov2/service/DruckvorlageInfo.h"
#include "hostiface/IVindelDataProcessingService.h"
#include "vindelrules/interfaces/IVRValidator.h"

namespace tarq::ust {

class UStSchrittVorrat;

// The service through which the host reads, checks, writes and prints a VAT declaration. It
// keeps nothing between calls besides what it was built with; each operation leaves its results
// in the request or in the caller's texts. Given a store of step trees of its validator, process
// runs a tree from there; without one it builds the tree for each call.
class UStDataProcessingService
    : public qov2::BasePluginService<plugin2::iface::IVindelDataProcessingService> {
public:
    // validator, template, template record and store are process-wide and not owned; the service
    // owns the context.
    UStDataProcessingService(vindelrules_39_0::IVRValidator* validator,
                             const unsigned char* druckvorlageDaten, int druckvorlageLaenge,
                             const qov2::DruckvorlageInfo* druckvorlageInfo,
                             plugin2::iface::HostContext* context, UStSchrittVorrat* schrittVorrat = nullptr);

    int readEds(plugin2::iface::IProcessingRequest& request, int reserved) override;
    int readNds(plugin2::iface::IProcessingRequest& request, int reserved) override;
    int writeNds(plugin2::iface::IProcessingRequest& request, int reserved1, int reserved2) override;
    int process(plugin2::iface::IProcessingRequest& request, plugin2::iface::IDefdaten& defdaten,
                plugin2::iface::IFehlertextLookup& fehlertexte, std::string& ergebnisXml,
                std::string& freitext) override;
    int print(plugin2::iface::IProcessingRequest& request, plugin2::iface::IDefdaten& defdaten,
              plugin2::iface::IPdfErstellung& pdfErstellung) override;

    vindelrules_39_0::IVRValidator* getValidator() const { return validator; }
    const unsigned char* getDruckvorlageDaten() const { return druckvorlageDaten; }
    int getDruckvorlageLaenge() const { return druckvorlageLaenge; }
    const qov2::DruckvorlageInfo* getDruckvorlageInfo() const { return druckvorlageInfo; }

private:
    vindelrules_39_0::IVRValidator* validator;
    const unsigned char* druckvorlageDaten;
    int druckvorlageLaenge;
    const qov2::DruckvorlageInfo* druckvorlageInfo;
    UStSchrittVorrat* schrittVorrat;
};

} // namespace tarq::ust
