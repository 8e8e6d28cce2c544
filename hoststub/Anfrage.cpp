/*
 * Records what a plug-in reports about itself and builds requests from a text and its case data.
 * Versions and services are only stored, and both calls report success. A request takes text
 * already in memory or, through ausDatei, the content of a file that leseDatei reads whole.
 */
#include "hoststub/StandIn.h"

#include "util/PlatformFiles.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tarq::hoststub {

bool PluginRegistry::setPluginVersions(const std::string& productVersion, const std::string& fileVersion,
                                       const std::string& libraryVersion) {
    versionen = {productVersion, fileVersion, libraryVersion};
    return true;
}

bool PluginRegistry::registerService(int serviceType, const std::string& exportName,
                                     const std::string& pluginName, const iface::PluginInfo& info) {
    // Entries are appended in call order, and registering the same service twice keeps both.
    registrierungen.push_back({serviceType, exportName, pluginName, info});
    return true;
}

ProcessingRequest::ProcessingRequest(std::string text, SteuerfallDaten daten)
    : xml(std::move(text)), steuerfall(std::move(daten)) {}

std::string ProcessingRequest::leseDatei(const std::string& pfad) {
    // A directory would open as a stream; only a regular file is a declaration.
    if (util::platform::queryFileAttributes(pfad).kind != util::platform::FileAttributes::Kind::File) {
        throw std::runtime_error("cannot read " + pfad + ": no such file");
    }
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    if (datei) {
        inhalt << datei.rdbuf();
    }
    // An empty file passes and gives an empty text: copying nothing marks only inhalt as failed,
    // and this test looks at datei.
    if (!datei || datei.bad()) {
        throw std::runtime_error("cannot read " + pfad);
    }
    return inhalt.str();
}

std::unique_ptr<ProcessingRequest> ProcessingRequest::ausDatei(const std::string& pfad,
                                                               SteuerfallDaten daten) {
    return std::make_unique<ProcessingRequest>(leseDatei(pfad), std::move(daten));
}

} // namespace tarq::hoststub
