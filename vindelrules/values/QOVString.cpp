/*
 * Builds text values and joins them together with their empty and not-evaluable flags.
 */
#include "vindelrules/values/QOVString.h"

#include <utility>

namespace vindelrules_39_0 {

const QOVString QOVString::LEER{std::string(), true, false};
const QOVString QOVString::NICHT_AUSWERTBAR{std::string(), false, true};

QOVString::QOVString(std::string wert, bool leer, bool nichtAuswertbar)
    : wert(std::move(wert)), leer(leer), nichtAuswertbar(nichtAuswertbar) {}

QOVString::~QOVString() = default;

QOVString QOVString::operator+(const QOVString& b) const {
    // The flags come from the operands' flags, not from the joined text: two texts without
    // characters that are not marked leer give an unmarked result.
    return QOVString(wert + b.wert, leer && b.leer, nichtAuswertbar || b.nichtAuswertbar);
}

QOVString QOVString::operator+(std::string_view text) const {
    std::string verbunden = wert;
    verbunden.append(text);
    return QOVString(std::move(verbunden), leer && text.empty(), nichtAuswertbar);
}

} // namespace vindelrules_39_0
