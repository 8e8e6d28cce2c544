// The aggregates (sum, minimum, maximum, sum of products) and the comparisons of
// RuntimeController. Aggregates carry the uncertainty of empty or cut-off
// operands in the bound flags of their result.

#include "vindelrules/common/PatternCache.h"
#include "vindelrules/identifiers/TemplateIndexSpace.h"
#include "vindelrules/run/RunDataStore.h"
#include "vindelrules/run/RuntimeController.h"
#include "vindelrules/run/VorkommenDurchlauf.h"
#include "vindelrules/values/Vergleich.h"

#include <memory>

namespace vindelrules_39_0 {

namespace {

using namespace Bedingung;

// The operator code that asks whether a text does not match a pattern.
constexpr int CODE_MUSTER_NICHT = 12;

// Takes just the plain value from wert and sets the two bound flags anew, so flags that wert
// already carried are replaced, not merged. Callers must pass the final state of both directions.
QOVRationalNumber mitFlags(const QOVRationalNumber& wert, bool groesser, bool kleiner) {
    return QOVRationalNumber(wert.getWert(), false, groesser, kleiner);
}

// Special values of the time type, such as not-a-date-time or an infinity, do not count as a real
// point in time.
bool echterZeitpunkt(const QOVDate& datum) {
    return !datum.getZeitpunkt().is_special();
}

} // namespace

// The walk in durchlaufe feeds the values to a local visitor, which folds them and notes what was
// uncertain; the flags are worked out once at the end. An answer that the walk itself returns
// takes precedence over everything folded so far.
QOVRationalNumber RuntimeController::aggregat(const IterationState& zustand, const TemplateListe& liste,
                                              const BedingungsOperatorHelper::Combiner& combiner) {
    // Folds the values; empty fields and cut ranges may make the answer larger or smaller.
    class Faltung final : public VorkommenBesuch<QOVRationalNumber> {
    public:
        Faltung(RuntimeController& c, const BedingungsOperatorHelper::Combiner& combiner)
            : c_(c), combiner_(combiner) {}
        // The format lookup restarts here because it depends on the template's name. The
        // accumulator and the uncertainty flags carry on, so the templates of the list fold into
        // one result. name_ has to be set before leer() can run, which may happen further down in
        // this same method.
        Antwort beginne(VorkommenFolge& folge) override {
            name_ = &folge.getVorlage().getName();
            formatGesucht_ = false;
            if (folge.getVorlage().getFilter() != nullptr)
                markiert = true;
            if (folge.istWiederholbar() && folge.raum().restrictUpper(0, c_.daten->getMaxUsb())) {
                // In a partial check, a range cut here without a row mark makes the whole
                // aggregate not evaluable. Otherwise the cut counts like one empty value.
                if (c_.istTeilpruefung() &&
                    !c_.daten->getZeilenMarke(folge.raum().getName(), c_.teilpruefungsMaske))
                    return QOVRationalNumber::NICHT_AUSWERTBAR;
                leer();
            }
            return std::nullopt;
        }
        Antwort eingegrenzt(VorkommenFolge&, Eingrenzt eingegrenzt) override {
            if (eingegrenzt.geschnitten)
                leer();
            return std::nullopt;
        }
        Antwort besuche(VorkommenFolge&, const RtInternalIdentifier& vorkommen) override {
            const std::string* wert = c_.auswertbarerWert(vorkommen);
            // A value that cannot be evaluated ends the aggregate, unlike an empty one, which
            // merely widens the bounds.
            if (wert == nullptr)
                return QOVRationalNumber::NICHT_AUSWERTBAR;
            const std::string& text = *wert;
            if (text.empty()) {
                leer();
                return std::nullopt;
            }
            // erster lets the combiner tell the initial 0 from a real operand: a minimum over 5
            // and 8 must give 5, not the starting 0.
            acc = combiner_.kombiniere(acc, QOVRationalNumber(text), erster);
            erster = false;
            return std::nullopt;
        }
        QOVRationalNumber acc{0, false, false, false};
        // Stays true until a non-empty value has been folded, so after the walk it also says that
        // acc is still just the starting 0.
        bool erster = true;
        bool leerGesehen = false;
        bool kleinerMoeglich = false;
        bool markiert = false;

    private:
        // The field's format is looked up only when an empty value asks for it.
        void leer() {
            // Set before the early return, since the final flag computation relies on it. Once a
            // smaller result is possible it stays possible, so further empty values need no
            // format.
            leerGesehen = true;
            if (kleinerMoeglich)
                return;
            // A separate bool instead of a null test on format_ keeps even a null result from
            // being looked up again.
            if (!formatGesucht_) {
                format_ = c_.formatVon(*name_);
                formatGesucht_ = true;
            }
            kleinerMoeglich = combiner_.leerMachtKleiner(format_);
        }
        RuntimeController& c_;
        const BedingungsOperatorHelper::Combiner& combiner_;
        const std::string* name_ = nullptr;
        const IFormatDefinition* format_ = nullptr;
        bool formatGesucht_ = false;
    } faltung(*this, combiner);
    if (auto antwort = durchlaufe(zustand, liste, Eingrenzung::TEILPRUEFUNG, Luecken::BESUCHEN, faltung))
        return *antwort;
    // A filter on one of the templates leaves both directions open, even if no value was empty.
    if (faltung.markiert)
        return mitFlags(faltung.acc, true, true);
    if (!faltung.leerGesehen)
        return faltung.acc;
    // If no value was folded, the result is 0 with both directions open. For a sum over 3, empty
    // and 4 the value is 7; the combiner decides whether it may be larger, and the field's format
    // whether it may be smaller.
    return mitFlags(faltung.acc, faltung.erster || combiner.leerMachtGroesser(),
                    faltung.kleinerMoeglich || faltung.erster);
}

QOVRationalNumber RuntimeController::summe(const IterationState& zustand, const TemplateListe& liste) {
    // The temporary combiner lives until the end of this full expression, so the reference the
    // visitor keeps is valid throughout the walk.
    return aggregat(zustand, liste, BedingungsOperatorHelper::SummeCombiner());
}

QOVRationalNumber RuntimeController::minWert(const IterationState& zustand, const TemplateListe& liste) {
    return aggregat(zustand, liste, BedingungsOperatorHelper::MinWertCombiner());
}

QOVRationalNumber RuntimeController::maxWert(const IterationState& zustand, const TemplateListe& liste) {
    return aggregat(zustand, liste, BedingungsOperatorHelper::MaxWertCombiner());
}

namespace {

// Folds numbers that are already at hand, without looking for empty operands. An empty set gives 0
// with no bound flag set.
QOVRationalNumber falte(const ZahlenMenge& werte, const BedingungsOperatorHelper::Combiner& combiner) {
    QOVRationalNumber acc(0, false, false, false);
    bool erster = true;
    for (const QOVRationalNumber& wert : werte) {
        acc = combiner.kombiniere(acc, wert, erster);
        erster = false;
    }
    return acc;
}

} // namespace

QOVRationalNumber RuntimeController::minWert(const ZahlenMenge& werte) const {
    return falte(werte, BedingungsOperatorHelper::MinWertCombiner());
}

QOVRationalNumber RuntimeController::maxWert(const ZahlenMenge& werte) const {
    return falte(werte, BedingungsOperatorHelper::MaxWertCombiner());
}

// Pairs the occurrences of the first and the last template by position and adds up the products:
// 2, 3 and 4, 5 give 2*4 + 3*5 = 23. The walk stops when the shorter side ends. Templates in
// between are not multiplied, but their cuts and filters still make the result uncertain.
QOVRationalNumber RuntimeController::summeProdukte(const IterationState& zustand,
                                                   const TemplateListe& liste) {
    QOVRationalNumber summe(0, false, false, false);
    // Has to come before front() and back(), which are undefined on an empty vector.
    if (liste.empty())
        return summe;
    bool unsicher = false;
    std::vector<std::unique_ptr<VorkommenFolge>> folgen;
    folgen.reserve(liste.size());
    for (const RtIdentifierTemplate& vorlage : liste) {
        folgen.push_back(std::make_unique<VorkommenFolge>(vorlage, zustand));
        VorkommenFolge& folge = *folgen.back();
        if (grenzeEin(folge, Eingrenzung::TEILPRUEFUNG).geschnitten)
            unsicher = true;
        if (vorlage.getFilter() != nullptr)
            unsicher = true;
    }
    VorkommenFolge& links = *folgen.front();
    // A list of one template multiplies its occurrences with themselves.
    std::unique_ptr<VorkommenFolge> selbst;
    VorkommenFolge* rechtsZeiger = folgen.back().get();
    if (folgen.size() == 1) {
        // A second sequence with its own position is needed. Drawing both factors from one would
        // multiply neighbours: 2 and 3 would give 6 instead of 4 + 9 = 13.
        selbst = std::make_unique<VorkommenFolge>(liste.front(), zustand);
        grenzeEin(*selbst, Eingrenzung::TEILPRUEFUNG);
        rechtsZeiger = selbst.get();
    }
    VorkommenFolge& rechts = *rechtsZeiger;
    while (links.hatNaechstes() && rechts.hatNaechstes()) {
        const RtInternalIdentifier a = links.naechstes();
        const RtInternalIdentifier b = rechts.naechstes();
        // Both operands are tested before the unchecked reads below; one that is not evaluable
        // discards the partial sum.
        if (!istAuswertbar(a, false) || !istAuswertbar(b, false))
            return QOVRationalNumber::NICHT_AUSWERTBAR;
        summe = summe + getZahlWertOhnePruefung(a) * getZahlWertOhnePruefung(b);
    }
    return unsicher ? mitFlags(summe, true, true) : summe;
}

BedingungsErgebnis RuntimeController::vergleiche(int code, const QOVRationalNumber& a,
                                                 const QOVRationalNumber& b) const {
    return vergleicheZahlen(code, a, b);
}

// Compares the points in time alone; the empty and not-evaluable states of the dates are not
// consulted here.
BedingungsErgebnis RuntimeController::vergleicheDatum(int code, const QOVDate& a, const QOVDate& b) const {
    return vergleicheDaten(code, a.getZeitpunkt(), b.getZeitpunkt()) ? ERFUELLT : NICHT_ERFUELLT;
}

// An empty or not evaluable operand leaves the condition unfulfilled whatever the code, so a test
// for inequality is not fulfilled either. The plain text b is not checked and may be empty.
BedingungsErgebnis RuntimeController::vergleicheString(int code, const QOVString& a,
                                                       const std::string& b) const {
    if (istLeerOderNichtAuswertbar(a))
        return NICHT_ERFUELLT;
    return vergleicheString(code, a.getWert(), b);
}

BedingungsErgebnis RuntimeController::vergleicheString(int code, const std::string& a,
                                                       const QOVString& b) const {
    if (istLeerOderNichtAuswertbar(b))
        return NICHT_ERFUELLT;
    return vergleicheString(code, a, b.getWert());
}

BedingungsErgebnis RuntimeController::vergleicheString(int code, const QOVString& a,
                                                       const QOVString& b) const {
    if (istLeerOderNichtAuswertbar(a) || istLeerOderNichtAuswertbar(b))
        return NICHT_ERFUELLT;
    return vergleicheString(code, a.getWert(), b.getWert());
}

// The other overloads end here once their operands are checked. This one has no guard of its own,
// so empty texts are compared like any others.
BedingungsErgebnis RuntimeController::vergleicheString(int code, const std::string& a,
                                                       const std::string& b) const {
    return vergleicheTexte(code, a, b) ? ERFUELLT : NICHT_ERFUELLT;
}

// An empty value fulfils neither the match nor its negation, so the two codes are not opposites
// for it. Any code other than CODE_MUSTER_NICHT is treated as the positive question.
BedingungsErgebnis RuntimeController::entsprichtMuster(int code, const QOVString& wert,
                                                       const std::string& muster) const {
    if (wert.getWert().empty())
        return NICHT_ERFUELLT;
    const bool passt = PatternCache::get(muster)->fullMatch(wert.getWert());
    const bool erfuellt = code == CODE_MUSTER_NICHT ? !passt : passt;
    return erfuellt ? ERFUELLT : NICHT_ERFUELLT;
}

// A number is exact when it is evaluable and neither bound is open; an aggregate marked by
// mitFlags in at least one direction fails this test.
bool RuntimeController::istBestimmt(const QOVRationalNumber& wert) const {
    return !wert.istNichtAuswertbar() && !wert.istVielleichtGroesser() && !wert.istVielleichtKleiner();
}

bool RuntimeController::istLeerOderNichtAuswertbar(const QOVString& wert) const {
    return wert.istLeer() || wert.istNichtAuswertbar();
}

BedingungsErgebnis RuntimeController::datumBekannt(const QOVDate& datum) const {
    return echterZeitpunkt(datum) && !datum.istLeer() && !datum.istNichtAuswertbar() ? ERFUELLT
                                                                                     : NICHT_ERFUELLT;
}

// Not the negation of datumBekannt: a date that is not evaluable fulfils neither, and so does a
// real point in time flagged as empty. Without a real point in time, an empty date counts as
// unknown with reservation, any other evaluable one as plainly unknown.
BedingungsErgebnis RuntimeController::datumUnbekannt(const QOVDate& datum) const {
    if (echterZeitpunkt(datum) || datum.istNichtAuswertbar())
        return NICHT_ERFUELLT;
    return datum.istLeer() ? ERFUELLT_UNSICHER : ERFUELLT;
}

} // namespace vindelrules_39_0
