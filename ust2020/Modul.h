#pragma once

#include "hostiface/PluginExports.h"

#include <stdexcept>
#include <string>

namespace tarq::ust2020 {

// The module loaded with dlopen and its six exports resolved by name. std::runtime_error with
// the loader's message when the file cannot be loaded or lacks an export. Unloaded with the
// object; every service must have been deleted before.
class Modul {
public:
    explicit Modul(const std::string& pfad);
    ~Modul();
    Modul(const Modul&) = delete;
    Modul& operator=(const Modul&) = delete;

    // An export by name, null when the module lacks it.
    void* symbol(const std::string& name) const;

    plugin2::iface::PluginInitializeFunc initialize = nullptr;
    plugin2::iface::DataProcessingServiceFunc dataProcessing = nullptr;
    plugin2::iface::ProcessingInformationServiceFunc processingInformation = nullptr;
    plugin2::iface::SchemaResolverServiceFunc schemaResolver = nullptr;
    plugin2::iface::SelectListServiceFunc selectList = nullptr;
    plugin2::iface::GetTypesFunc getTypes = nullptr;

private:
    void* handle = nullptr;
};

// The module to load: the given path, else $UST2020_MODULE, else libtarq_ust2020.so in the
// folder of the running program.
std::string modulPfad(const std::string& angegeben);

} // namespace tarq::ust2020
