/*
 * Takes a field reference text apart by splitting it at "[": the first piece is the name, the last
 * holds the indices, and with three or more pieces the second is the zusatz. "3001401[1,-1]" gives
 * the pieces "3001401" and "1,-1]", so the indices are 1 and -1 and zusatz keeps its default 1.
 */
#include "vindelrules/identifiers/FeldReferenz.h"

#include "vindelrules/common/GanzzahlText.h"
#include "vindelrules/common/RuntimeText.h"

#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// The bracket group's text without its closing "]".
std::string ohneSchluss(const std::string& teil) {
    return teil.empty() ? teil : teil.substr(0, teil.size() - 1);
}

} // namespace

FeldReferenz parseFeldReferenz(const std::string& text) {
    std::vector<std::string> teile;
    splitByChar(text, '[', teile);
    if (teile.size() < 2)
        throw std::invalid_argument("Feldreferenz ohne Indexangabe: '" + text + "'");
    FeldReferenz referenz;
    referenz.name = teile.front();
    const std::string liste = ohneSchluss(teile.back());
    // An empty group such as "x[]" leaves indizes empty and never reaches leseGanzzahl.
    if (!liste.empty()) {
        std::vector<std::string> indizes;
        splitByChar(liste, ',', indizes);
        for (const std::string& index : indizes)
            referenz.indizes.push_back(leseGanzzahl(index));
    }
    if (teile.size() > 2)
        referenz.zusatz = leseGanzzahl(ohneSchluss(teile[1]));
    return referenz;
}

} // namespace vindelrules_39_0
