/*
 * Describes shapes of decimal number texts and tests texts against them. One pass over a text
 * counts the digits on both sides of the separator into a ZahlAufbau, and passtTeile compares
 * these counts with the limits of a form. A text taken apart once by zerlege can thus be held
 * against several forms without being read again. regex writes a form as a pattern text.
 */
#include "vindelrules/formats/ZahlForm.h"

namespace vindelrules_39_0 {

namespace {

// Accepts ASCII digits whatever the locale; std::isdigit would be undefined for negative char
// values.
bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

// A negative limit counts as 0; cast directly it would become a huge one.
std::size_t anzahl(int wert) {
    return wert < 0 ? 0 : static_cast<std::size_t>(wert);
}

// Reads digits, then optionally aufbau.trenner and digits, from position to the end of the text
// into aufbau (its sign already read); false when a byte breaks that shape. The decimals may be
// empty: each caller decides whether a separator without them counts.
bool leseZiffern(std::string_view text, std::size_t position, ZahlAufbau& aufbau) {
    bool nurNullen = true;
    // Both calls share position and nurNullen, so the second run continues behind the separator
    // and "0,05" is not all zeros. When the read fails, aufbau may already hold counts.
    const auto ziffern = [&] {
        const std::size_t anfang = position;
        for (; position < text.size() && istZiffer(text[position]); ++position)
            nurNullen &= text[position] == '0';
        return position - anfang;
    };
    aufbau.vorkommaZiffern = ziffern();
    if (aufbau.vorkommaZiffern == 0)
        return false;
    if (position < text.size()) {
        if (text[position] != aufbau.trenner)
            return false;
        ++position;
        aufbau.mitTrenner = true;
        aufbau.nachkommaZiffern = ziffern();
        if (position != text.size())
            return false;
    }
    aufbau.nurNullen = nurNullen;
    return true;
}

} // namespace

ZahlForm::ZahlForm(Vorzeichen vorzeichen_, char trenner_, std::size_t maxVorkomma_, Nachkomma nachkomma_,
                   std::size_t minNachkomma_, std::size_t maxNachkomma_)
    : vorzeichen(vorzeichen_), trenner(trenner_), maxVorkomma(maxVorkomma_), nachkomma(nachkomma_),
      minNachkomma(minNachkomma_), maxNachkomma(maxNachkomma_) {}

ZahlForm ZahlForm::mitVorzeichen(char trenner) {
    return ZahlForm(Vorzeichen::MINUS_OPTIONAL, trenner, OHNE_GRENZE, Nachkomma::OPTIONAL, 1, OHNE_GRENZE);
}

ZahlForm ZahlForm::mitPlus(char trenner) {
    return ZahlForm(Vorzeichen::PLUS, trenner, OHNE_GRENZE, Nachkomma::OPTIONAL, 1, OHNE_GRENZE);
}

ZahlForm ZahlForm::genau(char trenner, int n) {
    return ZahlForm(Vorzeichen::MINUS_OPTIONAL, trenner, OHNE_GRENZE, Nachkomma::PFLICHT, anzahl(n),
                    anzahl(n));
}

// The minimum of 0 lets "12," fit, which mitVorzeichen refuses.
ZahlForm ZahlForm::bisZu(char trenner, int m) {
    return ZahlForm(Vorzeichen::MINUS_OPTIONAL, trenner, OHNE_GRENZE, Nachkomma::OPTIONAL, 0, anzahl(m));
}

ZahlForm ZahlForm::bereich(char trenner, int n, int m) {
    return ZahlForm(Vorzeichen::MINUS_OPTIONAL, trenner, OHNE_GRENZE, Nachkomma::PFLICHT, anzahl(n),
                    anzahl(m));
}

// The comma has no effect, as Nachkomma::KEINE refuses a separator anyway. With k <= 0 no text
// fits, because one digit is required.
ZahlForm ZahlForm::vorkomma(int k) {
    return ZahlForm(Vorzeichen::MINUS_OPTIONAL, ',', anzahl(k), Nachkomma::KEINE, 0, 0);
}

bool ZahlForm::passt(std::string_view text) const {
    std::size_t position = 0;
    if (vorzeichen == Vorzeichen::PLUS) {
        if (text.empty() || text.front() != '+')
            return false;
        position = 1;
    } else if (!text.empty() && text.front() == '-') {
        position = 1;
    }
    ZahlAufbau aufbau;
    aufbau.trenner = trenner;
    return leseZiffern(text, position, aufbau) && passtTeile(aufbau);
}

bool ZahlForm::passt(const ZahlAufbau& aufbau) const {
    // The text begins with a minus or a digit.
    return vorzeichen != Vorzeichen::PLUS && passtTeile(aufbau);
}

bool ZahlForm::passtTeile(const ZahlAufbau& aufbau) const {
    if (aufbau.vorkommaZiffern == 0 || aufbau.vorkommaZiffern > maxVorkomma)
        return false;
    // Without a separator its character does not matter, so a whole number taken apart with '.'
    // also fits a form with ','.
    if (!aufbau.mitTrenner)
        return nachkomma != Nachkomma::PFLICHT;
    if (nachkomma == Nachkomma::KEINE || aufbau.trenner != trenner)
        return false;
    // bereich(',', 1, 3) accepts "4,5" but not "4,5678".
    return aufbau.nachkommaZiffern >= minNachkomma && aufbau.nachkommaZiffern <= maxNachkomma;
}

bool ZahlForm::zerlege(std::string_view text, char trenner, ZahlAufbau& aufbau) {
    // The flags are only ever set to true below, so a reused aufbau would otherwise keep those of
    // the previous text.
    aufbau = ZahlAufbau{};
    aufbau.trenner = trenner;
    std::size_t position = 0;
    if (!text.empty() && text.front() == '-') {
        aufbau.mitMinus = true;
        position = 1;
    }
    // The shape of mitVorzeichen wants a decimal behind a separator.
    return leseZiffern(text, position, aufbau) && (!aufbau.mitTrenner || aufbau.nachkommaZiffern != 0);
}

std::string ZahlForm::regex() const {
    // An unescaped dot would match any character in the pattern.
    const std::string t = trenner == '.' ? "\\." : std::string(1, trenner);
    const std::string anfang = vorzeichen == Vorzeichen::PLUS ? "[+]" : "[-]?";
    if (nachkomma == Nachkomma::KEINE)
        return anfang + "[0-9]{1," + std::to_string(maxVorkomma) + "}";
    // Must come before the branches that print maxNachkomma, since OHNE_GRENZE is no count to be
    // written into a pattern.
    if (maxNachkomma == OHNE_GRENZE)
        return anfang + "[0-9]+(" + t + "[0-9]+)?";
    if (nachkomma == Nachkomma::OPTIONAL)
        return anfang + "[0-9]+(" + t + "[0-9]{0," + std::to_string(maxNachkomma) + "})?";
    // genau(',', 2) gives "[-]?[0-9]+,[0-9]{2}", while bereich(',', 1, 3) ends in "{1,3}".
    if (minNachkomma == maxNachkomma)
        return anfang + "[0-9]+" + t + "[0-9]{" + std::to_string(minNachkomma) + "}";
    return anfang + "[0-9]+" + t + "[0-9]{" + std::to_string(minNachkomma) + "," +
           std::to_string(maxNachkomma) + "}";
}

} // namespace vindelrules_39_0
