/*
 * Checks a VAT identification number in stages and returns the id of the first stage that fails.
 * The general shape comes first, then the length, then the characters allowed for the prefix. Only
 * a value that passes these reaches the country check, which the register finds by prefix and
 * which gets the number without it.
 */
#include "vindelrules/verifiers/UStIdNrVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"
#include "vindelrules/verifiers/UstIdNrValidatorRegister.h"

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const UStIdNrVerifier& UStIdNrVerifier::getInstance() {
    static const UStIdNrVerifier instanz;
    return instanz;
}

int UStIdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern aufbau("[A-Z]{2}[a-zA-Z0-9\\+\\*]*", 0);
    static const Pattern ohneSonderzeichen("[A-Z]{2}[a-zA-Z0-9]*", 0);
    if (!PatternMatcher(aufbau, wert).fullMatch()) {
        return Ids::USTIDNR_FORMAT_UNGUELTIG;
    }
    // The full match guarantees two leading capital letters and ASCII characters only, so both
    // cuts are in range and size() counts characters.
    const std::string praefix = wert.substr(0, 2);
    const std::string nummer = wert.substr(2);
    // German numbers need exactly nine characters; other prefixes allow 5 to 12 here, and the
    // country check may be stricter.
    if (praefix == "DE") {
        if (nummer.size() != 9) {
            return Ids::USTIDNR_LAENGE_DE_UNGUELTIG;
        }
    } else if (nummer.size() < 5) {
        return Ids::USTIDNR_ZU_KURZ;
    } else if (nummer.size() > 12) {
        return Ids::USTIDNR_ZU_LANG;
    }
    // Only Dutch numbers may hold "+" and "*".
    if (praefix != "NL" && !PatternMatcher(ohneSonderzeichen, wert).fullMatch()) {
        // ATU1234+ passes the first pattern and the length test but ends here.
        return Ids::USTIDNR_UNGUELTIG;
    }
    const IUstIdNrValidator* validator = UstIdNrValidatorRegister::getInstance().getValidator(praefix);
    // A prefix without a registered check gives the same error as a failed check.
    if (validator == nullptr || !validator->validate(nummer)) {
        return Ids::USTIDNR_UNGUELTIG;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace vindelrules_39_0
