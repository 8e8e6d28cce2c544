/*
 * Checks a check-box text against a single true value and swaps that value between internal and
 * display form. The check and the conversion ask the same helper for the presentation's true value
 * and fall back to the format's own when it answers null, so both follow the same setting. The
 * property table is filled once in the constructor and only read afterwards.
 */
#include "vindelrules/formats/FormatDefinitionJa.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/formats/FormalFehlerMeldung.h"
#include "vindelrules/messages/IFormaleFehlerConstants.h"

namespace vindelrules_39_0 {

namespace {

constexpr int JA_FALSCH = 50;

// The presentation's true value, or null when it sets none.
const std::string* anzeigeWertWahr(const DarstellungsInformation* darstellung) {
    // The pointer returned below refers to the string inside the presentation object and must not
    // outlive it.
    if (darstellung == nullptr || darstellung->getWertWahr() == Darstellungseinstellungen::nichtGesetzt())
        return nullptr;
    return &darstellung->getWertWahr();
}

} // namespace

FormatDefinitionJa::FormatDefinitionJa(const FormatDatenJa& daten)
    : wertWahr(daten.wertWahr != nullptr ? daten.wertWahr : "") {
    const int laenge = static_cast<int>(wertWahr.size());
    eigenschaften["Feldtyp"] = std::string("Ja");
    eigenschaften["WertWahr"] = wertWahr;
    eigenschaften["MinLaenge"] = laenge;
    eigenschaften["MaxLaenge"] = laenge;
}

int FormatDefinitionJa::pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung*) const {
    const std::string* anzeige = anzeigeWertWahr(kontext.darstellung);
    const std::string& wahr = anzeige != nullptr ? *anzeige : wertWahr;
    // The empty text gets no exemption here: it is a finding unless the effective true value is
    // itself empty.
    if (kontext.wert == wahr)
        return 0;
    return meldeFormalFehlerImKontext(
        IFormaleFehlerConstants::feldJaFalsch,
        replaceAllCopy(formalFehlerText(JA_FALSCH, kontext.alternativeTexte), "<trueValue>", wahr), kontext);
}

const boost::any& FormatDefinitionJa::getWert(const std::string& schluessel) const {
    // Uses find because operator[] would insert unknown keys and is not available on a const map.
    const auto eigenschaft = eigenschaften.find(schluessel);
    return eigenschaft != eigenschaften.end() ? eigenschaft->second : keinWert;
}

std::string FormatDefinitionJa::nullWert(const IMetaDataValidierung*,
                                         const Darstellungseinstellungen&) const {
    return std::string();
}

std::string FormatDefinitionJa::konvertiere(const std::string& wert,
                                            const DarstellungsInformation* darstellung, bool inAnzeige,
                                            const IDefdatenSteuernummer*) const {
    if (wert.empty())
        return std::string();
    const std::string* anzeige = anzeigeWertWahr(darstellung);
    if (anzeige == nullptr)
        return wert;
    // With the format's "1" and the setting "X", "1" is shown as "X"; on the way back "X" becomes
    // "1", and so does any other non-empty text.
    return inAnzeige ? *anzeige : wertWahr;
}

int FormatDefinitionJa::vergleiche(const std::string&, const std::string&) const {
    return 0;
}

} // namespace vindelrules_39_0
