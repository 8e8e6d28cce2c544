/*
 * Checks a bank identifier code in two steps, first its layout and then its country, and reports a
 * separate error id for each. The host data parameter is not used.
 */
#include "vindelrules/verifiers/BICVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const BICVerifier& BICVerifier::getInstance() {
    static const BICVerifier instanz;
    return instanz;
}

namespace {

// Sorted in byte order, searched by halving.
constexpr std::string_view bicLaender[] = {
#define BIC_LAND(code) code,
#include "vindelrules/verifiers/BICLaender.def"
#undef BIC_LAND
};

} // namespace

int BICVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    // Bank code, country, location and the optional branch.
    static const Pattern aufbau("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?", 0);
    // The match has to succeed before group 1, the country letters, is read.
    PatternMatcher matcher(aufbau, wert);
    if (!matcher.fullMatch()) {
        return Ids::BIC_FORMAT_UNGUELTIG;
    }
    const std::string land = matcher.group(1);
    // The search compares bytes, so letter case counts here although the pattern admits both
    // cases.
    if (!std::binary_search(std::begin(bicLaender), std::end(bicLaender), std::string_view(land))) {
        return Ids::BIC_LAND_UNGUELTIG;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace vindelrules_39_0
