// Hints on the tax from a change of the form of taxation and on the duration of the business.
// Line 56 holds the additional tax (positive) or the credit of the tax on prepayments already
// taxed (negative); line 57, the prepayments, is wanted only with a credit. None of the three
// hints on the change applies to a small business (a turnover of line 33 or 34 given). A period of
// the business that covers the whole tax year should not be entered at all.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

#include "vindelrules/interfaces/IMetaDataValidierung.h"

#include <string>

namespace tarq_50_2020 {
namespace {

// The small-business turnovers of 2019 and 2020.
TemplateListe kleinunternehmer() {
    return Regel::felder({"3002301", "3002401"});
}

// Line 56 against zero; the zero is built before the line is read.
bool steuerVergleichtMitNull(const Regel& r, const RtIdentifierTemplate& steuer, const IterationState& s,
                             Vergleichsoperator code) {
    const QOVRationalNumber null = konstante("0");
    return r.vergleiche({r.zahl(steuer, s), null}, code);
}

} // namespace

void R_tarq_50_2020::regel_USt_30681(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30681);
    static const auto umsaetze = kleinunternehmer();
    static const auto steuer = Regel::feld("3102901");
    static const auto anzahlungenUndSteuer = Regel::liste({Regel::feld("3102801"), steuer});
    r.pruefe([&](const IterationState& s) {
        return r.alleLeer(umsaetze, s) && r.alleBelegt(anzahlungenUndSteuer, s) &&
               steuerVergleichtMitNull(r, steuer, s, Vergleich::GROESSER);
    });
}

void R_tarq_50_2020::regel_USt_30682(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30682);
    static const auto umsaetze = kleinunternehmer();
    static const auto anzahlungen = Regel::felder({"3102801"});
    static const auto steuer = Regel::felder({"3102901"});
    r.pruefe([&](const IterationState& s) {
        return r.alleLeer(umsaetze, s) && r.alleBelegt(anzahlungen, s) && r.alleLeer(steuer, s);
    });
}

void R_tarq_50_2020::regel_USt_30683(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30683);
    static const auto umsaetze = kleinunternehmer();
    static const auto anzahlungen = Regel::felder({"3102801"});
    static const auto steuer = Regel::einzelfeld("3102901");
    r.pruefe([&](const IterationState& s) {
        return r.alleLeer(umsaetze, s) && r.alleLeer(anzahlungen, s) && r.alleBelegt(steuer, s) &&
               steuerVergleichtMitNull(r, steuer, s, Vergleich::KLEINER);
    });
}

namespace {

// A date of the tax year ("01.01.", "dd.MM."): it depends on nothing but the year, so the one of
// the year of its first use is kept for the process (read-only afterwards); a run under metadata
// of another year builds its own.
class DatumImSteuerjahr {
public:
    explicit DatumImSteuerjahr(const Regel& r, const char* text)
        : text_(text), jahr_(steuerjahrVon(r)), datum_(r.datum(text_, MUSTER)) {}

    QOVDate an(const Regel& r) const { return steuerjahrVon(r) == jahr_ ? datum_ : r.datum(text_, MUSTER); }

private:
    static inline const std::string MUSTER = "dd.MM.";
    static int steuerjahrVon(const Regel& r) { return r.controller().getMetaDaten()->getVZJahr(); }

    std::string text_;
    int jahr_;
    QOVDate datum_;
};

} // namespace

// Begin and end of the period are compared with 01.01. and 31.12. of the tax year; each date is
// built before the range is read.
void R_tarq_50_2020::regel_USt_30676(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30676);
    static const auto zeitraum = Regel::einzelfeld("3001401");
    r.pruefe([&](const IterationState& s) {
        if (!r.alleBelegt(zeitraum, s))
            return false;
        static const DatumImSteuerjahr ersterTag(r, "01.01.");
        const QOVDate jahresbeginn = ersterTag.an(r);
        if (!r.vergleicheDatum({r.beginn(zeitraum, s), jahresbeginn}, Vergleich::GLEICH))
            return false;
        static const DatumImSteuerjahr letzterTag(r, "31.12.");
        const QOVDate jahresende = letzterTag.an(r);
        return r.vergleicheDatum({r.ende(zeitraum, s), jahresende}, Vergleich::GLEICH);
    });
}

} // namespace tarq_50_2020
