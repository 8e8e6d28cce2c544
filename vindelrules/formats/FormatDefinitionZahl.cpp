/*
 * Checks number and money values against the configured sign, decimal places, digits, lengths and
 * bounds, and converts and compares them. The constructor turns the configuration into properties,
 * patterns per separator and parsed bounds, which the const methods then only read. pruefe takes a
 * value apart once and runs its tests in a fixed order, where the first failure decides the
 * message. A failure is a reason number: melde looks up its key in a table, textNummer picks the
 * text by number kind and decimal places, and ersetzePlatzhalter fills in the limits.
 */
#include "vindelrules/formats/FormatDefinitionZahl.h"

#include "vindelrules/common/PatternCache.h"
#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/formats/FormalFehlerMeldung.h"
#include "vindelrules/formats/ZahlForm.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/messages/IFormaleFehlerConstants.h"

#include <array>
#include <string_view>
#include <utility>

namespace vindelrules_39_0 {

namespace {

// Stand-ins in the reason table for the numbers that the decimal places choose.
constexpr int FORMATTEXT = -1;
constexpr int VORKOMMATEXT = -2;

// The largest number of digits a number value may have.
constexpr std::size_t MAX_ZIFFERN = 15;
// Used directly by pruefe for a value with too many digits; this finding has no row in the reason
// table.
constexpr int STELLIGKEIT_TEXT = 6;

// One row of the reason table: the key to report and the text number for each of the six columns,
// from which textNummer selects. A negative number stands for a text that depends on the decimal
// places.
struct Fehlergrund {
    int grund;
    std::string_view key;
    // Zahl, money with cents, money without cents; each without and with sign.
    std::array<int, 6> nummern;
};

// The rows are generated from the included list. fehlergrund finds a row by position, so the list
// must be in ascending order of grund, starting at 1 and without gaps.
constexpr std::array fehlergruende = {
#define ZAHL_FEHLERGRUND(grund, key, z, zv, mc, mcv, oc, ocv)                                                \
    Fehlergrund{grund, IFormaleFehlerConstants::key, {z, zv, mc, mcv, oc, ocv}},
#include "vindelrules/formats/ZahlFehlergruende.def"
#undef ZAHL_FEHLERGRUND
};

// These reason numbers double as row positions, counted from 1, in fehlergruende. Changing one
// without moving its row would report a different key and text.
constexpr int ZAHL_MIT_PLUS = 4;
constexpr int UNGUELTIGE_ZEICHEN = 1;
constexpr int ZU_LANG = 2;
constexpr int MIT_VORZEICHEN = 3;
constexpr int IST_NULL = 5;
constexpr int FUEHRENDE_NULLEN = 6;
constexpr int HAT_DEZIMALTRENNER = 7;
constexpr int OHNE_DEZIMALTRENNER = 8;
constexpr int ZUVIELE_VORKOMMASTELLEN = 9;
constexpr int FALSCHE_NACHKOMMASTELLEN = 10;
constexpr int NULL_MIT_VORZEICHEN = 11;
constexpr int ZU_KURZ = 12;
constexpr int ZU_KLEIN = 13;
constexpr int ZU_GROSS = 14;

// Reason 12 reads index 11. A number outside the table makes at() throw std::out_of_range instead
// of reading past the end.
const Fehlergrund& fehlergrund(int grund) {
    return fehlergruende.at(static_cast<std::size_t>(grund - 1));
}

// The plus shape of the check, by decimal separator index (0 the point).
const ZahlForm& plusForm(std::size_t index) {
    // Built once on the first call and shared by all formats, since the plus shape depends on
    // nothing but the separator.
    static const ZahlForm formen[2] = {ZahlForm::mitPlus('.'), ZahlForm::mitPlus(',')};
    return formen[index];
}

// What the check reads from a value of the sign shape.
struct ZahlZeichen {
    // Characters that are neither a minus nor the check's separator.
    std::size_t ziffern = 0;
    bool mitMinus = false;
    std::size_t trennerPosition = std::string_view::npos;
    // Equal to RationalNumber(text) == 0 for a text of the sign shape with at most MAX_ZIFFERN
    // digits: such a text is always a valid number, and it is zero exactly when all its digits are.
    bool istNull = true;
};

// The same read from the parts of the value, for the separator they were taken apart by.
ZahlZeichen zeichenAus(const ZahlAufbau& aufbau) {
    return ZahlZeichen{aufbau.vorkommaZiffern + aufbau.nachkommaZiffern, aufbau.mitMinus,
                       aufbau.trennerPosition(), aufbau.nurNullen};
}

// The same for a separator other than that of the shapes, walking the value.
ZahlZeichen leseZeichen(std::string_view text, char trenner) {
    ZahlZeichen ergebnis;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char zeichen = text[i];
        const bool minus = zeichen == '-';
        const bool istTrenner = zeichen == trenner;
        if (minus)
            ergebnis.mitMinus = true;
        // Only the first separator sets the position; a later one is still not counted as a digit.
        if (istTrenner && ergebnis.trennerPosition == std::string_view::npos)
            ergebnis.trennerPosition = i;
        if (!minus && !istTrenner)
            ++ergebnis.ziffern;
        // One digit from 1 to 9 is enough to rule out zero, so "-0" stays zero and "0 followed by
        // 1" does not.
        if (zeichen >= '1' && zeichen <= '9')
            ergebnis.istNull = false;
    }
    return ergebnis;
}

std::string dezimalText(int zahl) {
    return std::to_string(zahl);
}

// The presentation decides before the metadata, because the value is checked in the form in which
// it is shown. With neither of them the separator is the comma.
char trennerDerPruefung(const FormatPruefKontext& kontext, const IMetaDataValidierung* meta) {
    if (kontext.darstellung != nullptr)
        return kontext.darstellung->getDezimalTrenner();
    return meta != nullptr ? meta->getDezimaltrenner() : ',';
}

} // namespace

