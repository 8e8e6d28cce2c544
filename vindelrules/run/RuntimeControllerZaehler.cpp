// The count, row and period operators of RuntimeController: how many
// occurrences hold values, gaps in the numbering of instances, USBs and rows,
// repeated rows and overlapping periods.

#include "vindelrules/identifiers/GroupedIndexIteration.h"
#include "vindelrules/identifiers/IntervalIterator.h"
#include "vindelrules/identifiers/IterationInterval.h"
#include "vindelrules/identifiers/TemplateIndexSpace.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/run/RunDataStore.h"
#include "vindelrules/run/RuntimeController.h"
#include "vindelrules/run/VorkommenDurchlauf.h"
#include "vindelrules/values/DatumBereich.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <unordered_set>

namespace vindelrules_39_0 {

namespace {

using namespace Bedingung;

// Builds a count with its uncertainty: groesser marks that the true value may be higher, kleiner
// that it may be lower. The counting operators below return their results through it, so 3 with
// both flags false is an exact 3.
QOVRationalNumber zahl(std::int64_t wert, bool groesser, bool kleiner) {
    return QOVRationalNumber(wert, false, groesser, kleiner);
}

// One component of a row tuple: absent, or present with a text or number value.
struct Komponente {
    bool vorhanden = false;
    // Selects which of the two value members counts. While vorhanden is false, neither of them is
    // read.
    bool zahlFeld = false;
    std::string text;
    QOVRationalNumber zahl{0, false, false, false};
};

// A row that takes part in the duplicate search: its full index vector, which later goes into the
// result sets, and one component per template in list order.
struct Zeile {
    std::vector<long> indizes;
    std::vector<Komponente> komponenten;
};

// 0: not equal; 1: equal with some pair absent on both sides; 2: equal and complete.
int vergleicheZeilen(const Zeile& a, const Zeile& b) {
    bool lueckenhaft = false;
    bool einerVorhanden = false;
    for (std::size_t i = 0; i < a.komponenten.size(); ++i) {
        // Components are paired by position, so both rows must have been built from the same
        // template list; b is read up to the length of a without a check of its own.
        const Komponente& x = a.komponenten[i];
        const Komponente& y = b.komponenten[i];
        // Present on one side only counts as different. (A, B) against (A, absent) gives 0, while
        // (A, absent) against (A, absent) gives 1 and (A, B) against (A, B) gives 2.
        if (x.vorhanden != y.vorhanden)
            return 0;
        if (!x.vorhanden) {
            lueckenhaft = true;
            continue;
        }
        einerVorhanden = true;
        // The flag of x decides for both sides, which works because zahlFeld is set per column and
        // not per row.
        if (x.zahlFeld ? x.zahl != y.zahl : x.text != y.text)
            return 0;
    }
    // Two rows without a single value are not duplicates of each other, although none of their
    // pairs differ.
    if (!einerVorhanden)
        return 0;
    return lueckenhaft ? 1 : 2;
}

} // namespace

// Reduces a template to one occurrence: a non-repeatable one is built directly from the state, a
// repeatable one takes the first identifier of its index space. The occurrence need not hold a
// value, so callers ask belegungsStatus before they read it.
RtInternalIdentifier RuntimeController::erstesVorkommen(const RtIdentifierTemplate& vorlage,
                                                        const IterationState& zustand) const {
    if (!vorlage.istWiederholbar())
        return erzeugeInternalIdentifier(zustand, vorlage);
    return TemplateIndexSpace(vorlage, zustand).firstIdentifier();
}

// The visitor adds up the tuples per template in gesamt and the occupied occurrences in anzahl;
// the difference decides whether the count is exact. Any answer from the visitor ends the walk and
// becomes the result, so a single occurrence that cannot be evaluated discards the whole count.
QOVRationalNumber RuntimeController::anzahlBelegt(const IterationState& zustand, const TemplateListe& liste) {
    // Counts the occurrences that hold a value against the tuples the templates name.
    class Zaehlung final : public VorkommenBesuch<QOVRationalNumber> {
    public:
        explicit Zaehlung(RuntimeController& c) : c_(c), streng_(!c.feldnamenEindeutig()) {}
        Antwort beginne(VorkommenFolge& folge) override {
            // An error in the USB indices matters only when a repeatable template ranges over its
            // first dimension; a template that pins that dimension is still counted.
            if (folge.istWiederholbar() && folge.raum().firstSpansRange() && c_.daten->hatUsbIndexFehler())
                return QOVRationalNumber::NICHT_AUSWERTBAR;
            // In a partial check, an undetermined index space would make the total meaningless, so
            // the operator gives up before counting anything of this template.
            if (c_.istTeilpruefung() && folge.raum().isUndeterminedWithSemantics(*c_.daten, streng_))
                return QOVRationalNumber::NICHT_AUSWERTBAR;
            gesamt += folge.anzahlTupel();
            return std::nullopt;
        }
        Antwort besuche(VorkommenFolge& folge, const RtInternalIdentifier& vorkommen) override {
            BedingungsErgebnis status = c_.belegungsStatus(vorkommen, false);
            // Only an empty result is asked again with the second argument set to true. That
            // second status replaces the first, so it can still add to the count or end it as not
            // evaluable.
            if (status == LEER)
                status = c_.belegungsStatus(vorkommen, true);
            if (status == NICHT_AUSWERTBAR)
                return QOVRationalNumber::NICHT_AUSWERTBAR;
            if (status == BELEGT) {
                ++anzahl;
                // A filter makes the count uncertain only once a filtered occurrence has been
                // counted; filtered templates without a hit leave the flag alone.
                unsicher = unsicher || folge.istGefiltert();
            }
            return std::nullopt;
        }
        std::int64_t anzahl = 0;
        std::int64_t gesamt = 0;
        bool unsicher = false;

    private:
        RuntimeController& c_;
        const bool streng_;
    } zaehlung(*this);
    if (auto antwort =
            durchlaufe(zustand, liste, Eingrenzung::TEILPRUEFUNG, Luecken::UEBERSPRINGEN, zaehlung))
        return *antwort;
    // Counted filtered occurrences open the result in both directions. Otherwise only missing
    // values matter: 3 occupied of 5 tuples gives 3 with the upward flag, 5 of 5 gives an exact 5.
    if (zaehlung.unsicher)
        return zahl(zaehlung.anzahl, true, true);
    return zahl(zaehlung.anzahl, zaehlung.anzahl < zaehlung.gesamt, false);
}

// Counts an outer position at most once, however many of its inner occurrences hold a value.
// Unlike anzahlBelegt, it asks for the status a single time and leaves an empty occurrence
// uncounted.
QOVRationalNumber RuntimeController::anzahlBelegtVerschachtelt(const IterationState& zustand,
                                                               const VerschachtelteTemplates& templates) {
    std::int64_t anzahl = 0;
    std::int64_t gesamt = 0;
    for (const auto& [aussen, innen] : templates) {
        GroupedIndexIteration iteration(aussen, innen, zustand);
        if (istTeilpruefung() && iteration.anyUndetermined(*daten, false))
            return QOVRationalNumber::NICHT_AUSWERTBAR;
        // The total has to be taken before restrictToData, so that it covers the unrestricted
        // space. Taken afterwards, tuples without data could drop out and an incomplete count
        // would look exact.
        gesamt += iteration.tupleCount();
        iteration.restrictToData(*daten, teilpruefungsMaske);
        // An identifier with an empty name marks the end of the iteration.
        for (RtInternalIdentifier vorkommen = iteration.nextIdentifier(); !vorkommen.getName().empty();
             vorkommen = iteration.nextIdentifier()) {
            const BedingungsErgebnis status = belegungsStatus(vorkommen, false);
            if (status == NICHT_AUSWERTBAR)
                return QOVRationalNumber::NICHT_AUSWERTBAR;
            if (status == BELEGT) {
                ++anzahl;
                // One hit settles the current outer position, so its remaining inner occurrences
                // are skipped. When there is no further outer position, the break leaves this pair
                // of templates only; the next pair is still counted.
                if (!iteration.advanceOuter())
                    break;
            }
        }
    }
    return zahl(anzahl, anzahl < gesamt, false);
}

// Shared body of both anzahlWert overloads. Exactly one of text and wert must be set: a non-null
// wert selects the number comparison, otherwise text is dereferenced without a check. Both
// pointers are only borrowed for the duration of the walk.
QOVRationalNumber RuntimeController::anzahlWertIntern(const IterationState& zustand,
                                                      const TemplateListe& liste, const std::string* text,
                                                      const QOVRationalNumber* wert) {
    // Counts the occurrences equal to the text or number; cuts and empty fields make it uncertain.
    class Zaehlung final : public VorkommenBesuch<QOVRationalNumber> {
    public:
        Zaehlung(RuntimeController& c, const std::string* text, const QOVRationalNumber* wert)
            : c_(c), text_(text), wert_(wert) {}
        Antwort beginne(VorkommenFolge& folge) override {
            if (folge.istWiederholbar() && folge.raum().firstSpansRange() && c_.daten->hatUsbIndexFehler())
                return QOVRationalNumber::NICHT_AUSWERTBAR;
            return std::nullopt;
        }
        Antwort eingegrenzt(VorkommenFolge& folge, Eingrenzt eingegrenzt) override {
            // A narrowed walk may have left out matching occurrences, and so may a filter. Either
            // one is enough to keep the count from being exact, even if nothing matches.
            if (eingegrenzt.geschnitten || folge.getVorlage().getFilter() != nullptr)
                unsicher = true;
            return std::nullopt;
        }
        Antwort besuche(VorkommenFolge& folge, const RtInternalIdentifier& vorkommen) override {
            const BedingungsErgebnis status = c_.belegungsStatus(vorkommen, false);
            if (status == NICHT_AUSWERTBAR)
                return QOVRationalNumber::NICHT_AUSWERTBAR;
            // An empty field is not a hit, but it could still turn out to hold the value, so it
            // raises the uncertainty instead of the count.
            if (status == LEER) {
                unsicher = true;
                return std::nullopt;
            }
            const bool gleich =
                wert_ != nullptr ? c_.getZahlWert(vorkommen) == *wert_ : c_.getText(vorkommen) == *text_;
            if (gleich) {
                ++anzahl;
                gefiltertGezaehlt = gefiltertGezaehlt || folge.getVorlage().getFilter() != nullptr;
            }
            return std::nullopt;
        }
        std::int64_t anzahl = 0;
        bool unsicher = false;
        bool gefiltertGezaehlt = false;

    private:
        RuntimeController& c_;
        const std::string* text_;
        const QOVRationalNumber* wert_;
    } zaehlung(*this, text, wert);
    if (auto antwort = durchlaufe(zustand, liste, Eingrenzung::TEILPRUEFUNG, Luecken::BESUCHEN, zaehlung))
        return *antwort;
    // The stronger case comes first: a counted hit under a filter may be wrong as well as
    // incomplete. Two unfiltered hits plus one empty field give 2 with the upward flag only; a
    // filtered template without any hit gives 0 with the upward flag only.
    if (zaehlung.gefiltertGezaehlt)
        return zahl(zaehlung.anzahl, true, true);
    return zahl(zaehlung.anzahl, zaehlung.unsicher, false);
}

QOVRationalNumber RuntimeController::anzahlWert(const IterationState& zustand, const TemplateListe& liste,
                                                const std::string& wert) {
    return anzahlWertIntern(zustand, liste, &wert, nullptr);
}

QOVRationalNumber RuntimeController::anzahlWert(const IterationState& zustand, const TemplateListe& liste,
                                                const QOVRationalNumber& wert) {
    return anzahlWertIntern(zustand, liste, nullptr, &wert);
}

// A partial check does not see the full set of instances, so it gets no number. Otherwise the
// stored count is returned as a lower bound, with the upward flag set unconditionally.
QOVRationalNumber RuntimeController::anzahlInstanzen(const std::string& container, int usb) const {
    if (istTeilpruefung())
        return QOVRationalNumber::NICHT_AUSWERTBAR;
    return zahl(daten->getAnzahlInstanzen(container, usb), true, false);
}

// Follows the same rule as anzahlInstanzen: not evaluable in a partial check, otherwise a lower
// bound.
QOVRationalNumber RuntimeController::anzahlUsb() const {
    if (istTeilpruefung())
        return QOVRationalNumber::NICHT_AUSWERTBAR;
    return zahl(daten->getAnzahlUsb(), true, false);
}

// Tracks two row numbers over all templates: the highest occupied one and the highest at which a
// template's walk ended. The result is exact only if the two agree.
QOVRationalNumber RuntimeController::letzteBelegteZeile(const IterationState& zustand,
                                                        const TemplateListe& liste) {
    // The last row that holds a value against the last row each template's walk reaches.
    class Zeilen final : public VorkommenBesuch<QOVRationalNumber> {
    public:
        explicit Zeilen(RuntimeController& c) : c_(c) {}
        Antwort besuche(VorkommenFolge&, const RtInternalIdentifier& vorkommen) override {
            const BedingungsErgebnis status = c_.belegungsStatus(vorkommen, false);
            if (status == NICHT_AUSWERTBAR)
                return QOVRationalNumber::NICHT_AUSWERTBAR;
            // The row is the last index; an occurrence without indices counts as row 0.
            const long zeile = vorkommen.getIndizes().empty() ? 0 : vorkommen.getIndizes().back();
            // Overwritten on each visit and before the status is looked at, so that empty rows at
            // the end of the walk also move it forward.
            letzteBesuchte = zeile;
            if (status == BELEGT)
                letzteBelegte = std::max(letzteBelegte, zeile);
            return std::nullopt;
        }
        void beende(VorkommenFolge&) override {
            // A template without any visited occurrence leaves maximum unchanged. The reset keeps
            // its value from carrying over to the next template.
            if (letzteBesuchte)
                maximum = std::max(maximum, *letzteBesuchte);
            letzteBesuchte.reset();
        }
        long letzteBelegte = 0;
        long maximum = 0;

    private:
        RuntimeController& c_;
        std::optional<long> letzteBesuchte;
    } zeilen(*this);
    if (auto antwort = durchlaufe(zustand, liste, Eingrenzung::KEINE, Luecken::BESUCHEN, zeilen))
        return *antwort;
    // With rows 1 and 3 occupied and a walk up to row 5, this returns 3 with the upward flag; with
    // row 5 occupied it returns an exact 5. Without any occurrence both sides are 0 and the result
    // is an exact 0.
    return zahl(zeilen.letzteBelegte, zeilen.letzteBelegte < zeilen.maximum, false);
}

// Detects gaps by comparing the largest instance number with the number of distinct ones, which
// relies on numbering from 1. A partial check, an unknown container and a USB without instances
// all count as having no gap.
BedingungsErgebnis RuntimeController::instanzenLueckenhaft(const std::string& container, int usb) const {
    if (istTeilpruefung())
        return NICHT_ERFUELLT;
    const RunDataStore::UsbInstanzen* register_ = daten->findeContainer(container);
    if (register_ == nullptr)
        return NICHT_ERFUELLT;
    const auto eintrag = register_->find(usb);
    if (eintrag == register_->end() || eintrag->second.empty())
        return NICHT_ERFUELLT;
    const std::set<int>& instanzen = eintrag->second;
    // For {1, 2, 4} the largest number is 4 but the size is 3, so a gap is reported; for {1, 2, 3}
    // both are 3. A gap is never reported as certain.
    return *instanzen.rbegin() == static_cast<int>(instanzen.size()) ? NICHT_ERFUELLT : ERFUELLT_UNSICHER;
}

// Applies the comparison of instanzenLueckenhaft to the external numbers of the USBs that the
// container is registered for.
BedingungsErgebnis RuntimeController::usbNummerierungLueckenhaft(const std::string& container) const {
    if (istTeilpruefung())
        return NICHT_ERFUELLT;
    const RunDataStore::UsbInstanzen* register_ = daten->findeContainer(container);
    if (register_ == nullptr)
        return NICHT_ERFUELLT;
    const std::map<int, int>& externe = daten->getExterneNummern();
    std::set<int> nummern;
    for (const auto& [intern, instanzen] : *register_) {
        // Internal numbers without an external counterpart are passed over and cannot cause a gap
        // themselves. Internal numbers that share an external one collapse into a single entry of
        // the set.
        const auto extern_ = externe.find(intern);
        if (extern_ != externe.end())
            nummern.insert(extern_->second);
    }
    // External numbers {1, 3} give 3 against a size of 2 and therefore a gap.
    if (nummern.empty() || *nummern.rbegin() == static_cast<int>(nummern.size()))
        return NICHT_ERFUELLT;
    return ERFUELLT_UNSICHER;
}

// Pools the occupied rows of all templates in one set and asks whether they run from 1 without a
// gap. Here the gapless case is the fulfilled one, the reverse of the two methods above.
BedingungsErgebnis RuntimeController::zeilenLueckenlos(const IterationState& zustand,
                                                       const TemplateListe& liste) {
    std::set<int> zeilen;
    const std::optional<BedingungsErgebnis> antwort = durchlaufe<BedingungsErgebnis>(
        zustand, liste, Eingrenzung::KEINE, Luecken::BESUCHEN,
        [&](VorkommenFolge&, const RtInternalIdentifier& vorkommen) -> std::optional<BedingungsErgebnis> {
            const BedingungsErgebnis status = belegungsStatus(vorkommen, false);
            if (status == NICHT_AUSWERTBAR)
                return NICHT_ERFUELLT;
            // The row is taken from the second index, not from the last one as in
            // letzteBelegteZeile. Occurrences with fewer than two indices do not contribute.
            if (status == BELEGT && vorkommen.getIndizes().size() > 1)
                zeilen.insert(vorkommen.getIndizes()[1]);
            return std::nullopt;
        });
    if (antwort)
        return *antwort;
    if (zeilen.empty())
        return NICHT_ERFUELLT;
    // Rows {1, 2, 3} pass. Rows {2, 3} fail, since 3 differs from the size 2: a sequence that does
    // not start at 1 counts as incomplete.
    return *zeilen.rbegin() == static_cast<int>(zeilen.size()) ? ERFUELLT_UNSICHER : NICHT_ERFUELLT;
}

// Computes the duplicates of a whole table part on the first call and answers later calls for its
// other rows by lookup. The result sets belong to the caller and are only added to here, so
// whoever clears bit 0 of cacheWort must also empty them.
BedingungsErgebnis RuntimeController::zeileDoppelt(const IterationState& zustand, const TemplateListe& liste,
                                                   const std::vector<int>& variierteDimensionen,
                                                   IndexVektorMenge& doppelt,
                                                   IndexVektorMenge& moeglichDoppelt, int& cacheWort,
                                                   int tabellenParameter) {
    const std::vector<long>& indizes = zustand.getIndizes();
    const std::size_t n = indizes.size();
    // The last dimension is the row and varies in every case; the others vary only if listed. With
    // three dimensions and {0} listed, 0 and 2 vary and 1 stays fixed.
    const auto variiert = [&](std::size_t d) {
        return d + 1 == n || std::find(variierteDimensionen.begin(), variierteDimensionen.end(),
                                       static_cast<int>(d)) != variierteDimensionen.end();
    };
    // The values of the dimensions that stay fixed: the sets are valid for them only.
    std::vector<long> kombination;
    for (std::size_t d = 0; d < n; ++d)
        if (!variiert(d))
            kombination.push_back(indizes[d]);

    // The bookkeeping is keyed by the address of cacheWort, so the variable must stay in place for
    // as long as its results are to be reused. A cleared bit 0 makes all combinations computed so
    // far count as outdated.
    std::set<std::vector<long>>& berechnet = zeileDoppeltKombinationen[&cacheWort];
    if ((cacheWort & 1) == 0)
        berechnet.clear();
    // The insertion succeeds only for a combination not seen before, which keeps the expensive
    // search to one run per combination.
    if (berechnet.insert(kombination).second) {
        cacheWort |= 1;
        // Both bounds start from the current indices, so a fixed dimension spans just its own
        // value. For (2, 5, 7) with dimensions 0 and 2 varying, the lower bound becomes (1, 5, 1)
        // and the upper one keeps the 5 in the middle.
        std::vector<long> von(indizes);
        std::vector<long> bis(indizes);
        for (std::size_t d = 0; d < n; ++d) {
            if (!variiert(d))
                continue;
            von[d] = 1;
            bis[d] = d + 1 == n ? daten->getMaxZeile() : daten->getMaxWert(static_cast<int>(d));
        }
        IterationInterval intervall(std::move(von), std::move(bis), &daten->getDimensionTable(),
                                    tabellenParameter);
        // Whether a column is numeric depends on the template name alone, so it is looked up once
        // here and not again for each row.
        std::vector<bool> zahlFelder;
        zahlFelder.reserve(liste.size());
        for (const RtIdentifierTemplate& vorlage : liste)
            zahlFelder.push_back(istZahlFeld(vorlage.getName()));

        std::vector<Zeile> gesammelt;
        IntervalIterator iterator(intervall);
        while (iterator.hasNext()) {
            const IterationState zeilenZustand = iterator.next();
            Zeile zeile{zeilenZustand.getIndizes(), {}};
            zeile.komponenten.reserve(liste.size());
            bool verworfen = false;
            bool einerVorhanden = false;
            for (std::size_t i = 0; i < liste.size() && !verworfen; ++i) {
                const RtInternalIdentifier vorkommen = erstesVorkommen(liste[i], zeilenZustand);
                const BedingungsErgebnis status = belegungsStatus(vorkommen, false);
                Komponente komponente;
                komponente.zahlFeld = zahlFelder[i];
                // One component that cannot be evaluated discards the whole row, because no
                // comparison with it would be reliable. An empty component stays in as absent and
                // can still lead to a possible duplicate.
                if (status == NICHT_AUSWERTBAR) {
                    verworfen = true;
                } else if (status == BELEGT) {
                    komponente.vorhanden = true;
                    einerVorhanden = true;
                    if (komponente.zahlFeld)
                        komponente.zahl = getZahlWert(vorkommen);
                    else
                        komponente.text = getText(vorkommen);
                }
                zeile.komponenten.push_back(std::move(komponente));
            }
            // Rows that pass this point have one component per template, which vergleicheZeilen
            // depends on, and at least one value.
            if (verworfen || !einerVorhanden)
                continue;
            // Each row is compared with all rows kept before it and is appended only afterwards,
            // so it never meets itself. Both partners are recorded, which makes the earlier row
            // count as a duplicate too. The effort grows with the square of the number of kept
            // rows.
            for (const Zeile& frueher : gesammelt) {
                const int gleich = vergleicheZeilen(zeile, frueher);
                IndexVektorMenge* ziel = gleich == 2 ? &doppelt : gleich == 1 ? &moeglichDoppelt : nullptr;
                if (ziel != nullptr) {
                    ziel->insert(zeile.indizes);
                    ziel->insert(frueher.indizes);
                }
            }
            gesammelt.push_back(std::move(zeile));
        }
    }
    // Certain duplicates are looked up before possible ones. A row that was discarded or had no
    // partner is in neither set and is not fulfilled.
    if (doppelt.count(indizes) != 0)
        return ERFUELLT;
    return moeglichDoppelt.count(indizes) != 0 ? ERFUELLT_UNSICHER : NICHT_ERFUELLT;
}

// Compares each occupied period with those collected before it, so every pair is tested once, and
// the first overlap ends the walk. With days 1 to 10, 20 to 25 and 22 to 30, the third period
// meets the second.
BedingungsErgebnis RuntimeController::zeitraeumeUeberschneiden(const IterationState& zustand,
                                                               const TemplateListe& liste) {
    std::vector<DatumBereich> zeitraeume;
    return durchlaufe<BedingungsErgebnis>(
               zustand, liste, Eingrenzung::DATEN, Luecken::BESUCHEN,
               [&](VorkommenFolge& folge,
                   const RtInternalIdentifier& vorkommen) -> std::optional<BedingungsErgebnis> {
                   // Occurrences that cannot be evaluated are skipped just like empty ones; they
                   // do not end the walk.
                   if (belegungsStatus(vorkommen, false) != BELEGT)
                       return std::nullopt;
                   DatumBereich zeitraum(getDatumBereichBeginn(vorkommen).getZeitpunkt(),
                                         getDatumBereichEnde(vorkommen).getZeitpunkt(), logger);
                   // The test comes before the period is stored, since otherwise it would overlap
                   // itself. A filter on the template being walked weakens the result to
                   // uncertain.
                   if (zeitraum.ueberschneidetEinen(zeitraeume))
                       return folge.getVorlage().getFilter() != nullptr ? ERFUELLT_UNSICHER : ERFUELLT;
                   zeitraeume.push_back(std::move(zeitraum));
                   return std::nullopt;
               })
        .value_or(NICHT_ERFUELLT);
}

// Tests one anchor period against the periods of the list. Only the first anchor template is used,
// and without an occupied anchor nothing can overlap.
BedingungsErgebnis RuntimeController::zeitraumUeberschneidet(const IterationState& zustand,
                                                             const TemplateListe& anker,
                                                             const TemplateListe& liste) {
    if (anker.empty())
        return NICHT_ERFUELLT;
    const RtInternalIdentifier ankerVorkommen = erstesVorkommen(anker.front(), zustand);
    if (belegungsStatus(ankerVorkommen, false) != BELEGT)
        return NICHT_ERFUELLT;
    const DatumBereich ankerZeitraum(getDatumBereichBeginn(ankerVorkommen).getZeitpunkt(),
                                     getDatumBereichEnde(ankerVorkommen).getZeitpunkt(), logger);
    // The anchor overlaps itself; it is compared with the other occurrences only.
    const RtInternalIdentifier ankerPosition = daten->loeseSemantischAuf(ankerVorkommen);
    return durchlaufe<BedingungsErgebnis>(
               zustand, liste, Eingrenzung::DATEN, Luecken::UEBERSPRINGEN,
               [&](VorkommenFolge& folge,
                   const RtInternalIdentifier& vorkommen) -> std::optional<BedingungsErgebnis> {
                   if (belegungsStatus(vorkommen, false) != BELEGT ||
                       daten->loeseSemantischAuf(vorkommen) == ankerPosition)
                       return std::nullopt;
                   const DatumBereich zeitraum(getDatumBereichBeginn(vorkommen).getZeitpunkt(),
                                               getDatumBereichEnde(vorkommen).getZeitpunkt(), logger);
                   if (ankerZeitraum.ueberschneidet(zeitraum))
                       return folge.getVorlage().getFilter() != nullptr ? ERFUELLT_UNSICHER : ERFUELLT;
                   return std::nullopt;
               })
        .value_or(NICHT_ERFUELLT);
}

// Takes the first two occupied fields in list order and compares the second text as a whole with
// the first four characters of the first. With fewer than two occupied fields the condition is not
// fulfilled.
BedingungsErgebnis RuntimeController::ersteVierZeichenUngleich(const IterationState& zustand,
                                                               const TemplateListe& liste) {
    std::vector<std::string> texte;
    for (const RtIdentifierTemplate& vorlage : liste) {
        const RtInternalIdentifier vorkommen = erstesVorkommen(vorlage, zustand);
        if (belegungsStatus(vorkommen, false) == BELEGT)
            texte.push_back(daten->getWert(vorkommen));
        if (texte.size() == 2)
            break;
    }
    if (texte.size() < 2)
        return NICHT_ERFUELLT;
    // The order matters: "ABCDE" followed by "ABCD" counts as equal, "ABCD" followed by "ABCDE" as
    // unequal. A first text shorter than four characters is compared in full, since substr stops
    // at its end.
    return texte[1] == texte[0].substr(0, 4) ? NICHT_ERFUELLT : ERFUELLT;
}

} // namespace vindelrules_39_0
