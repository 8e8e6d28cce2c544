#include "vindelrules/verifiers/IBANVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/common/PatternCache.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const IBANVerifier& IBANVerifier::getInstance() {
    static const IBANVerifier instanz;
    return instanz;
}

namespace {

struct IbanLand {
    std::string_view code;
    const char* muster;
};

// Sorted by code, searched by halving.
constexpr IbanLand ibanLaender[] = {
#define IBAN_LAND(code, muster) {code, muster},
#include "vindelrules/verifiers/IBANLaender.def"
#undef IBAN_LAND
};

const IbanLand* findeLand(std::string_view code) {
    const auto it = std::lower_bound(std::begin(ibanLaender), std::end(ibanLaender), code,
                                     [](const IbanLand& land, std::string_view c) { return land.code < c; });
    return it != std::end(ibanLaender) && it->code == code ? it : nullptr;
}

// ISO 7064 MOD 97-10 over the rearranged IBAN; letters count 10 to 35 in either
// case. The remainder is carried through chunks of at most seven digits, so
// every intermediate number fits in 32 bits.
bool pruefzifferStimmt(const std::string& iban) {
    const std::string umgestellt = iban.substr(4) + iban.substr(0, 4);
    std::string ziffern;
    for (char c : umgestellt) {
        if (c >= '0' && c <= '9') {
            ziffern += c;
        } else if (c >= 'A' && c <= 'Z') {
            ziffern += std::to_string(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'z') {
            ziffern += std::to_string(c - 'a' + 10);
        } else {
            return false;
        }
    }
    int32_t rest = 0;
    for (std::size_t pos = 0; pos < ziffern.size(); pos += 7) {
        rest = static_cast<int32_t>(std::stol(std::to_string(rest) + ziffern.substr(pos, 7)) % 97);
    }
    return rest == 1;
}

} // namespace

int IBANVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    // Country code, two check digits and the basic bank account number.
    static const Pattern aufbau("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}", 0);
    PatternMatcher matcher(aufbau, wert);
    if (!matcher.fullMatch()) {
        return Ids::IBAN_FORMAT_UNGUELTIG;
    }
    const IbanLand* land = findeLand(matcher.group(1));
    if (land == nullptr) {
        return Ids::IBAN_LAND_UNGUELTIG;
    }
    // Each national layout is compiled once per process (the table names a bounded set).
    if (!PatternCache::get(land->muster)->fullMatch(wert)) {
        return Ids::IBAN_LAENDERFORMAT_UNGUELTIG;
    }
    // A German account number of zeros does not exist.
    if (land->code == "DE" && wert.compare(12, 10, "0000000000") == 0) {
        return Ids::IBAN_LAENDERFORMAT_UNGUELTIG;
    }
    if (!pruefzifferStimmt(wert)) {
        return Ids::IBAN_PRUEFZIFFER_FALSCH;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace vindelrules_39_0
