#include "vindelrules/formats/ZahlForm.h"

#include "vindelrules/common/Pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vindelrules_39_0 {
namespace {

// Every shape the number check uses, for both separators and the decimal places and digit limits
// that formats give (and the borders around them).
std::vector<ZahlForm> alleFormen() {
    std::vector<ZahlForm> formen;
    for (const char trenner : {'.', ','}) {
        formen.push_back(ZahlForm::mitVorzeichen(trenner));
        formen.push_back(ZahlForm::mitPlus(trenner));
        for (int n = 1; n <= 4; ++n) {
            formen.push_back(ZahlForm::genau(trenner, n));
            formen.push_back(ZahlForm::bisZu(trenner, n));
            for (int m = n; m <= 4; ++m)
                formen.push_back(ZahlForm::bereich(trenner, n, m));
        }
    }
    for (int k = 1; k <= 4; ++k)
        formen.push_back(ZahlForm::vorkomma(k));
    formen.push_back(ZahlForm::vorkomma(15));
    return formen;
}

// Every text of up to five characters over signs, digits (zero and others), both separators, a
// space, a letter, a two-byte character, a byte that is no UTF-8 and a line break; and longer
// texts around digit limits, leading zeros and overlong runs.
std::vector<std::string> alleTexte() {
    const std::vector<std::string> zeichen = {"-", "+", "0",        "7",    ".", ",",
                                              " ", "a", "\xC3\xA4", "\xFF", "\n"};
    std::vector<std::string> texte = {""};
    std::vector<std::string> letzte = {""};
    for (int laenge = 1; laenge <= 5; ++laenge) {
        std::vector<std::string> naechste;
        for (const std::string& anfang : letzte)
            for (const std::string& z : zeichen)
                naechste.push_back(anfang + z);
        texte.insert(texte.end(), naechste.begin(), naechste.end());
        letzte = std::move(naechste);
    }
    for (const std::string anfang : {"", "-", "+"})
        for (std::size_t vor = 0; vor <= 17; ++vor)
            for (const std::string trenner : {"", ".", ","})
                for (std::size_t nach = 0; nach <= 6; ++nach) {
                    const std::string text =
                        anfang + std::string(vor, '1') + trenner + std::string(nach, '0');
                    texte.push_back(text);
                    texte.push_back("0" + text);
                    texte.push_back(text + " ");
                    texte.push_back(text + "\xC3\xA4");
                }
    texte.push_back(std::string(100000, '9'));
    texte.push_back("-" + std::string(50000, '0') + "," + std::string(50000, '0'));
    // A NUL byte inside the digits.
    texte.push_back(std::string("12\0003", 4));
    return texte;
}

TEST(ZahlForm, PasstWieIhrPatternAufJedemText) {
    const std::vector<std::string> texte = alleTexte();
    for (const ZahlForm& form : alleFormen()) {
        Pattern pattern(form.regex());
        pattern.beschleunige();
        std::size_t abweichungen = 0;
        for (const std::string& text : texte) {
            if (form.passt(text) != pattern.fullMatch(text) && ++abweichungen <= 5)
                ADD_FAILURE() << form.regex() << " auf \"" << text << "\": Form " << form.passt(text);
        }
        EXPECT_EQ(abweichungen, 0u) << form.regex();
    }
}

// A value taken apart once answers every shape as the walk of the value does, and its parts are
// those of the text: the number check reads the later shapes and its counts from them.
TEST(ZahlForm, ZerlegterTextPasstWieDerText) {
    const std::vector<std::string> texte = alleTexte();
    const std::vector<ZahlForm> formen = alleFormen();
    for (const char trenner : {'.', ','}) {
        std::size_t abweichungen = 0;
        for (const std::string& text : texte) {
            ZahlAufbau aufbau;
            const bool zerlegt = ZahlForm::zerlege(text, trenner, aufbau);
            EXPECT_EQ(zerlegt, ZahlForm::mitVorzeichen(trenner).passt(text))
                << trenner << " \"" << text << "\"";
            if (!zerlegt)
                continue;
            const std::size_t position = text.find(trenner);
            const std::string_view vorTrenner = std::string_view(text).substr(0, position);
            const bool mitMinus = text.front() == '-';
            const bool mitTrenner = position != std::string::npos;
            const std::size_t vorkomma = vorTrenner.size() - (mitMinus ? 1 : 0);
            const bool teileStimmen =
                aufbau.mitMinus == mitMinus && aufbau.mitTrenner == mitTrenner &&
                aufbau.trennerPosition() == position && aufbau.vorkommaZiffern == vorkomma &&
                aufbau.nachkommaZiffern == (mitTrenner ? text.size() - position - 1 : 0) &&
                aufbau.nurNullen == (text.find_first_of("123456789") == std::string::npos);
            if (!teileStimmen && ++abweichungen <= 5)
                ADD_FAILURE() << "Teile von \"" << text << "\" mit " << trenner;
            for (const ZahlForm& form : formen) {
                if (form.passt(aufbau) != form.passt(text) && ++abweichungen <= 5)
                    ADD_FAILURE() << form.regex() << " auf \"" << text << "\" zerlegt mit " << trenner;
                if (form.passt(aufbau.vorkomma()) != form.passt(vorTrenner) && ++abweichungen <= 5)
                    ADD_FAILURE() << form.regex() << " auf \"" << vorTrenner << "\" vor dem Trenner";
            }
        }
        EXPECT_EQ(abweichungen, 0u) << trenner;
    }
}

// The shapes stand for the patterns the check has always matched; their texts stay those.
TEST(ZahlForm, NenntDiePatternDerPruefung) {
    EXPECT_EQ(ZahlForm::mitVorzeichen('.').regex(), "[-]?[0-9]+(\\.[0-9]+)?");
    EXPECT_EQ(ZahlForm::mitVorzeichen(',').regex(), "[-]?[0-9]+(,[0-9]+)?");
    EXPECT_EQ(ZahlForm::mitPlus('.').regex(), "[+][0-9]+(\\.[0-9]+)?");
    EXPECT_EQ(ZahlForm::mitPlus(',').regex(), "[+][0-9]+(,[0-9]+)?");
    EXPECT_EQ(ZahlForm::genau(',', 2).regex(), "[-]?[0-9]+,[0-9]{2}");
    EXPECT_EQ(ZahlForm::bisZu('.', 3).regex(), "[-]?[0-9]+(\\.[0-9]{0,3})?");
    EXPECT_EQ(ZahlForm::bereich(',', 1, 4).regex(), "[-]?[0-9]+,[0-9]{1,4}");
    EXPECT_EQ(ZahlForm::vorkomma(12).regex(), "[-]?[0-9]{1,12}");
}

} // namespace
} // namespace vindelrules_39_0
