#pragma once

#include "comp/tarqqov2/print/attendants/BasicIteratorAttendant.h"

namespace tarq::print2 {

// The declaration attendant: remembers (scope 1) the Sachbereich of the last printed field, for
// the conditions that start a new Sachbereich.
class ErklIteratorAttendant : public BasicIteratorAttendant {
public:
    void endFeld(FormatState* state, FormatTemplateInstanceAbstract* instance, DataField* field) override;
};

} // namespace tarq::print2
