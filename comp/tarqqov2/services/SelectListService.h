#pragma once

#include "comp/tarqqov2/service/BasePluginService.h"
#include "hostiface/ISelectListService.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/IVRValidator.h"

#include <string>

namespace tarq::qov2 {

// The suggested values of the fields whose type is an open enumeration
// ("NichtAbgeschlosseneEnumeration"), as the document of AuswahlListenWriter, from the module
// metadata of the validator.
class SelectListService : public BasePluginService<plugin2::iface::ISelectListService> {
public:
    static constexpr const char* OFFENE_ENUMERATION = "NichtAbgeschlosseneEnumeration";

    // The validator is process-wide and not owned; its metadata is fetched here (which builds it
    // on first use). The service owns the context.
    SelectListService(vindelrules_39_0::IVRValidator* validator, plugin2::iface::HostContext* context);

    // One field by its id (as the metadata's "MetaFeld" knows it), or every field of the module
    // for an empty id. Appends the document to xml and answers Ergebniscode::OK when there is at least
    // one list; answers Ergebniscode::KEINE_AUSWAHLLISTEN and leaves xml unchanged when there is none;
    // answers Ergebniscode::INTERNER_FEHLER for a field without a name in the walk over all fields,
    // after appending the lists gathered before it.
    int getSelectList(const std::string& feldkennung, std::string& xml) override;

private:
    const vindelrules_39_0::IMetaDatenartVZApp* meta;
};

} // namespace tarq::qov2
