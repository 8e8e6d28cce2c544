/*
 * Gives the number or its text, converting only when the kept form differs.
 */
#include "comp/tarqqov2/reader/FeldZahl.h"

#include "util/Convert.h"

namespace tarq::qov2 {

int FeldZahl::wert() const {
    return schlicht_ ? wert_ : tarq::util::toInt(text_);
}

std::string FeldZahl::text() const {
    return schlicht_ ? tarq::util::toString(wert_) : text_;
}

} // namespace tarq::qov2
