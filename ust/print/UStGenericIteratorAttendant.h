#pragma once

#include "comp/tarqqov2/print/attendants/ErklIteratorAttendant.h"

namespace tarq::ust {

// The VAT print's main attendant: the declaration attendant that also counts (scope 1) the
// printed fields with a Kennzahl, for the condition on the first of them. The count runs over
// the whole print of a block.
class UStGenericIteratorAttendant : public print2::ErklIteratorAttendant {
public:
    void beginFeld(print2::FormatState* state, print2::FormatTemplateInstanceAbstract* instance,
                   print2::DataField* field) override;
};

} // namespace tarq::ust
