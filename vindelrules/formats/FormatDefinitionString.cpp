/*
 * Serves three kinds of text field with one class: plain text with an optional pattern, a closed
 * enumeration and an open one. Each constructor fills the members its kind needs, keeping many
 * properties twice: as a plain value for the checks and as a boost::any for getWert. The check
 * tests pattern or value list first, then line breaks, then length, and stops at the first
 * finding. Conversion uses two maps built from the parallel lists of values and display texts,
 * while ordering and category lookup work on internal values.
 */
#include "vindelrules/formats/FormatDefinitionString.h"

#include "vindelrules/common/PatternCache.h"
#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/common/RuntimeUtf8.h"
#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/formats/FormalFehlerMeldung.h"
#include "vindelrules/messages/FormalerFehlertext.h"
#include "vindelrules/messages/IFormaleFehlerConstants.h"

#include <algorithm>
#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// Formal error numbers of the text format.
constexpr int TEXT_ZU_KURZ = 46;
constexpr int TEXT_ZU_LANG = 47;
constexpr int TEXT_MIT_ZEILENUMBRUCH = 48;
constexpr int UNGUELTIGER_WERT = 85;

// Maps null to the empty text, since a std::string must not be built from a null pointer.
std::string text(const char* t) {
    return t != nullptr ? std::string(t) : std::string();
}

// The array has no count: it must end with a null pointer. A null array gives an empty list.
std::vector<std::string> liste(const char* const* eintraege) {
    std::vector<std::string> ergebnis;
    for (; eintraege != nullptr && *eintraege != nullptr; ++eintraege)
        ergebnis.emplace_back(*eintraege);
    return ergebnis;
}