FormatDefinitionZahl::Muster::Muster(std::string muster) : text(std::move(muster)) {
    kompiliere();
}

FormatDefinitionZahl::Muster::Muster(const ZahlForm& zahlForm) : text(zahlForm.regex()), form(zahlForm) {
    kompiliere();
}

// A pattern that fails to compile does not stop the construction of the format; kompiliert then
// stays null, which passt takes as its sign to compile the text again.
void FormatDefinitionZahl::Muster::kompiliere() {
    try {
        kompiliert = PatternCache::get(text);
    } catch (const std::runtime_error&) {
        // Reported by the check that needs the pattern.
    }
}

bool FormatDefinitionZahl::Muster::passt(std::string_view wert) const {
    // Compiling again here raises the error at the time of the check, where the constructor had
    // swallowed it.
    if (kompiliert == nullptr)
        return Pattern(text).fullMatch(wert);
    // The shape answers as its pattern does, without running it.
    return form ? form->passt(wert) : kompiliert->fullMatch(wert);
}

FormatDefinitionZahl::FormatDefinitionZahl(const FormatDatenZahl& daten)
    : vorzeichen(daten.vorzeichen), nullErlaubt(daten.nullErlaubt), fuehrendeNullen(daten.fuehrendeNullen),
      vorkommastellen(daten.vorkommastellen), nachkommastellen(daten.nachkommastellen),
      maxNachkommastellen(daten.maxNachkommastellen), minLaengePruefung(daten.minLaengePruefung),
      maxLaengePruefung(daten.maxLaengePruefung), istZahl(daten.geldBetrag == 0),
      minWertText(daten.minWert != nullptr ? daten.minWert : ""),
      maxWertText(daten.maxWert != nullptr ? daten.maxWert : "") {
    // The properties are taken from the configured values before nachkommastellen is adjusted
    // below; -1 decimal places are published as 0.
    const int nachkomma = nachkommastellen == -1 ? 0 : nachkommastellen;
    const char* feldtyp = istZahl ? "Zahl" : nachkomma != 0 ? "GeldBetragMitCent" : "GeldBetragOhneCent";
    // Stored as std::string because boost::any gives a value back only under its exact type; a
    // bare const char* would not be found as text.
    eigenschaften["Feldtyp"] = std::string(feldtyp);
    // An unset count is kept as an empty any, so a reader can tell it from a configured 0.
    eigenschaften["Vorkommastellen"] = vorkommastellen == -1 ? boost::any() : boost::any(vorkommastellen);
    eigenschaften["Nachkommastellen"] = nachkomma;
    eigenschaften["MaxNachkommastellen"] = maxNachkommastellen == -1 ? nachkomma : maxNachkommastellen;
    eigenschaften["MinLaenge"] = daten.minLaenge;
    eigenschaften["MaxLaenge"] = daten.maxLaenge;
    eigenschaften["NullErlaubt"] = nullErlaubt;
    eigenschaften["FuehrendeNullen"] = fuehrendeNullen;
    eigenschaften["Vorzeichen"] = vorzeichen;

    // n and m keep the configured values, so the patterns below are not affected by the later
    // change of nachkommastellen. With n = 2 and m = -1 only genau is set, with n = 0 and m = 2
    // only optional, with n = 1 and m = 3 only bereich; n = m = 2 sets both genau and bereich.
    const int n = nachkommastellen;
    const int m = maxNachkommastellen;
    for (int index = 0; index < 2; ++index) {
        TrennerMuster& muster = index == 0 ? punkt : komma;
        const char trenner = index == 0 ? '.' : ',';
        if (n > 0 && (m == n || m == -1))
            muster.genau = Muster(ZahlForm::genau(trenner, n));
        if (m > 0 && (n == 0 || n == -1))
            muster.optional = Muster(ZahlForm::bisZu(trenner, m));
        if (m > 0 && n > 0)
            muster.bereich = Muster(ZahlForm::bereich(trenner, n, m));
    }
    // Zeros exist only for a fixed number of decimal places, such as "00" for two. Otherwise
    // nullen stays empty and nullWert answers a plain "0".
    if (n > 0 && (m == n || m == -1))
        nullen.assign(static_cast<std::size_t>(n), '0');
    // An unset minimum with a maximum means optional decimal places. pruefe tests for n == 0 in
    // that case, so a remaining -1 would skip the pattern.
    if (m > 0 && n == -1)
        nachkommastellen = 0;
    // Without digits before the separator only the empty integer part would fit.
    vorkommaMuster =
        vorkommastellen > 0 ? Muster(ZahlForm::vorkomma(vorkommastellen)) : Muster(std::string());
    // An empty text leaves the bound unset, and pruefe then does not compare on that side.
    if (!minWertText.empty())
        minWert.emplace(minWertText);
    if (!maxWertText.empty())
        maxWert.emplace(maxWertText);
}

