/*
 * Hands the stored value through unchanged, both as printed text and, when the caller passes
 * kzWert, as Kennzahl value.
 */
#include "comp/tarqqov2/print/formatierer/DefaultFormatter.h"

#include "hostprint/DataField.h"

namespace tarq::print2::businesslogic::formatter {

std::string DefaultFormatter::format(const FieldContext& context, std::string* kzWert) const {
    const std::string& wert = context.field->getValue();
    if (kzWert != nullptr) {
        *kzWert = wert;
    }
    return wert;
}

} // namespace tarq::print2::businesslogic::formatter
