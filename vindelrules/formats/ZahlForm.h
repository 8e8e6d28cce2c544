#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace vindelrules_39_0 {

// A number text of the shape [-]?[0-9]+(T[0-9]+)? taken apart in one walk (see ZahlForm::zerlege):
// what every other shape of the check asks of such a text, so that it need not be walked again.
struct ZahlAufbau {
    char trenner = ',';
    bool mitMinus = false;
    std::size_t vorkommaZiffern = 0;
    bool mitTrenner = false;
    std::size_t nachkommaZiffern = 0;
    // No digit other than 0.
    bool nurNullen = true;

    // The byte position of the separator; npos without one.
    std::size_t trennerPosition() const {
        return mitTrenner ? (mitMinus ? 1 : 0) + vorkommaZiffern : std::string_view::npos;
    }
    // The text before the separator, taken apart.
    ZahlAufbau vorkomma() const {
        ZahlAufbau teil = *this;
        teil.mitTrenner = false;
        teil.nachkommaZiffern = 0;
        return teil;
    }
};

// The shape of a number text as one of the number check's patterns describes it: a sign, a run of
// ASCII digits, and a decimal separator with a run of decimal digits. The check asks for every
// number value whether it has such a shape; passt answers that with one walk over the text, and
// regex names the pattern that describes the same texts (the check's patterns have always been
// these texts, and the tests hold the walk to the pattern). Immutable; any thread may ask.
class ZahlForm {
public:
    static constexpr std::size_t OHNE_GRENZE = std::numeric_limits<std::size_t>::max();

    // [-]?[0-9]+(T[0-9]+)? with T the separator ('.' or ','): any number text.
    static ZahlForm mitVorzeichen(char trenner);
    // [+][0-9]+(T[0-9]+)?: a number written with a plus.
    static ZahlForm mitPlus(char trenner);
    // [-]?[0-9]+T[0-9]{n}: exactly n decimal places.
    static ZahlForm genau(char trenner, int n);
    // [-]?[0-9]+(T[0-9]{0,m})?: up to m decimal places, the separator alone allowed.
    static ZahlForm bisZu(char trenner, int m);
    // [-]?[0-9]+T[0-9]{n,m}: n to m decimal places.
    static ZahlForm bereich(char trenner, int n, int m);
    // [-]?[0-9]{1,k}: at most k digits and no separator.
    static ZahlForm vorkomma(int k);

    // Whether the whole text has the shape; a text with any byte that is not a sign, a digit or
    // the separator never has it.
    bool passt(std::string_view text) const;
    // passt(text) for the text that zerlege took apart into aufbau, read from the parts.
    bool passt(const ZahlAufbau& aufbau) const;
    // Whether the text has the shape of mitVorzeichen(trenner); if so its parts are in aufbau.
    static bool zerlege(std::string_view text, char trenner, ZahlAufbau& aufbau);
    // The pattern of the same shape, as the check wrote it.
    std::string regex() const;

private:
    enum class Vorzeichen { MINUS_OPTIONAL, PLUS };
    enum class Nachkomma { KEINE, OPTIONAL, PFLICHT };

    ZahlForm(Vorzeichen vorzeichen, char trenner, std::size_t maxVorkomma, Nachkomma nachkomma,
             std::size_t minNachkomma, std::size_t maxNachkomma);
    // passt for the parts of a text whose sign this form admits.
    bool passtTeile(const ZahlAufbau& aufbau) const;

    Vorzeichen vorzeichen;
    char trenner;
    std::size_t maxVorkomma;
    Nachkomma nachkomma;
    std::size_t minNachkomma;
    std::size_t maxNachkomma;
};

} // namespace vindelrules_39_0