int FormatDefinitionZahl::pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const {
    const std::string& v = kontext.wert;
    const char s = trennerDerPruefung(kontext, meta);
    // Any separator other than the point shares the comma shapes.
    const std::size_t index = s == '.' ? 0 : 1;

    // The plus pattern begins with its "+": no other value can match it.
    if (!v.empty() && v.front() == '+' && plusForm(index).passt(v))
        return melde(ZAHL_MIT_PLUS, kontext, s);
    // The value is walked once, taken apart by the separator of the shapes; the later shapes and
    // the counts are read from its parts.
    const char formTrenner = index == 0 ? '.' : ',';
    ZahlAufbau aufbau;
    if (!ZahlForm::zerlege(v, formTrenner, aufbau))
        return melde(UNGUELTIGE_ZEICHEN, kontext, s);
    // False only when the check's separator is neither point nor comma. The parts in aufbau were
    // split at the comma then, so the separator and digits have to be read again with s.
    const bool trennerDerFormen = s == formTrenner;
    const ZahlZeichen zeichen = trennerDerFormen ? zeichenAus(aufbau) : leseZeichen(v, s);

    // Signs and separators do not count: "-123,45" has five digits. This limit comes before the
    // tests that rely on istNull, which is defined for at most MAX_ZIFFERN digits.
    if (zeichen.ziffern > MAX_ZIFFERN) {
        std::string text = formalFehlerText(STELLIGKEIT_TEXT, kontext.alternativeTexte);
        // Must be replaced before ersetzePlatzhalter, which would otherwise put the configured
        // maxLaengePruefung in place of the digit limit.
        text = replaceAllCopy(text, "<maxLength>", std::to_string(MAX_ZIFFERN));
        return meldeFormalFehlerImKontext(IFormaleFehlerConstants::stelligkeitZuLang,
                                          ersetzePlatzhalter(std::move(text), s), kontext);
    }

    const bool istNull = zeichen.istNull;
    const bool mitMinus = zeichen.mitMinus;
    const std::size_t trennerPosition = zeichen.trennerPosition;
    const bool mitTrenner = trennerPosition != std::string::npos;
    const int n = nachkommastellen;
    const int m = maxNachkommastellen;

    // "-0" is refused even where both zero and a sign are allowed.
    if (istNull && nullErlaubt && vorzeichen && mitMinus)
        return melde(NULL_MIT_VORZEICHEN, kontext, s);
    // Where signs are not allowed, "-5" is reported for its sign. "-0" in a money field that also
    // forbids zero is reported as zero instead, while a plain number still gets the sign message.
    if (!vorzeichen && mitMinus)
        return melde(istNull && !nullErlaubt && !istZahl ? IST_NULL : MIT_VORZEICHEN, kontext, s);
    // With both counts at -1 neither this test nor the following ones on decimal places apply, so
    // decimals are left open.
    if (n == 0 && m < 1 && mitTrenner)
        return melde(HAT_DEZIMALTRENNER, kontext, s);
    if (n > 0 && !mitTrenner)
        return melde(OHNE_DEZIMALTRENNER, kontext, s);
    const TrennerMuster& muster = musterFuer(s);
    // At most one of the three conditions applies. Equal counts, such as n = m = 2, go to bereich,
    // because genau is asked only when no maximum is set.
    if ((n > 0 && m == -1 && !muster.genau.passt(aufbau, v)) ||
        (m > 0 && n == 0 && !muster.optional.passt(aufbau, v)) ||
        (m > 0 && n > 0 && !muster.bereich.passt(aufbau, v)))
        return melde(FALSCHE_NACHKOMMASTELLEN, kontext, s);
    if (vorkommastellen >= 0) {
        // Without a separator the position is npos, and substr then returns the whole value.
        const std::string_view vorTrenner = std::string_view(v).substr(0, trennerPosition);
        if (!(trennerDerFormen ? vorkommaMuster.passt(aufbau.vorkomma(), vorTrenner)
                               : vorkommaMuster.passt(vorTrenner)))
            return melde(ZUVIELE_VORKOMMASTELLEN, kontext, s);
    }
    // Comes after the shape tests, so a zero with the wrong number of decimal places is reported
    // for its decimals.
    if (istNull && !nullErlaubt)
        return melde(IST_NULL, kontext, s);
    if (!fuehrendeNullen) {
        // k skips a sign. "007" and "-05" are refused, while "0" is too short to have a leading
        // zero and "0,5" has the separator right after it.
        const std::size_t k = v[0] == '+' || v[0] == '-' ? 1 : 0;
        if (v.size() > k + 1 && v[k] == '0' && v[k + 1] != s)
            return melde(FUEHRENDE_NULLEN, kontext, s);
    }
    // The length is that of the whole text with sign and separator, unlike the digit limit above:
    // "-1,50" counts as 5.
    if (minLaengePruefung != -1 && v.size() < static_cast<std::size_t>(minLaengePruefung))
        return melde(ZU_KURZ, kontext, s);
    if (maxLaengePruefung != -1 && v.size() > static_cast<std::size_t>(maxLaengePruefung))
        return melde(ZU_LANG, kontext, s);
    // Without bounds the value need not be parsed as a number at all.
    if (!minWert && !maxWert)
        return 0;
    const RationalNumber x(v);
    // Both bounds are inclusive: a value equal to minWert or maxWert passes.
    if (minWert && *minWert > x)
        return melde(ZU_KLEIN, kontext, s);
    if (maxWert && *maxWert < x)
        return melde(ZU_GROSS, kontext, s);
    return 0;
}

