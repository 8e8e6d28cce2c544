/*
 * Checks, converts and compares values of a predefined type by handing them to feldtyp and turning
 * its numeric findings into formal error keys and texts. In pruefe the verdict of feldtyp comes
 * first; a valid "EMail" value goes on to pruefeLaenge, and a finding is translated by fehlerKey
 * and reported through the context. pruefeText asks the same verifier without reporting and
 * without the length check. The members are set by the constructor, and the const methods only
 * read them.
 */
#include "vindelrules/formats/FormatDefinitionVordefiniert.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/common/RuntimeUtf8.h"
#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/formats/FormalFehlerMeldung.h"
#include "vindelrules/messages/IFormaleFehlerConstants.h"

#include <stdexcept>
#include <utility>

namespace vindelrules_39_0 {

namespace {

// Text numbers handed to formalFehlerText by pruefeLaenge.
constexpr int TEXT_ZU_KURZ = 46;
constexpr int TEXT_ZU_LANG = 47;

// The one type whose valid values are also held to the format's lengths.
const std::string EMAIL = "EMail";

// A context without a presentation counts as conversion switched off.
bool konvertiertSteuernummern(const FormatPruefKontext& kontext) {
    return kontext.darstellung != nullptr && kontext.darstellung->konvertiereSteuernummer();
}

// Reports with the context's sink, occurrence and quiet flag; the text has its field name
// already.
int melde(std::string_view key, const std::string& text, const FormatPruefKontext& kontext) {
    // Without an identifier in the context there is no occurrence to pass on, so the reporting is
    // left to the context variant.
    if (kontext.identifier == nullptr)
        return meldeFormalFehlerImKontext(key, text, kontext);
    return meldeFormalFehler(kontext.ergebnis, key, *kontext.identifier, text, kontext.keineMeldung);
}

} // namespace

// The null test comes before the delegation because building a std::string from a null pointer is
// undefined.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const FormatDatenVordefiniert& daten)
    : FormatDefinitionVordefiniert(daten.minLaenge, daten.maxLaenge,
                                   daten.feldtyp != nullptr ? daten.feldtyp : "") {}

// typName is moved into feldtyp, so the body has to read the name back through feldtyp.getName().
// The two length texts are prepared here once for the placeholders in pruefeLaenge.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(int minLaenge_, int maxLaenge_,
                                                           std::string typName)
    : feldtyp(std::move(typName)), minLaenge(minLaenge_), maxLaenge(maxLaenge_),
      minLaengeText(std::to_string(minLaenge_)), maxLaengeText(std::to_string(maxLaenge_)) {
    eigenschaften["Feldtyp"] = feldtyp.getName();
    eigenschaften["MinLaenge"] = minLaenge;
    eigenschaften["MaxLaenge"] = maxLaenge;
}

// Both an empty name and the literal text "null" count as having no key. The throw keeps such a
// finding from being reported under a meaningless key or passing as valid.
std::string FormatDefinitionVordefiniert::fehlerKey(int fehlerId) const {
    std::string key = feldtyp.fehlerName(fehlerId);
    if (key.empty() || key == "null")
        throw std::runtime_error(replaceAllCopy("Der vordefinierte Feldtyp '%s' wird nicht unterstuetzt.",
                                                "%s", feldtyp.getName()));
    return key;
}

int FormatDefinitionVordefiniert::pruefe(const FormatPruefKontext& kontext,
                                         const IMetaDataValidierung*) const {
    // The lambda lets feldtyp report a finding of its own, such as a failed tax number conversion,
    // with the same context.
    const PruefErgebnis ergebnis =
        feldtyp.pruefe(kontext, konvertiertSteuernummern(kontext),
                       [&kontext](const std::string& key, const std::string& text) {
                           return meldeFormalFehlerImKontext(key, text, kontext);
                       });
    // Not from the verifier: the answer is already final and is returned as it is, so nothing is
    // reported twice.
    if (!ergebnis.vomVerifier)
        return ergebnis.ergebnis;
    if (ergebnis.fehlerId == 0)
        return feldtyp.getName() == EMAIL ? pruefeLaenge(kontext) : 0;
    const std::string key = fehlerKey(ergebnis.fehlerId);
    return meldeFormalFehlerImKontext(
        key, formalFehlerTextFuerTyp(key, ergebnis.fehlerId, kontext.alternativeTexte), kontext);
}

int FormatDefinitionVordefiniert::pruefeLaenge(const FormatPruefKontext& kontext) const {
    const std::size_t zeichen = lengthInChars(kontext.wert);
    // The test for a positive limit must come before the cast: -1 as std::size_t would be the
    // largest value and make all texts too short. With minLaenge 5, three characters are reported
    // and five pass.
    if (minLaenge > 0 && zeichen < static_cast<std::size_t>(minLaenge)) {
        const std::string text =
            ersetzeFeldname(formalFehlerText(TEXT_ZU_KURZ, kontext.alternativeTexte), kontext);
        return melde(IFormaleFehlerConstants::stringZuKurz,
                     replaceAllCopy(text, "<minLength>", minLaengeText), kontext);
    }
    // A maximum below 1 means no upper limit, so 0 does not demand an empty text.
    if (maxLaenge >= 1 && zeichen > static_cast<std::size_t>(maxLaenge)) {
        const std::string text =
            ersetzeFeldname(formalFehlerText(TEXT_ZU_LANG, kontext.alternativeTexte), kontext);
        return melde(IFormaleFehlerConstants::stringZuLang,
                     replaceAllCopy(text, "<maxLength>", maxLaengeText), kontext);
    }
    return 0;
}

// Leaves out the length limits, so an "EMail" value accepted here can still fail in pruefe.
int FormatDefinitionVordefiniert::pruefeText(const std::string& wert,
                                             const IDefdatenSteuernummer* defdaten) const {
    const PruefErgebnis ergebnis = feldtyp.pruefeWert(wert, defdaten);
    if (!ergebnis.vomVerifier)
        return ergebnis.ergebnis;
    if (ergebnis.fehlerId == 0)
        return 0;
    // Called only for its exception when the finding has no key; the returned key is not needed.
    fehlerKey(ergebnis.fehlerId);
    return 1;
}

// The reference points into eigenschaften for a known key and so must not outlive this object. An
// unknown key gives keinWert and adds no entry.
const boost::any& FormatDefinitionVordefiniert::getWert(const std::string& schluessel) const {
    const auto eigenschaft = eigenschaften.find(schluessel);
    return eigenschaft != eigenschaften.end() ? eigenschaft->second : keinWert;
}

std::string FormatDefinitionVordefiniert::nullWert(const IMetaDataValidierung*,
                                                   const Darstellungseinstellungen&) const {
    return std::string();
}

std::string FormatDefinitionVordefiniert::konvertiere(const std::string& wert,
                                                      const DarstellungsInformation* darstellung,
                                                      bool inAnzeige,
                                                      const IDefdatenSteuernummer* defdaten) const {
    const bool steuernummern = darstellung != nullptr && darstellung->konvertiereSteuernummer();
    return feldtyp.konvertiere(wert, steuernummern, inAnzeige, defdaten).wert;
}

int FormatDefinitionVordefiniert::vergleiche(const std::string& a, const std::string& b) const {
    return compareIgnoringCase(a, b);
}

} // namespace vindelrules_39_0
