#pragma once

#include "vindelrules/interfaces/FormatPruefKontext.h"

#include <string>
#include <string_view>

namespace vindelrules_39_0 {

class IErgebnis;
class IIdentifier;

// How the field formats report a formal error: the message text comes from the
// formal error texts with its placeholders filled in, and the finding goes to
// the run's result sink under the rule name "formalePruefung", the error key as
// message id and category 1. Every replacement below replaces every
// occurrence, left to right, without re-scanning replaced text.

// The text of a formal error number, from the reworded lookup when pilkTexte
// is set, else from the default lookup.
std::string formalFehlerText(int id, bool pilkTexte);
// The text of a predefined-type error (formal error key, verifier error id).
std::string formalFehlerTextFuerTyp(std::string_view name, int id, bool pilkTexte);

// The path text of the context's occurrence as the run's data gives it
// (IDaten::getPfadName). Without data the occurrence's own name; without an
// occurrence the empty text.
std::string feldnameText(const FormatPruefKontext& kontext);

// Every "<fieldName>" replaced by feldnameText.
std::string ersetzeFeldname(const std::string& text, const FormatPruefKontext& kontext);

// Every "$Feld.Wert$" replaced by the context's value and every "$Feld$" by
// "$" + feldnameText + "$", in one pass: an inserted value is not scanned for
// placeholders again.
std::string ersetzeFeldPlatzhalter(const std::string& text, const FormatPruefKontext& kontext);

// Records the finding unless keineMeldung is set: addFehler("formalePruefung",
// key, identifier, text, 1, {&identifier}, {}, {}). Answers 2 for the key
// "testIDNummer" (a finding that does not stop the run), else 1, also when
// nothing was recorded. Throws std::invalid_argument when a finding is to be
// recorded and ergebnis is null.
int meldeFormalFehler(IErgebnis* ergebnis, std::string_view key, const IIdentifier& identifier,
                      const std::string& text, bool keineMeldung);

// meldeFormalFehler with the context's sink, occurrence and quiet flag and the
// text after ersetzeFeldname. Throws std::invalid_argument when a finding is
// to be recorded and the context has no sink or no occurrence.
int meldeFormalFehlerImKontext(std::string_view key, const std::string& text,
                               const FormatPruefKontext& kontext);

// Same as meldeFormalFehlerImKontext; the text and date formats call it by
// this name.
inline int meldeFormatFehler(std::string_view key, const std::string& text,
                             const FormatPruefKontext& kontext) {
    return meldeFormalFehlerImKontext(key, text, kontext);
}

} // namespace vindelrules_39_0