int FormatDefinitionZahl::melde(int grund, const FormatPruefKontext& kontext, char trenner) const {
    std::string text = formalFehlerText(textNummer(grund), kontext.alternativeTexte);
    return meldeFormalFehlerImKontext(fehlergrund(grund).key, ersetzePlatzhalter(std::move(text), trenner),
                                      kontext);
}

int FormatDefinitionZahl::textNummer(int grund) const {
    const int n = nachkommastellen;
    const int m = maxNachkommastellen;
    // Signed money with two decimal places gives 2 + 1 = 3. Money with any other number of decimal
    // places uses the columns from 4 on.
    const std::size_t spalte = (istZahl ? 0u : n == 2 ? 2u : 4u) + (vorzeichen ? 1u : 0u);
    const int nummer = fehlergrund(grund).nummern[spalte];
    // The order of the cases matters: m > 0 with n != m is settled before the fixed count is
    // tested. For n = 2 and m = -1 the answer is 2, or 3 with a sign; both counts at -1 fall
    // through to 5.
    if (nummer == FORMATTEXT) {
        if (n == 0 && (m == 0 || m == -1))
            return 1;
        if (m > 0 && n != m)
            return 4;
        if (n > 0 && (m == n || m == -1))
            return vorzeichen ? 3 : 2;
        return 5;
    }
    if (nummer == VORKOMMATEXT) {
        // An unset count (-1) is treated as having decimal places, so the text is 11 or 12; only n
        // = 0 without a positive maximum leads to 13 or 14.
        const bool mitNachkommastellen = n != 0 || m > 0;
        return (mitNachkommastellen ? 11 : 13) + (vorzeichen ? 1 : 0);
    }
    return nummer;
}

