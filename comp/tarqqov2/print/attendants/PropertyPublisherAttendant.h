#pragma once

#include <string>

#include "hostprint/IteratorAttendant.h"

namespace tarq::print2 {

// Publishes every property of the printed field's data item as a local variable (scope 2):
// under the host's property name (pass-through), or, with the component variable
// "exportModus" = "MAPPING", under the "feld." names the template reads.
class PropertyPublisherAttendant : public IteratorAttendant {
public:
    static constexpr int EXPORT_DURCHREICHEN = 1;
    static constexpr int EXPORT_MAPPING = 2;

    void beginDokument(FormatState* state, FormatTemplateInstanceAbstract* instance) override;
    void beginFeld(FormatState* state, FormatTemplateInstanceAbstract* instance, DataField* field) override;

    // The variable under which the property is published; false when it has none.
    virtual bool mapPropertyName(const std::string& propertyName, std::string& variableName) const;

    int getExportModus() const { return exportModus; }

private:
    int exportModus = EXPORT_DURCHREICHEN;
};

} // namespace tarq::print2
