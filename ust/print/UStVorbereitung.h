#pragma once

#include <string>
#include <vector>

#include "hostprint/FormatFixationExternalClass.h"

namespace tarq::ust {

// The VAT print's fixation class: the module's name and version for the footer, the document
// type of the print, the adviser's part of the signature block and the signature date; then the
// declaration fixation, which runs the base exports. The framework creates one per printed block.
class UStVorbereitung : public print2::FormatFixationExternalClass {
public:
    static const std::string PLUGIN_NAME;
    static const std::string PLUGIN_VERSION;

    void evaluate(print2::FormatState* state, std::vector<std::string> exportVariablen,
                  print2::SimplyTypedMap& klassenVariablen, print2::SimplyTypedMap& exportMap) override;
    void finalize(print2::FormatState* state) override;
};

} // namespace tarq::ust