// lengthInChars, read off the size for a text of ASCII characters alone (one character a byte).
std::size_t zeichenAnzahl(const std::string& wert) {
    // The cast matters where char is signed: bytes from 0x80 on would be negative there and pass
    // as ASCII. "Müller" has 7 bytes in UTF-8 and therefore goes to lengthInChars.
    const bool nurAscii =
        std::all_of(wert.begin(), wert.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return nurAscii ? wert.size() : lengthInChars(wert);
}

bool enthaelt(const std::vector<std::string>& liste, const std::string& wert) {
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

// A static object, so that getKategorien can return a reference that stays valid after the call.
const std::map<std::string, std::string>& keineKategorien() {
    static const std::map<std::string, std::string> leer;
    return leer;
}

} // namespace

// A minimum of -1 means none was set: getWert then reports 1, while the check keeps the raw -1 and
// applies no minimum.
FormatDefinitionString::FormatDefinitionString(const FormatDatenString& daten)
    : feldtyp(std::string("String")), minLaenge(daten.minLaenge),
      minLaengeWert(daten.minLaenge == -1 ? 1 : daten.minLaenge), maxLaenge(daten.maxLaenge),
      maxLaengeWert(daten.maxLaenge), metaMinLaenge(daten.metaMinLaenge), metaMaxLaenge(daten.metaMaxLaenge),
      muster(text(daten.muster)), fehlertext(text(daten.fehlertext)), zeilenumbruch(daten.zeilenumbruch),
      zeilenumbruchWert(daten.zeilenumbruch), noValueValidation(daten.noValueValidation),
      noValueValidationWert(daten.noValueValidation), sWertWert(std::string()) {
    if (!muster.empty()) {
        musterWert = muster;
        try {
            // A pattern that does not compile must not stop construction. pruefe finds kompiliert
            // null, asks the cache again and lets the std::runtime_error reach its caller.
            kompiliert = PatternCache::get(muster);
        } catch (const std::runtime_error&) {
            // Reported by the check that needs the pattern.
        }
    }
    if (!fehlertext.empty())
        fehlertextWert = fehlertext;
}

// Several initialisers copy another member, such as werte from werteListe. Members are initialised
// in the order the class declares them, so each source must stay declared before its copy.
FormatDefinitionString::FormatDefinitionString(const FormatDatenEnumeration& daten)
    : enumeration(true), feldtyp(std::string("Enumeration")), minLaengeWert(1), maxLaengeWert(-1),
      fehlertext(text(daten.fehlertext)), fehlertextWert(fehlertext), noValueValidationWert(false),
      werteListe(liste(daten.werte)), werte(werteListe),
      oberflaechenwerteListe(liste(daten.oberflaechenwerte)), oberflaechenwerte(oberflaechenwerteListe),
      sWert(text(daten.sWert)), sWertWert(sWert) {
    // Only complete pairs are mapped; surplus entries of the longer list are later returned
    // unconverted. emplace keeps the first entry: if the values "1" and "2" share a display text,
    // it converts back to "1".
    const std::size_t paare = std::min(werteListe.size(), oberflaechenwerteListe.size());
    for (std::size_t i = 0; i < paare; ++i) {
        wertZuOberflaeche.emplace(werteListe[i], oberflaechenwerteListe[i]);
        oberflaecheZuWert.emplace(oberflaechenwerteListe[i], werteListe[i]);
    }
    const std::vector<std::string> kategorien = liste(daten.kategorien);
    if (!kategorien.empty()) {
        const std::vector<std::string> eintraege = liste(daten.kategorieWerte);
        // The category table is flat, one row per value: 3 values with 2 categories need 6
        // entries. Fewer would make the loop below read past the end; surplus entries are ignored.
        if (eintraege.size() < werteListe.size() * kategorien.size())
            throw std::invalid_argument("Enumeration mit " + std::to_string(werteListe.size()) +
                                        " Werten und " + std::to_string(kategorien.size()) +
                                        " Kategorien hat nur " + std::to_string(eintraege.size()) +
                                        " Kategoriewerte");
        // With 2 categories, the first category of the second value is entry 0 + 1 * 2 = 2. If a
        // value is listed twice, its later row overwrites the earlier one.
        for (std::size_t i = 0; i < werteListe.size(); ++i)
            for (std::size_t j = 0; j < kategorien.size(); ++j)
                kategorienJeWert[werteListe[i]][kategorien[j]] = eintraege[j + i * kategorien.size()];
    }
    // Copied only now because boost::any holds its own copy, which later changes to the map would
    // not reach.
    kategorienWert = kategorienJeWert;
}

// Does not set the enumeration flag, so values outside the list pass the check and ordering is by
// text. The list is there for getWert to hand out, and of the lengths only the maximum is limited.
FormatDefinitionString::FormatDefinitionString(const FormatDatenOffeneEnumeration& daten)
    : feldtyp(std::string("NichtAbgeschlosseneEnumeration")), minLaengeWert(1), maxLaenge(daten.maxLaenge),
      maxLaengeWert(daten.maxLaenge), metaMaxLaenge(daten.maxLaenge), noValueValidationWert(false),
      werteListe(liste(daten.werte)), werte(werteListe), sWertWert(std::string()) {}

int FormatDefinitionString::pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung*) const {
    const std::string& v = kontext.wert;
    // The pattern must cover the whole text, not just a part of it. Where a pattern exists, the
    // value list is not consulted.
    if (!muster.empty()) {
        const Pattern* pattern = kompiliert != nullptr ? kompiliert : PatternCache::get(muster);
        if (!pattern->fullMatch(v))
            return meldeFormatFehler(IFormaleFehlerConstants::stringFalschesMuster,
                                     ersetzeFeldPlatzhalter(fehlertext, kontext), kontext);
    } else if (enumeration) {
        // The value is looked up in the form the filer sees. While display texts are in use, an
        // internal value is refused unless it is also one of them.
        const bool anzeigeWerte = kontext.darstellung != nullptr &&
                                  kontext.darstellung->konvertiereEnumerationen() && hatOberflaechenwerte();
        if (!enthaelt(anzeigeWerte ? oberflaechenwerteListe : werteListe, v)) {
            // The field's own error text takes precedence over the general one.
            const std::string meldung = fehlertext.empty()
                                            ? formalerFehlertext(UNGUELTIGER_WERT, kontext.alternativeTexte)
                                            : fehlertext;
            return meldeFormatFehler(IFormaleFehlerConstants::stringFalschesMuster,
                                     ersetzeFeldPlatzhalter(meldung, kontext), kontext);
        }
    }
    // A lone carriage return counts as a line break too.
    if (!zeilenumbruch && std::any_of(v.begin(), v.end(), [](char c) { return c == '\n' || c == '\r'; }))
        return meldeFormatFehler(IFormaleFehlerConstants::stringMitNewline,
                                 formalerFehlertext(TEXT_MIT_ZEILENUMBRUCH, kontext.alternativeTexte),
                                 kontext);
    const std::size_t zeichen = zeichenAnzahl(v);
    // A minimum of 3 refuses "ab" and accepts "abc". The test for a positive limit also keeps -1
    // from becoming a huge unsigned number, which would make every text too short.
    if (minLaenge > 0 && zeichen < static_cast<std::size_t>(minLaenge))
        return meldeFormatFehler(IFormaleFehlerConstants::stringZuKurz,
                                 replaceAllCopy(formalerFehlertext(TEXT_ZU_KURZ, kontext.alternativeTexte),
                                                "<minLength>", std::to_string(minLaenge)),
                                 kontext);
    // A limit of 0 or -1 means unlimited; without the first test, 0 would refuse every non-empty
    // text.
    if (maxLaenge >= 1 && zeichen > static_cast<std::size_t>(maxLaenge))
        return meldeFormatFehler(IFormaleFehlerConstants::stringZuLang,
                                 replaceAllCopy(formalerFehlertext(TEXT_ZU_LANG, kontext.alternativeTexte),
                                                "<maxLength>", std::to_string(maxLaenge)),
                                 kontext);
    return 0;
}

