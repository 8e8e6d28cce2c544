/*
 * Builds a finding from its nine texts.
 */
#include "comp/tarqqov2/ergebnis/RegelpruefungsEintrag.h"

#include <utility>

namespace tarq::qov2 {

// The arguments come by value and are moved into the fields, so temporaries are not copied. As all
// nine have the same type, the compiler accepts swapped arguments; callers must keep to the
// declared order.
RegelpruefungsEintrag::RegelpruefungsEintrag(std::string nutzdatenticket_, std::string feldidentifikator_,
                                             std::string mehrfachzeilenindex_, std::string lfdNrVordruck_,
                                             std::string untersachbereich_, std::string privateKennnummer_,
                                             std::string regelName_, std::string fachlicheFehlerId_,
                                             std::string text_)
    : nutzdatenticket(std::move(nutzdatenticket_)), feldidentifikator(std::move(feldidentifikator_)),
      mehrfachzeilenindex(std::move(mehrfachzeilenindex_)), lfdNrVordruck(std::move(lfdNrVordruck_)),
      untersachbereich(std::move(untersachbereich_)), privateKennnummer(std::move(privateKennnummer_)),
      regelName(std::move(regelName_)), fachlicheFehlerId(std::move(fachlicheFehlerId_)),
      text(std::move(text_)) {}

} // namespace tarq::qov2
