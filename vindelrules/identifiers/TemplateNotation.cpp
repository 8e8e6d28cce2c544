/*
 * Turns a template text into an RtIdentifierTemplate by cutting it from the right: first the
 * semantic part behind "#", then the attribute behind "->", and what remains is split at "@" into
 * a name and index ranges. A semantic part that is itself a template goes through the same parser
 * again.
 */
#include "vindelrules/identifiers/TemplateNotation.h"

#include "vindelrules/common/GanzzahlText.h"
#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/identifiers/SemanticIndexTemplate.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <stdexcept>
#include <vector>

namespace vindelrules_39_0 {

namespace {

IndexBereich leseIndexToken(const std::string& token) {
    // The reserved texts must be compared before the split, since one such as "-2" would otherwise
    // be cut at its minus sign.
    if (token == "e")
        return {ReservierterIndex::AKTUELL, ReservierterIndex::AKTUELL};
    if (token == ReservierterIndex::KEIN_USB_TEXT)
        return {ReservierterIndex::KEIN_USB, ReservierterIndex::KEIN_USB};
    if (token == ReservierterIndex::SEMANTISCH_TEXT)
        return {ReservierterIndex::SEMANTISCH, ReservierterIndex::SEMANTISCH};
    if (token == ReservierterIndex::SEMANTISCH_ITERIEREN_TEXT)
        return {ReservierterIndex::SEMANTISCH_ITERIEREN, ReservierterIndex::SEMANTISCH_ITERIEREN};
    // "1-99" gives 1 and 99; "5" has one part, which serves as both bounds.
    std::vector<std::string> teile;
    splitByChar(token, '-', teile);
    return {leseGanzzahl(teile.front()), leseGanzzahl(teile.back())};
}

} // namespace

RtIdentifierTemplate parseTemplate(const std::string& text) {
    std::string rest = text;
    SemanticIndexTemplate semantik;
    // Cutting at the first "#" leaves later ones to the nested template, and keeps its "@" and
    // "->" out of the outer searches.
    const std::size_t raute = rest.find('#');
    if (raute != std::string::npos) {
        const std::string semantikText = rest.substr(raute + 1);
        rest.erase(raute);
        // Tested first because front() needs a non-empty text.
        if (semantikText.empty())
            semantik = SemanticIndexTemplate::ausText(std::string());
        else if (semantikText.front() == '"')
            semantik = SemanticIndexTemplate::ausText(stripOuter(semantikText));
        else
            semantik = SemanticIndexTemplate::ausTemplate(parseTemplate(semantikText));
    }

    std::string attribut;
    const std::size_t pfeil = rest.find("->");
    if (pfeil != std::string::npos) {
        attribut = rest.substr(pfeil + 2);
        rest.erase(pfeil);
    }

    std::vector<std::string> teile;
    splitByChar(trim(rest, " "), '@', teile);
    if (teile.size() < 2)
        throw std::invalid_argument("Template ohne Index: '" + text + "'");
    // For "3001401@-2@e@1-99" this collects the ranges of "e" and "1-99".
    std::vector<IndexBereich> weitere;
    for (std::size_t i = 2; i < teile.size(); ++i)
        weitere.push_back(leseIndexToken(teile[i]));
    return RtIdentifierTemplate(teile[0], leseIndexToken(teile[1]), std::move(weitere), semantik, false,
                                attribut, nullptr);
}

} // namespace vindelrules_39_0
