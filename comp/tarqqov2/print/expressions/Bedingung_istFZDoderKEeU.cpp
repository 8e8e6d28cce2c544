/*
 * Evaluates the document type and then the parameter; without the global variables the answer is
 * false, whether negated or not.
 */
#include "comp/tarqqov2/print/expressions/Bedingung_istFZDoderKEeU.h"

#include "hostprint/FormatState.h"
#include "util/Utf8.h"

namespace tarq::print2 {

bool Bedingung_istFZDoderKEeU::evaluate(FormatState* state, FormatTemplateInstanceAbstract*) {
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global)) {
        return false;
    }
    std::string negiert;
    const bool umkehren = getParameter("negiert", negiert) && util::toUpper(negiert) == util::toUpper("ja");
    // != works as an exclusive or: "KEeU" with "ja" is true != true, so false, while an absent
    // type with "ja" gives true.
    return hatDokumentTypFZDoderKEeU(*global) != umkehren;
}

} // namespace tarq::print2
