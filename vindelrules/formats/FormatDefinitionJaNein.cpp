/*
 * Checks, converts and orders a field that knows two texts, one for true and one for false. The
 * presentation's replacements are looked up separately for each, so it may rename one and leave
 * the other as the format has it. The check compares with the resulting effective pair, the
 * conversion maps between the format's and the presentation's texts, and the ordering looks at the
 * format's true value alone, hence at internal texts.
 */
#include "vindelrules/formats/FormatDefinitionJaNein.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/formats/FormalFehlerMeldung.h"
#include "vindelrules/messages/IFormaleFehlerConstants.h"

#include <algorithm>

namespace vindelrules_39_0 {

namespace {

constexpr int JA_NEIN_FALSCH = 49;

// A presentation value, or null when the presentation does not set it.
const std::string* gesetzt(const std::string& einstellung) {
    // Hands back the address of the argument, so callers must pass a string that lives on in the
    // presentation, not a temporary.
    return einstellung == Darstellungseinstellungen::nichtGesetzt() ? nullptr : &einstellung;
}

const std::string* anzeigeWertWahr(const DarstellungsInformation* darstellung) {
    return darstellung != nullptr ? gesetzt(darstellung->getWertWahr()) : nullptr;
}

const std::string* anzeigeWertFalsch(const DarstellungsInformation* darstellung) {
    return darstellung != nullptr ? gesetzt(darstellung->getWertFalsch()) : nullptr;
}

} // namespace

FormatDefinitionJaNein::FormatDefinitionJaNein(const FormatDatenJaNein& daten)
    : wertWahr(daten.wertWahr != nullptr ? daten.wertWahr : ""),
      wertFalsch(daten.wertFalsch != nullptr ? daten.wertFalsch : "") {
    // For "Ja" and "Nein" the lengths reported are 2 and 4.
    const std::size_t kurz = std::min(wertWahr.size(), wertFalsch.size());
    const std::size_t lang = std::max(wertWahr.size(), wertFalsch.size());
    eigenschaften["Feldtyp"] = std::string("JaNein");
    eigenschaften["WertWahr"] = wertWahr;
    eigenschaften["WertFalsch"] = wertFalsch;
    eigenschaften["MinLaenge"] = static_cast<int>(kurz);
    eigenschaften["MaxLaenge"] = static_cast<int>(lang);
}

int FormatDefinitionJaNein::pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung*) const {
    const std::string* anzeigeWahr = anzeigeWertWahr(kontext.darstellung);
    const std::string* anzeigeFalsch = anzeigeWertFalsch(kontext.darstellung);
    // If only the true value is set, say to "X", the check accepts "X" and the format's false
    // value, but no longer the format's own true value.
    const std::string& wahr = anzeigeWahr != nullptr ? *anzeigeWahr : wertWahr;
    const std::string& falsch = anzeigeFalsch != nullptr ? *anzeigeFalsch : wertFalsch;
    if (kontext.wert == wahr || kontext.wert == falsch)
        return 0;
    // Names the effective values, so the message shows the texts that would be accepted under this
    // presentation.
    std::string text =
        replaceAllCopy(formalFehlerText(JA_NEIN_FALSCH, kontext.alternativeTexte), "<trueValue>", wahr);
    text = replaceAllCopy(text, "<falseValue>", falsch);
    return meldeFormalFehlerImKontext(IFormaleFehlerConstants::feldJaNeinFalsch, text, kontext);
}

const boost::any& FormatDefinitionJaNein::getWert(const std::string& schluessel) const {
    const auto eigenschaft = eigenschaften.find(schluessel);
    return eigenschaft != eigenschaften.end() ? eigenschaft->second : keinWert;
}

std::string FormatDefinitionJaNein::nullWert(const IMetaDataValidierung*,
                                             const Darstellungseinstellungen&) const {
    return std::string();
}

std::string FormatDefinitionJaNein::konvertiere(const std::string& wert,
                                                const DarstellungsInformation* darstellung, bool inAnzeige,
                                                const IDefdatenSteuernummer*) const {
    // Returned early because a null text in the record is stored as empty; an empty field would
    // otherwise match it and turn into a presentation value.
    if (wert.empty())
        return std::string();
    const std::string* anzeigeWahr = anzeigeWertWahr(darstellung);
    const std::string* anzeigeFalsch = anzeigeWertFalsch(darstellung);
    if (inAnzeige) {
        // With "1" and "2" in the format and "Ja" and "Nein" in the presentation, "2" is shown as
        // "Nein" and read back as "2". True is tested first in both directions and wins should
        // both texts be equal.
        if (anzeigeWahr != nullptr && wert == wertWahr)
            return *anzeigeWahr;
        if (anzeigeFalsch != nullptr && wert == wertFalsch)
            return *anzeigeFalsch;
    } else {
        if (anzeigeWahr != nullptr && wert == *anzeigeWahr)
            return wertWahr;
        if (anzeigeFalsch != nullptr && wert == *anzeigeFalsch)
            return wertFalsch;
    }
    return wert;
}

// A true a against another b gives 0 - 1 = -1, so a comes first. Two true values give 0, and so do
// two values that are both not true, even if they differ.
int FormatDefinitionJaNein::vergleiche(const std::string& a, const std::string& b) const {
    return static_cast<int>(b == wertWahr) - static_cast<int>(a == wertWahr);
}

} // namespace vindelrules_39_0