std::string FormatDefinitionZahl::ersetzePlatzhalter(std::string text, char trenner) const {
    // The closing bracket is part of each placeholder, so "<decimalSeparator>" does not match the
    // start of "<decimalSeparatorInvalid>". The invalid one names the opposite character of the
    // separator in use.
    const std::pair<const char*, std::string> ersetzungen[] = {
        {"<decimalSeparator>", std::string(1, trenner)},
        {"<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte"},
        {"<zeros>", nullen},
        {"<numberOfDecimalPlaces>", dezimalText(nachkommastellen)},
        {"<maxNumberOfDecimalPlaces>", dezimalText(maxNachkommastellen)},
        {"<numberOfDigitsBeforeDecimalPoint>", dezimalText(vorkommastellen)},
        {"<minLength>", dezimalText(minLaengePruefung)},
        {"<maxLength>", dezimalText(maxLaengePruefung)},
        {"<minValue>", minWertText},
        {"<maxValue>", maxWertText},
    };
    for (const auto& [platzhalter, ersatz] : ersetzungen)
        text = replaceAllCopy(text, platzhalter, ersatz);
    return text;
}

const boost::any& FormatDefinitionZahl::getWert(const std::string& schluessel) const {
    const auto it = eigenschaften.find(schluessel);
    return it == eigenschaften.end() ? keinWert : it->second;
}

std::string FormatDefinitionZahl::nullWert(const IMetaDataValidierung* meta,
                                           const Darstellungseinstellungen& einstellungen) const {
    // Returning early here avoids building a presentation that a zero without decimals does not
    // need.
    if (nullen.empty())
        return "0";
    // The separator comes from a presentation built from the metadata and settings, with comma and
    // 2000 as defaults without metadata. Two decimal places and a comma give "0,00".
    const DarstellungsInformation darstellung(meta != nullptr ? meta->getDezimaltrenner() : ',',
                                              einstellungen, meta != nullptr ? meta->getVZJahr() : 2000);
    std::string null = "0";
    null += darstellung.getDezimalTrenner();
    null += nullen;
    return null;
}

std::string FormatDefinitionZahl::konvertiere(const std::string& wert,
                                              const DarstellungsInformation* darstellung, bool inAnzeige,
                                              const IDefdatenSteuernummer* /*defdaten*/) const {
    // The value is kept unless a presentation has a decimal separator set.
    if (wert.empty() || darstellung == nullptr || !darstellung->dezimalTrennerGesetzt())
        return wert;
    const char modul = darstellung->getStandardDezimalTrenner();
    const char anzeige = darstellung->getDezimalTrenner();
    // Towards the display the standard separator is replaced by the shown one, and back in the
    // other direction: with point and comma "1.5" becomes "1,5" and returns to "1.5".
    return inAnzeige ? replaceChar(wert, modul, anzeige) : replaceChar(wert, anzeige, modul);
}

// Compares by numeric value and not by text, so "9" comes before "10".
int FormatDefinitionZahl::vergleiche(const std::string& a, const std::string& b) const {
    const RationalNumber x(a);
    const RationalNumber y(b);
    if (x < y)
        return -1;
    return x > y ? 1 : 0;
}

} // namespace vindelrules_39_0
