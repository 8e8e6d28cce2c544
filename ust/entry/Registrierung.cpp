/*
 * Connects the module to its host: it reports the versions, registers four services under their
 * export names and creates the service objects. initialisiere only announces the services, while
 * each erzeuge function makes a new object on every call. The validator and the record of the
 * print template are passed on by address, so they must outlive the services that use them.
 */
#include "ust/entry/Registrierung.h"

#include "comp/tarqqov2/print/vorlage/EingebetteteDruckvorlage.h"
#include "comp/tarqqov2/services/ProcessingInfoService.h"
#include "comp/tarqqov2/services/SelectListService.h"
#include "hostiface/PluginExports.h"
#include "ust/entry/PluginInfo.h"
#include "ust/entry/PluginKonstanten.h"
#include "ust/entry/VRValidatorZugang.h"
#include "ust/schema/SchemaResolverService.h"
#include "ust/service/UStDataProcessingService.h"
#include "util/Convert.h"
#include "util/Version.h"

namespace tarq::ust {

namespace iface = plugin2::iface;

bool initialisiere(iface::IPluginRegistry& registry) {
    registry.setPluginVersions(PRODUKT_VERSION, DATEI_VERSION, util::getTarqMajorVersion());
    iface::PluginInfo info = buildPluginInfo(getVRValidator());
    registry.registerService(iface::SERVICE_TYPE_SELECTLIST, EXPORT_SELECTLIST, PLUGIN_NAME, info);
    registry.registerService(iface::SERVICE_TYPE_PROCESSINGINFORMATION, EXPORT_PROCESSINGINFORMATION,
                             PLUGIN_NAME, info);
    registry.registerService(iface::SERVICE_TYPE_SCHEMARESOLVER, EXPORT_SCHEMA_RESOLVER, PLUGIN_NAME, info);
    // Set only after the other three registrations, so that the data processing service alone is
    // handed this entry; moved up, it would go out with the others too.
    info[KEY_DRUCKVORLAGE_INFORMATION] = qov2::getDruckvorlageInfo(druckvorlageInfo());
    registry.registerService(iface::SERVICE_TYPE_DATAPROCESSING, EXPORT_DATAPROCESSING, PLUGIN_NAME, info);
    return true;
}

// The service holds the embedded print template as the build compressed it: the stream with its
// marker, and their length together.
iface::IVindelDataProcessingService* erzeugeDataProcessingService(iface::HostContext* context) {
    // The caller receives a raw pointer from new, and nothing here keeps or deletes it.
    return new UStDataProcessingService(&getVRValidator(), qov2::getDruckvorlageDaten(),
                                        qov2::getDruckvorlageLaenge(), &druckvorlageInfo(), context,
                                        &getSchrittVorrat());
}

iface::IProcessingInfoService* erzeugeProcessingInfoService(iface::HostContext* context) {
    // The included list uses these two macros to make calls on the local variable, which must
    // therefore be named service; flags are stored as text.
    auto* service = new qov2::ProcessingInfoService(context);
#define VERARBEITUNG_TEXT(key, text) service->setProperty(key, text);
#define VERARBEITUNG_FLAG(key, flag) service->setProperty(key, util::toString(flag));
#include "ust/entry/Verarbeitungsinformationen.def"
    return service;
}

iface::ISchemaResolverService* erzeugeSchemaResolverService(iface::HostContext* context) {
    return new SchemaResolverService(context);
}

iface::ISelectListService* erzeugeSelectListService(iface::HostContext* context) {
    return new qov2::SelectListService(&getVRValidator(), context);
}

void ergaenzeTypen(std::vector<int>& typen) {
    // Appends without clearing, so types already in the vector stay.
    typen.push_back(iface::SERVICE_TYPE_DATAPROCESSING);
}

} // namespace tarq::ust
