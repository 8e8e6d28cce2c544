/*
 * Gives QOVDate's virtual destructor its one out-of-line definition.
 */
#include "vindelrules/values/QOVDate.h"

namespace vindelrules_39_0 {

QOVDate::~QOVDate() = default;

} // namespace vindelrules_39_0
