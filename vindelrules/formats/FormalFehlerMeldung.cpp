/*
 * Turns a formal error into a message text and a recorded finding. A caller fetches a text by
 * number, fills its placeholders from the check context and passes it to one of the two report
 * functions; the context variant fills "<fieldName>" itself and then calls the plain one, while
 * "$Feld$" and "$Feld.Wert$" are left to the caller. The number answered depends on the key alone.
 */
#include "vindelrules/formats/FormalFehlerMeldung.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/messages/FormalerFehlertext.h"
#include "vindelrules/messages/IFormaleFehlerConstants.h"

#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// Both placeholders begin with "$Feld", which the early exit of ersetzeFeldPlatzhalter relies on.
constexpr std::string_view FELD_WERT = "$Feld.Wert$";
constexpr std::string_view FELD = "$Feld$";

// A test identification number is the one finding that does not stop a run.
int antwortFuer(std::string_view key) {
    return key == IFormaleFehlerConstants::testIDNummer ? 2 : 1;
}

} // namespace

std::string formalFehlerText(int id, bool pilkTexte) {
    return formalerFehlertext(id, pilkTexte);
}

std::string formalFehlerTextFuerTyp(std::string_view name, int id, bool pilkTexte) {
    return vordefinierterFehlertext(name, id, pilkTexte);
}

std::string feldnameText(const FormatPruefKontext& kontext) {
    if (kontext.identifier == nullptr)
        return std::string();
    if (kontext.daten == nullptr)
        return kontext.identifier->getName();
    return kontext.daten->getPfadName(*kontext.identifier);
}

std::string ersetzeFeldname(const std::string& text, const FormatPruefKontext& kontext) {
    if (text.find("<fieldName>") == std::string::npos)
        return text;
    return replaceAllCopy(text, "<fieldName>", feldnameText(kontext));
}

// One pass over the text, so that a value holding "$Feld$" is taken as it
// stands and not expanded in turn.
std::string ersetzeFeldPlatzhalter(const std::string& text, const FormatPruefKontext& kontext) {
    if (text.find("$Feld") == std::string::npos)
        return text;
    const std::string feld = "$" + feldnameText(kontext) + "$";
    const std::string_view rest(text);
    std::string ergebnis;
    std::size_t start = 0;
    // start marks the first character not yet copied, pos the next dollar sign. With the name
    // "Alter" and the value "5", "$Feld$: $Feld.Wert$" becomes "$Alter$: 5".
    for (std::size_t pos = rest.find('$'); pos != std::string_view::npos; pos = rest.find('$', pos)) {
        if (rest.substr(pos).starts_with(FELD_WERT)) {
            ergebnis.append(rest.substr(start, pos - start));
            ergebnis += kontext.wert;
            pos += FELD_WERT.size();
            start = pos;
        } else if (rest.substr(pos).starts_with(FELD)) {
            ergebnis.append(rest.substr(start, pos - start));
            ergebnis += feld;
            pos += FELD.size();
            start = pos;
        } else {
            // An unrelated dollar sign stays in the uncopied stretch. Moving on by one character
            // only lets "$$Feld$" still match at its second dollar sign.
            ++pos;
        }
    }
    // start is at most the text's length, where substr gives an empty view, so a text ending in a
    // placeholder needs no special case.
    ergebnis.append(rest.substr(start));
    return ergebnis;
}

int meldeFormalFehler(IErgebnis* ergebnis, std::string_view key, const IIdentifier& identifier,
                      const std::string& text, bool keineMeldung) {
    if (!keineMeldung) {
        // The sink is needed only for recording, so a quiet check may run without one.
        if (ergebnis == nullptr)
            throw std::invalid_argument("Formaler Fehler '" + std::string(key) + "' ohne Ergebnis gemeldet");
        const IdentifierMenge referenzen{&identifier};
        ergebnis->addFehler(std::string(IFormaleFehlerConstants::formalePruefung), std::string(key),
                            identifier, text, KATEGORIE_WERT_FEHLER, referenzen, IdentifierMenge(),
                            IdentifierMenge());
    }
    return antwortFuer(key);
}

int meldeFormalFehlerImKontext(std::string_view key, const std::string& text,
                               const FormatPruefKontext& kontext) {
    // Has to come before the dereference below; a quiet check without an occurrence still gets its
    // answer.
    if (kontext.identifier == nullptr) {
        if (kontext.keineMeldung)
            return antwortFuer(key);
        throw std::invalid_argument("Formaler Fehler '" + std::string(key) + "' ohne Feld gemeldet");
    }
    return meldeFormalFehler(kontext.ergebnis, key, *kontext.identifier, ersetzeFeldname(text, kontext),
                             kontext.keineMeldung);
}

} // namespace vindelrules_39_0
