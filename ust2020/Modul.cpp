/*
 * Binds the module's exports to typed function pointers during construction, so a finished Modul
 * has all six set and its users need no null checks. The lookup helper goes through symbol() and
 * turns a null address into an exception, while symbol() leaves a missing name to its caller.
 * Choosing the path is a separate step that does not test whether the file exists.
 */
#include "ust2020/Modul.h"

#include "util/PlatformFiles.h"

#include <cstdlib>
#include <dlfcn.h>

namespace tarq::ust2020 {

namespace {

// The cast is unchecked: F must match the export's real signature, since dlsym yields only an
// address.
template <typename F> F export_(const Modul& modul, const char* name) {
    void* adresse = modul.symbol(name);
    if (adresse == nullptr) {
        throw std::runtime_error(std::string("the module lacks the export ") + name);
    }
    return reinterpret_cast<F>(adresse);
}

} // namespace

Modul::Modul(const std::string& pfad) {
    // RTLD_NOW makes unresolved functions fail here instead of at their first call.
    handle = ::dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* meldung = ::dlerror();
        throw std::runtime_error("cannot load the module " + pfad + ": " +
                                 (meldung ? meldung : "unknown error"));
    }
    // The destructor does not run when the constructor throws, so a missing export must close the
    // handle here.
    try {
        namespace iface = plugin2::iface;
        initialize = export_<iface::PluginInitializeFunc>(*this, iface::EXPORT_PLUGIN2_INITIALIZE);
        dataProcessing =
            export_<iface::DataProcessingServiceFunc>(*this, iface::EXPORT_DATAPROCESSING_SERVICE);
        processingInformation = export_<iface::ProcessingInformationServiceFunc>(
            *this, iface::EXPORT_PROCESSINGINFORMATION_SERVICE);
        schemaResolver =
            export_<iface::SchemaResolverServiceFunc>(*this, iface::EXPORT_SCHEMA_RESOLVER_SERVICE);
        selectList = export_<iface::SelectListServiceFunc>(*this, iface::EXPORT_SELECTLIST_SERVICE);
        getTypes = export_<iface::GetTypesFunc>(*this, iface::EXPORT_GET_TYPES);
    } catch (...) {
        ::dlclose(handle);
        throw;
    }
}

Modul::~Modul() {
    ::dlclose(handle);
}

void* Modul::symbol(const std::string& name) const {
    return ::dlsym(handle, name.c_str());
}

std::string modulPfad(const std::string& angegeben) {
    if (!angegeben.empty()) {
        return angegeben;
    }
    if (const char* umgebung = std::getenv("UST2020_MODULE"); umgebung != nullptr && *umgebung != '\0') {
        return umgebung;
    }
    const std::string programm = util::platform::executableFileName();
    const auto schraegstrich = programm.rfind('/');
    // "/opt/bin/ust2020" gives "/opt/bin"; a name without a slash gives the current directory.
    const std::string ordner = schraegstrich == std::string::npos ? "." : programm.substr(0, schraegstrich);
    return ordner + "/libtarq_ust2020.so";
}

} // namespace tarq::ust2020