// Keys are matched exactly, including case. The reference returned for a known key points into
// this object and lives no longer than it.
const boost::any& FormatDefinitionString::getWert(const std::string& schluessel) const {
    if (schluessel == "MinLaenge")
        return minLaengeWert;
    if (schluessel == "MaxLaenge")
        return maxLaengeWert;
    if (schluessel == "Feldtyp")
        return feldtyp;
    if (schluessel == "Fehlertext")
        return fehlertextWert;
    if (schluessel == "Muster")
        return musterWert;
    if (schluessel == "Zeilenumbruch")
        return zeilenumbruchWert;
    if (schluessel == "EnumerationWerte")
        return werte;
    if (schluessel == "EnumerationOberflaechenwerte")
        return oberflaechenwerte;
    if (schluessel == "EnumerationCategoryValues")
        return kategorienWert;
    if (schluessel == "NoValueValidation")
        return noValueValidationWert;
    if (schluessel == "SValue")
        return sWertWert;
    return keinWert;
}

std::string FormatDefinitionString::nullWert(const IMetaDataValidierung*,
                                             const Darstellungseinstellungen&) const {
    return std::string();
}

std::string FormatDefinitionString::konvertiere(const std::string& wert,
                                                const DarstellungsInformation* darstellung, bool inAnzeige,
                                                const IDefdatenSteuernummer*) const {
    // Asks the same conditions as the list check in pruefe, so that a display text accepted there
    // is also converted here. The two must be changed together.
    if (!hatOberflaechenwerte() || darstellung == nullptr || !darstellung->konvertiereEnumerationen())
        return wert;
    const std::map<std::string, std::string>& tabelle = inAnzeige ? wertZuOberflaeche : oberflaecheZuWert;
    const auto treffer = tabelle.find(wert);
    // A text without a counterpart is passed on as it is, not reported; refusing it is the task of
    // the check.
    return treffer != tabelle.end() ? treffer->second : wert;
}

int FormatDefinitionString::vergleiche(const std::string& a, const std::string& b) const {
    // Enumeration values order by their place in the list, not by alphabet. An unlisted value gets
    // the list's size as position: with A, B and C, comparing C with X gives 2 - 3 and so -1. Two
    // unlisted values are equal.
    if (enumeration && !werteListe.empty()) {
        const auto position = [this](const std::string& wert) {
            return std::find(werteListe.begin(), werteListe.end(), wert) - werteListe.begin();
        };
        const auto differenz = position(a) - position(b);
        return differenz < 0 ? -1 : (differenz > 0 ? 1 : 0);
    }
    return compareIgnoringCase(a, b);
}

bool FormatDefinitionString::hatKategorien(const std::string& wert) const {
    return kategorienJeWert.count(wert) != 0;
}

// Expects the internal value, not its display text. A value without categories gives an empty map,
// so callers can iterate without asking hatKategorien first.
const std::map<std::string, std::string>&
FormatDefinitionString::getKategorien(const std::string& wert) const {
    const auto zeile = kategorienJeWert.find(wert);
    return zeile != kategorienJeWert.end() ? zeile->second : keineKategorien();
}

} // namespace vindelrules_39_0
