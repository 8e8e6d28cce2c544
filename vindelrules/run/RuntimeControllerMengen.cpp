// The value-set operators of RuntimeController: values of a template list
// against literal sets or against the values of another list, repeated values
// and checks by predefined field type.

#include "vindelrules/formats/FormatDefinitionVordefiniert.h"
#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/identifiers/TemplateIndexSpace.h"
#include "vindelrules/run/RunDataStore.h"
#include "vindelrules/run/RuntimeController.h"
#include "vindelrules/run/VorkommenDurchlauf.h"

#include <optional>

namespace vindelrules_39_0 {

namespace {

using namespace Bedingung;

// A number with one of these flags has no exact value, so an equality with it would prove nothing.
bool hatFlag(const QOVRationalNumber& zahl) {
    return zahl.istNichtAuswertbar() || zahl.istVielleichtGroesser() || zahl.istVielleichtKleiner();
}

// Doubt lowers ERFUELLT and leaves the other results alone; in particular it never turns
// NICHT_ERFUELLT into a yes.
BedingungsErgebnis mitUnsicherheit(BedingungsErgebnis ergebnis, bool unsicher) {
    return unsicher && ergebnis == ERFUELLT ? ERFUELLT_UNSICHER : ergebnis;
}

} // namespace

// Asks for a proven match. getText gives the empty text for an empty value and for one that cannot
// be evaluated, so both end in NICHT_ERFUELLT.
BedingungsErgebnis RuntimeController::istEinerVon(const RtInternalIdentifier& vorkommen,
                                                  const ZahlenMenge& menge) const {
    const std::string text = getText(vorkommen);
    if (text.empty())
        return NICHT_ERFUELLT;
    const QOVRationalNumber wert(text);
    // The set is walked instead of searched, so that flagged elements can be passed over before
    // they are compared.
    for (const QOVRationalNumber& element : menge)
        if (!hatFlag(element) && element == wert)
            return ERFUELLT;
    return NICHT_ERFUELLT;
}

BedingungsErgebnis RuntimeController::istEinerVon(const IterationState& zustand,
                                                  const RtIdentifierTemplate& vorlage,
                                                  const ZahlenMenge& menge) const {
    // The template overloads in this group first fix the occurrence for the current state and then
    // use the overload for one occurrence, so the rules for empty values are the same.
    return istEinerVon(erzeugeInternalIdentifier(zustand, vorlage), menge);
}

// Not the negation of istEinerVon: for an empty value both answer NICHT_ERFUELLT. For the value 3,
// the set {1, 2} gives ERFUELLT, and the same set with a "perhaps greater" flag on 2 gives
// ERFUELLT_UNSICHER.
BedingungsErgebnis RuntimeController::istKeinerVon(const RtInternalIdentifier& vorkommen,
                                                   const ZahlenMenge& menge) const {
    const std::string text = getText(vorkommen);
    if (text.empty())
        return NICHT_ERFUELLT;
    const QOVRationalNumber wert(text);
    bool unsicher = false;
    for (const QOVRationalNumber& element : menge) {
        // An element that cannot be evaluated might equal the value, so "none of them" cannot be
        // claimed.
        if (element.istNichtAuswertbar())
            return NICHT_ERFUELLT;
        if (element.istVielleichtGroesser() || element.istVielleichtKleiner()) {
            // The doubt is only noted and the loop goes on, because a later element may still
            // match exactly. Both early exits give NICHT_ERFUELLT, so the order of the elements
            // does not change the result.
            unsicher = true;
            continue;
        }
        if (element == wert)
            return NICHT_ERFUELLT;
    }
    return unsicher ? ERFUELLT_UNSICHER : ERFUELLT;
}

BedingungsErgebnis RuntimeController::istKeinerVon(const IterationState& zustand,
                                                   const RtIdentifierTemplate& vorlage,
                                                   const ZahlenMenge& menge) const {
    return istKeinerVon(erzeugeInternalIdentifier(zustand, vorlage), menge);
}

// The text counterpart: elements are compared as QOVString through the order of the set, so one
// lookup replaces the loop of the number overload.
BedingungsErgebnis RuntimeController::istEinerVon(const RtInternalIdentifier& vorkommen,
                                                  const QOVStringMenge& menge) const {
    const QOVString s = getStringWert(vorkommen);
    if (s.getWert().empty())
        return NICHT_ERFUELLT;
    return menge.count(s) != 0 ? ERFUELLT : NICHT_ERFUELLT;
}

BedingungsErgebnis RuntimeController::istEinerVon(const IterationState& zustand,
                                                  const RtIdentifierTemplate& vorlage,
                                                  const QOVStringMenge& menge) const {
    return istEinerVon(erzeugeInternalIdentifier(zustand, vorlage), menge);
}

BedingungsErgebnis RuntimeController::istKeinerVon(const RtInternalIdentifier& vorkommen,
                                                   const QOVStringMenge& menge) const {
    const QOVString s = getStringWert(vorkommen);
    // Membership is tested before the special elements, so an actual match wins over the doubt
    // they would raise.
    if (s.getWert().empty() || menge.count(s) != 0)
        return NICHT_ERFUELLT;
    // The value is now known to differ from the elements as they stand. What remains is whether
    // the set itself is complete: an element that cannot be evaluated denies the condition, an
    // empty one makes it uncertain.
    for (const QOVString& element : menge) {
        if (element.istNichtAuswertbar())
            return NICHT_ERFUELLT;
        if (element.istLeer())
            return ERFUELLT_UNSICHER;
    }
    return ERFUELLT;
}

BedingungsErgebnis RuntimeController::istKeinerVon(const IterationState& zustand,
                                                   const RtIdentifierTemplate& vorlage,
                                                   const QOVStringMenge& menge) const {
    return istKeinerVon(erzeugeInternalIdentifier(zustand, vorlage), menge);
}

// The mode picks one of the two sets and ignores the other. Number mode makes "7" and "07" the
// same value, while text mode keeps them apart.
bool RuntimeController::istInMenge(const RtInternalIdentifier& vorkommen, const ZahlenMenge& zahlen,
                                   const TextMenge& texte, bool zahlModus) const {
    if (zahlModus) {
        // An invalid value equals nothing, not even another invalid value (as operator== answers).
        const QOVRationalNumber zahl = getZahlWert(vorkommen);
        return !zahl.istUngueltig() && zahlen.count(zahl) != 0;
    }
    return texte.count(getText(vorkommen)) != 0;
}

// The first template sets the mode for the whole list, so a list that mixes number and text fields
// is compared in the way of its first field. An empty list means text mode.
bool RuntimeController::ersteTemplateIstZahlFeld(const TemplateListe& liste) const {
    return !liste.empty() && istZahlFeld(liste.front().getName());
}

// In text mode the result stays empty and unread, since istInMenge then looks at the texts. Texts
// that denote the same number fall together into one element.
ZahlenMenge RuntimeController::zahlenMenge(const TextMenge& texte, bool zahlFeld) const {
    ZahlenMenge zahlen;
    if (zahlFeld)
        for (const std::string& text : texte)
            zahlen.insert(QOVRationalNumber(text));
    return zahlen;
}

namespace {

using Antwort = std::optional<BedingungsErgebnis>;

// The narrowing of the value-set operators: a filter or a cut makes the answer uncertain; a refused
// narrowing ends the walk with NICHT_ERFUELLT.
class MengenBesuch : public VorkommenBesuch<BedingungsErgebnis> {
public:
    // Holds a reference to the caller's flag, which therefore has to outlive the walk.
    explicit MengenBesuch(bool& unsicher) : unsicher_(unsicher) {}
    // Handles the outcome of the narrowing, while besuche handles the occurrences. The flag is set
    // before the refusal is looked at, so a caller that reads it after a refused walk sees the
    // doubt too.
    Antwort eingegrenzt(VorkommenFolge& folge, RuntimeController::Eingrenzt eingegrenzt) override {
        if (folge.getVorlage().getFilter() != nullptr || eingegrenzt.geschnitten)
            unsicher_ = true;
        if (eingegrenzt.abgelehnt)
            return NICHT_ERFUELLT;
        return std::nullopt;
    }

protected:
    // The visiting function of a walk writes to the same variable, so doubts from narrowing and
    // from single values end up in one flag.
    bool& unsicher_;
};

// Joins the shared narrowing rule with a lambda for the occurrences. The type of the lambda is
// deduced from the constructor arguments, so callers need not name it.
template <class Funktion> class MengenBesuchMit final : public MengenBesuch {
public:
    MengenBesuchMit(bool& unsicher, Funktion funktion)
        : MengenBesuch(unsicher), funktion_(std::move(funktion)) {}
    Antwort besuche(VorkommenFolge& folge, const RtInternalIdentifier& vorkommen) override {
        return funktion_(folge, vorkommen);
    }

private:
    Funktion funktion_;
};

} // namespace

// Literals come from the rule itself and bring no doubt of their own, hence the false at the end.
// They are passed as numbers and as texts, and the mode selects which form is used.
BedingungsErgebnis RuntimeController::keinWertInMenge(const IterationState& zustand,
                                                      const TemplateListe& liste, const TextMenge& literale) {
    const bool zahlModus = ersteTemplateIstZahlFeld(liste);
    return keinWertInMenge(zustand, liste, zahlenMenge(literale, zahlModus), literale, zahlModus, false);
}

// Needs each occurrence to be readable and outside the set. With the set {B}, the values A, C give
// ERFUELLT, A and an empty value give ERFUELLT_UNSICHER, and A, B give NICHT_ERFUELLT.
BedingungsErgebnis RuntimeController::keinWertInMenge(const IterationState& zustand,
                                                      const TemplateListe& liste, const ZahlenMenge& zahlen,
                                                      const TextMenge& texte, bool zahlModus, bool unsicher,
                                                      bool abbrechen) {
    // Lets a caller that already knows the comparison cannot be made get its answer without a
    // walk.
    if (abbrechen)
        return NICHT_ERFUELLT;
    // The parameter unsicher is a local copy that starts with the caller's doubt. The visitor and
    // the lambda both add to it, and it is read after the walk.
    MengenBesuchMit besuch(unsicher, [&](VorkommenFolge&, const RtInternalIdentifier& vorkommen) -> Antwort {
        const BedingungsErgebnis status = belegungsStatus(vorkommen, false);
        if (status == NICHT_AUSWERTBAR)
            return NICHT_ERFUELLT;
        // An empty value is no match, but it leaves open what the field would hold, so the walk
        // goes on with doubt noted.
        if (status == LEER)
            unsicher = true;
        else if (istInMenge(vorkommen, zahlen, texte, zahlModus))
            return NICHT_ERFUELLT;
        return std::nullopt;
    });
    if (const Antwort antwort =
            durchlaufe(zustand, liste, Eingrenzung::WERTEMENGE, Luecken::BESUCHEN, besuch))
        return *antwort;
    return unsicher ? ERFUELLT_UNSICHER : ERFUELLT;
}

BedingungsErgebnis RuntimeController::einWertInMenge(const IterationState& zustand,
                                                     const TemplateListe& liste, const TextMenge& literale) {
    const bool zahlModus = ersteTemplateIstZahlFeld(liste);
    return einWertInMenge(zustand, liste, zahlenMenge(literale, zahlModus), literale, zahlModus, false);
}

// One proven member is enough. Empty values and those that cannot be evaluated are passed over
// here, whereas in keinWertInMenge they cause doubt or denial.
BedingungsErgebnis RuntimeController::einWertInMenge(const IterationState& zustand,
                                                     const TemplateListe& liste, const ZahlenMenge& zahlen,
                                                     const TextMenge& texte, bool zahlModus, bool unsicher) {
    // Nothing can be in an empty set, so the walk is spared. The texts are asked in number mode
    // too, because the numbers are built from them.
    if (texte.empty())
        return NICHT_ERFUELLT;
    return durchlaufe<BedingungsErgebnis>(
               zustand, liste, Eingrenzung::DATEN, Luecken::UEBERSPRINGEN,
               [&](VorkommenFolge& folge, const RtInternalIdentifier& vorkommen) -> Antwort {
                   // The status is tested first, so that an empty text is not compared with the
                   // set. A hit is uncertain if its occurrence is filtered or if the caller
                   // brought doubt along.
                   if (belegungsStatus(vorkommen, false) == BELEGT &&
                       istInMenge(vorkommen, zahlen, texte, zahlModus))
                       return mitUnsicherheit(folge.istGefiltert() ? ERFUELLT_UNSICHER : ERFUELLT, unsicher);
                   return std::nullopt;
               })
        .value_or(NICHT_ERFUELLT);
}

BedingungsErgebnis RuntimeController::einWertNichtInMenge(const IterationState& zustand,
                                                          const TemplateListe& liste,
                                                          const TextMenge& literale) {
    const bool zahlModus = ersteTemplateIstZahlFeld(liste);
    return einWertNichtInMenge(zustand, liste, zahlenMenge(literale, zahlModus), literale, zahlModus, false);
}

// Looks for one occupied value outside the set. Such a value may exist although others match: the
// values A, B against {A} give ERFUELLT at B.
BedingungsErgebnis RuntimeController::einWertNichtInMenge(const IterationState& zustand,
                                                          const TemplateListe& liste,
                                                          const ZahlenMenge& zahlen, const TextMenge& texte,
                                                          bool zahlModus, bool unsicher, bool abbrechen) {
    if (abbrechen)
        return NICHT_ERFUELLT;
    return durchlaufe<BedingungsErgebnis>(
               zustand, liste, Eingrenzung::DATEN, Luecken::BESUCHEN,
               [&](VorkommenFolge& folge, const RtInternalIdentifier& vorkommen) -> Antwort {
                   // In number mode an invalid number is in no set, as istInMenge answers, so an
                   // occupied field with such a value fulfils the condition.
                   if (belegungsStatus(vorkommen, false) == BELEGT &&
                       !istInMenge(vorkommen, zahlen, texte, zahlModus))
                       return mitUnsicherheit(folge.istGefiltert() ? ERFUELLT_UNSICHER : ERFUELLT, unsicher);
                   return std::nullopt;
               })
        .value_or(NICHT_ERFUELLT);
}

// Gathers the comparison values for the operators that claim a value is missing from them. This
// claim needs the complete set, so the return value tells whether it could be gathered; after
// false, werte may hold a part of it and must not be used.
bool RuntimeController::sammleWerte(const IterationState& zustand, const TemplateListe& liste,
                                    TextMenge& werte, bool& unsicher) {
    // Reset before the visitor gets its reference, so a value left by the caller does not count as
    // doubt.
    unsicher = false;
    MengenBesuchMit besuch(unsicher, [&](VorkommenFolge&, const RtInternalIdentifier& vorkommen) -> Antwort {
        const BedingungsErgebnis status = belegungsStatus(vorkommen, false);
        // One value that cannot be evaluated leaves the set incomplete. Ending the walk here turns
        // the return value into false.
        if (status == NICHT_AUSWERTBAR)
            return NICHT_ERFUELLT;
        if (status == LEER)
            unsicher = true;
        else
            werte.insert(getText(vorkommen));
        return std::nullopt;
    });
    // Which answer ended the walk does not matter, just that there was one.
    return !durchlaufe(zustand, liste, Eingrenzung::WERTEMENGE, Luecken::BESUCHEN, besuch).has_value();
}

// The lenient counterpart of sammleWerte for operators that look for a match: missing values can
// hide a match but cannot fake one, so they are skipped. The return value means doubt here, not
// success.
bool RuntimeController::sammleBelegteWerte(const IterationState& zustand, const TemplateListe& liste,
                                           TextMenge& werte) {
    bool unsicher = false;
    // The lambda never answers, so the walk runs to its end and its result is dropped.
    durchlaufe<BedingungsErgebnis>(
        zustand, liste, Eingrenzung::DATEN, Luecken::UEBERSPRINGEN,
        [&](VorkommenFolge& folge, const RtInternalIdentifier& vorkommen) -> Antwort {
            if (belegungsStatus(vorkommen, false) != BELEGT)
                return std::nullopt;
            werte.insert(getText(vorkommen));
            // Raised only for occupied occurrences, so a filtered template that contributes no
            // text adds no doubt.
            unsicher = unsicher || folge.getVorlage().getFilter() != nullptr;
            return std::nullopt;
        });
    return unsicher;
}

// An uncertain hit in einerBelegt counts as a value here.
bool RuntimeController::keinWertBelegt(const IterationState& zustand, const TemplateListe& liste) {
    return einerBelegt(zustand, liste) == NICHT_ERFUELLT;
}

// The comparison values are gathered first, then the checked list is walked against them. If the
// checked field holds 3 and the other list holds 1 and an empty value, the answer is
// ERFUELLT_UNSICHER, because the empty one might have been 3.
BedingungsErgebnis RuntimeController::keinWertInWertenVon(const IterationState& zustand,
                                                          const TemplateListe& geprueft,
                                                          const TemplateListe& werte) {
    TextMenge texte;
    bool unsicher = false;
    if (!sammleWerte(zustand, werte, texte, unsicher))
        return NICHT_ERFUELLT;
    // The checked list sets the mode, not the list that supplied the values, so texts from a text
    // field are read as numbers when the checked field is one.
    const bool zahlModus = ersteTemplateIstZahlFeld(geprueft);
    return keinWertInMenge(zustand, geprueft, zahlenMenge(texte, zahlModus), texte, zahlModus, unsicher);
}

BedingungsErgebnis RuntimeController::einWertInWertenVon(const IterationState& zustand,
                                                         const TemplateListe& geprueft,
                                                         const TemplateListe& werte) {
    TextMenge texte;
    const bool unsicher = sammleBelegteWerte(zustand, werte, texte);
    const bool zahlModus = ersteTemplateIstZahlFeld(geprueft);
    const BedingungsErgebnis antwort =
        einWertInMenge(zustand, geprueft, zahlenMenge(texte, zahlModus), texte, zahlModus, false);
    // The doubt is applied after the search and not passed into it. A miss stays NICHT_ERFUELLT,
    // and if no value was gathered einWertInMenge has already answered so.
    return unsicher && antwort != NICHT_ERFUELLT ? ERFUELLT_UNSICHER : antwort;
}

BedingungsErgebnis RuntimeController::einWertNichtInWertenVon(const IterationState& zustand,
                                                              const TemplateListe& geprueft,
                                                              const TemplateListe& werte) {
    // Without an occupied value in the checked list no answer but NICHT_ERFUELLT is possible, so
    // the other list is not gathered in that case.
    if (keinWertBelegt(zustand, geprueft))
        return NICHT_ERFUELLT;
    TextMenge texte;
    bool unsicher = false;
    if (!sammleWerte(zustand, werte, texte, unsicher))
        return NICHT_ERFUELLT;
    const bool zahlModus = ersteTemplateIstZahlFeld(geprueft);
    return einWertNichtInMenge(zustand, geprueft, zahlenMenge(texte, zahlModus), texte, zahlModus, unsicher);
}

// Remembers the occupied values met so far, as numbers or as texts, and answers at the first
// repetition: A, B, A ends at the third occurrence. Only the set of the chosen mode is filled.
BedingungsErgebnis RuntimeController::wertDoppelt(const IterationState& zustand, const TemplateListe& liste) {
    const bool zahlModus = ersteTemplateIstZahlFeld(liste);
    ZahlenMenge zahlen;
    TextMenge texte;
    bool unsicher = false;
    return durchlaufe<BedingungsErgebnis>(
               zustand, liste, Eingrenzung::DATEN, Luecken::BESUCHEN,
               [&](VorkommenFolge& folge, const RtInternalIdentifier& vorkommen) -> Antwort {
                   if (belegungsStatus(vorkommen, false) != BELEGT)
                       return std::nullopt;
                   // The doubt stays once it is raised. A filtered value seen earlier makes a
                   // later repetition uncertain even if that value is not part of the repeated
                   // pair.
                   unsicher = unsicher || folge.istGefiltert();
                   bool doppelt = false;
                   if (zahlModus) {
                       const QOVRationalNumber zahl = getZahlWert(vorkommen);
                       // The lookup has to come before the insertion, otherwise each value would
                       // find itself. Invalid numbers are no repetition of each other.
                       doppelt = !zahl.istUngueltig() && zahlen.count(zahl) != 0;
                       zahlen.insert(zahl);
                   } else {
                       // insert reports false in second when the text was already there, so lookup
                       // and insertion are one step.
                       doppelt = !texte.insert(getText(vorkommen)).second;
                   }
                   if (doppelt)
                       return unsicher ? ERFUELLT_UNSICHER : ERFUELLT;
                   return std::nullopt;
               })
        .value_or(NICHT_ERFUELLT);
}

namespace {

// The error number of the predefined type for the text; 0 when the type accepts it.
int feldtypFehler(const std::string& feldtyp, const std::string& text, const ValidierungsModus* modus) {
    // The format object is built for this one check. Without a modus the check gets a null pointer
    // in place of the setting.
    const FormatDefinitionVordefiniert format(-1, -1, feldtyp);
    return format.pruefeText(text, modus != nullptr ? modus->defdatenSteuernummer : nullptr);
}

} // namespace

// Pairs with istUngueltigFuer, but the two are not complements: for a field that is not occupied
// both answer NICHT_ERFUELLT, so an empty field is neither valid nor invalid.
BedingungsErgebnis RuntimeController::istGueltigFuer(const IterationState& zustand,
                                                     const RtIdentifierTemplate& vorlage,
                                                     const std::string& feldtyp) const {
    const RtInternalIdentifier vorkommen = erzeugeInternalIdentifier(zustand, vorlage);
    if (belegungsStatus(vorkommen, false) != BELEGT)
        return NICHT_ERFUELLT;
    // The stored text is read directly, which is possible because the status has just been found
    // to be BELEGT.
    return feldtypFehler(feldtyp, daten->getWert(vorkommen), modus) == 0 ? ERFUELLT : NICHT_ERFUELLT;
}

BedingungsErgebnis RuntimeController::istUngueltigFuer(const IterationState& zustand,
                                                       const RtIdentifierTemplate& vorlage,
                                                       const std::string& feldtyp) const {
    const RtInternalIdentifier vorkommen = erzeugeInternalIdentifier(zustand, vorlage);
    if (belegungsStatus(vorkommen, false) != BELEGT)
        return NICHT_ERFUELLT;
    return feldtypFehler(feldtyp, daten->getWert(vorkommen), modus) != 0 ? ERFUELLT : NICHT_ERFUELLT;
}

} // namespace vindelrules_39_0
