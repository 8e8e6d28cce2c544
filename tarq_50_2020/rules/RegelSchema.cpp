/*
 * Carries out the course shared by the rule bodies: construction names the rule to the main
 * controller and fixes the states to visit, then laufe evaluates the body's condition there and
 * reports hits or a single evaluation finding. The terms and value readers, called from inside a
 * condition, forward to the run's controller in its argument order. Rule texts and field templates
 * sit in process-wide statics that concurrent runs share, while the interval and the controller
 * references belong to one Regel and one run.
 */
#include "tarq_50_2020/rules/RegelSchema.h"

#include "tarq_50_2020/rules/ControllerZugriff.h"

#include "vindelrules/identifiers/InternalIdentifierErzeugung.h"
#include "vindelrules/identifiers/IntervalIterator.h"
#include "vindelrules/identifiers/RtIdentifierTemplateBuilder.h"
#include "vindelrules/identifiers/VectorBuilder.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/run/MainValidatorController.h"

#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tarq_50_2020 {
namespace {

using vindelrules_39_0::VectorBuilder;
using vindelrules_39_0::ReservierterIndex::AKTUELL;
using vindelrules_39_0::ReservierterIndex::KEIN_USB;

// The positions are USB, form instance and row, in this order, so grenze(7) gives {-2, 1, 7}.
// Templates built in baueFeld follow the same order.
std::vector<long> grenze(long zeile) {
    return VectorBuilder<long>(3).add(KEIN_USB).add(INSTANZ).add(zeile).getVector();
}

// With 120 rows in the data the answer is 99, with 7 it is 7. A value of 0 passes through
// unchanged and puts the upper bound below the first row, which leaves the interval without a
// state.
long letzteZeile(const RuntimeController& ctx) {
    const int maxZeile = ctx.getMaxZeile();
    return maxZeile >= MAX_ZEILE ? MAX_ZEILE : maxZeile;
}

// The one state of the usual bounds, as the interval {-2, 1, 1} to {-2, 1, 1} gives it (no
// semantic value). Built once and only read afterwards.
const IterationState& ueblicherZustand() {
    static const IterationState zustand(grenze(ERSTE_ZEILE));
    return zustand;
}

} // namespace

// Built for every row at the first run of any rule, once even when checks run concurrently, and
// only read afterwards.
const Regeltexte& Regeltexte::von(RegelId id) {
    // The vector never changes after its initialisation, so references handed out stay valid for
    // the process. If building throws, the static stays uninitialised and the next call builds it
    // again.
    static const std::vector<Regeltexte> texte = [] {
        std::vector<Regeltexte> alle;
        alle.reserve(alleRegeln().size());
        for (const RegelEintrag& eintrag : alleRegeln()) {
            std::string ankerText(eintrag.anker);
            // Has to come before the push_back, which moves ankerText away.
            vindelrules_39_0::RtInternalIdentifier ankerVorkommen =
                vindelrules_39_0::erzeugeInternalIdentifier(ankerText, ueblicherZustand());
            alle.push_back({std::string(eintrag.pfad), std::move(ankerText), std::string(eintrag.nummer),
                            std::string(eintrag.meldung), std::move(ankerVorkommen)});
        }
        return alle;
    }();
    // The id is used directly as an index, so alleRegeln() must keep its rows in the order of
    // RegelId.
    return texte[static_cast<std::size_t>(id)];
}

// The null form index leaves zeilen_ empty and aktiv_ true, which laufe takes as the single usual
// state.
Regel::Regel(RuntimeController& ctx, RegelId id) : Regel(ctx, id, nullptr) {}

// The rule's kind and path go to the controller before anything else of the body runs; the row
// bound is read after the rule is named.
Regel::Regel(RuntimeController& ctx, RegelId id, const std::vector<long>* formIndex)
    : ctx_(ctx), haupt_(hauptController(ctx)), eintrag_(regelEintrag(id)), texte_(Regeltexte::von(id)) {
    // A controller of the wrong type has already thrown in the initialiser list, so no rule is
    // named in that case.
    haupt_.setzeRegelMitFestemPfad(texte_.pfad, eintrag_.art, false);
    if (formIndex != nullptr) {
        zeilen_.emplace(grenze(ERSTE_ZEILE), grenze(letzteZeile(ctx)));
        aktiv_ = zeilen_->restrictTo(*formIndex);
    }
}

// Regel can be neither copied nor moved; the returned object is constructed directly in the
// caller's variable. The form index is read during construction only and need not outlive this
// call.
Regel Regel::zeilenweise(RuntimeController& ctx, RegelId id, const std::vector<long>& formIndex) {
    return Regel(ctx, id, &formIndex);
}

namespace {

// The order of the calls fixes the index positions: USB, instance, row. The pattern decides the
// last one alone: 1 for UEBLICH, the placeholder AKTUELL for ZEILE, the range 1 to 99 for
// ALLE_ZEILEN.
RtIdentifierTemplate baueFeld(const std::string& name, Muster muster) {
    vindelrules_39_0::RtIdentifierTemplateBuilder builder;
    builder.setName(name).setKind(RtIdentifierTemplate::FELD).setFirstIndex(KEIN_USB).addIndex(INSTANZ);
    switch (muster) {
    case Muster::UEBLICH:
        builder.addIndex(ERSTE_ZEILE);
        break;
    case Muster::ZEILE:
        builder.addIndex(AKTUELL);
        break;
    case Muster::ALLE_ZEILEN:
        builder.addIndexRange(ERSTE_ZEILE, MAX_ZEILE);
        break;
    }
    return builder.build();
}

} // namespace

// Every template of a field and pattern is a copy of one built on first request, so all of them
// share one fixed occurrence: the controller keeps what the store answers for it by its address,
// and every rule asking for the field then finds it. Built while the bodies build their statics
// (possibly concurrently), kept for the process.
RtIdentifierTemplate Regel::feld(const std::string& name, Muster muster) {
    static std::mutex sperre;
    static std::map<std::pair<std::string, Muster>, RtIdentifierTemplate> vorlagen;
    // Held until the result has been copied out, because statics of different bodies may be
    // initialised at the same time and all of them use this one map.
    const std::lock_guard<std::mutex> gesperrt(sperre);
    // The pattern is part of the key: one field asked for with ZEILE and with ALLE_ZEILEN has two
    // entries.
    auto it = vorlagen.find({name, muster});
    if (it == vorlagen.end())
        it = vorlagen.emplace(std::make_pair(name, muster), baueFeld(name, muster)).first;
    return it->second;
}

// Keeps the order of the names and does not drop repeats. The lock in feld is taken anew for each
// name.
TemplateListe Regel::felder(std::initializer_list<std::string_view> namen, Muster muster) {
    VectorBuilder<RtIdentifierTemplate> liste(namen.size());
    for (std::string_view name : namen)
        liste.add(feld(std::string(name), muster));
    return liste.getVector();
}

TemplateListe Regel::liste(std::initializer_list<RtIdentifierTemplate> vorlagen) {
    VectorBuilder<RtIdentifierTemplate> liste(vorlagen.size());
    for (const RtIdentifierTemplate& vorlage : vorlagen)
        liste.add(vorlage);
    return liste.getVector();
}

Einzelfeld Regel::einzelfeld(const std::string& name, Muster muster) {
    RtIdentifierTemplate vorlage = feld(name, muster);
    // The list takes its copy before the next statement moves vorlage into the result; swapping
    // the two would list a moved-from template.
    TemplateListe alleine = liste({vorlage});
    return {std::move(vorlage), std::move(alleine)};
}

// The condition arrives as an untyped pointer with a matching function from pruefe. It points to
// the caller's object and is used only during this call.
void Regel::laufe(Pruefung pruefung, const void* bedingung) {
    if (!aktiv_)
        return;
    if (!zeilen_) {
        const IterationState& zustand = ueblicherZustand();
        try {
            if (pruefung(bedingung, zustand)) {
                // This overload also receives the anchor occurrence prepared in Regeltexte, which
                // fits because the state here is the usual one.
                haupt_.meldeFehler(texte_.anker, texte_.ueblicherAnker, zustand, texte_.nummer,
                                   texte_.meldung);
            }
        } catch (const std::runtime_error& fehler) {
            haupt_.meldeAuswertungsfehler(texte_.anker, zustand, texte_.nummer, fehler);
        }
        return;
    }
    vindelrules_39_0::IntervalIterator it(*zeilen_);
    // The try surrounds the whole loop, not a single row. If row 3 of rows 1 to 5 throws, findings
    // of rows 1 and 2 stand, rows 4 and 5 go unchecked, and the evaluation finding names row 1.
    try {
        while (it.hasNext()) {
            const IterationState zustand = it.next();
            if (pruefung(bedingung, zustand)) {
                haupt_.meldeFehler(texte_.anker, zustand, texte_.nummer, texte_.meldung);
            }
        }
    } catch (const std::runtime_error& fehler) {
        haupt_.meldeAuswertungsfehler(texte_.anker, zeilen_->firstState(), texte_.nummer, fehler);
    }
}

// As in the terms that follow, gilt turns ERFUELLT_UNSICHER into true, so a negated term is false
// for an uncertain answer.
bool Regel::alleBelegt(const TemplateListe& liste, const IterationState& s) const {
    return gilt(ctx_.alleBelegt(s, liste));
}

bool Regel::alleLeer(const TemplateListe& liste, const IterationState& s) const {
    return gilt(ctx_.alleLeer(s, liste));
}

bool Regel::einerBelegt(const TemplateListe& liste, const IterationState& s) const {
    return gilt(ctx_.einerBelegt(s, liste));
}

bool Regel::teilweiseBelegt(const TemplateListe& liste, const IterationState& s) const {
    return gilt(ctx_.teilweiseBelegt(s, liste));
}

bool Regel::mehrAlsEinerBelegt(const TemplateListe& liste, const IterationState& s) const {
    return gilt(ctx_.mehrAlsEinerBelegt(s, liste));
}

bool Regel::zeilenNichtAufsteigend(const TemplateListe& liste, const IterationState& s) const {
    return gilt(ctx_.zeilenNichtAufsteigend(s, liste));
}

// Instance and USB are passed as fixed values instead of being taken from the state.
bool Regel::containerVorhanden(const std::string& container, const IterationState& s) const {
    return gilt(ctx_.containerVorhanden(container, INSTANZ, KEIN_USB, s, RtIdentifierTemplate()));
}

// Asks an operator of its own instead of negating containerVorhanden. Since an uncertain answer
// counts as true in either term, the two need not be exact opposites.
bool Regel::containerFehlt(const std::string& container, const IterationState& s) const {
    return gilt(ctx_.containerFehlt(container, INSTANZ, KEIN_USB, s, RtIdentifierTemplate()));
}

bool Regel::vergleiche(const Operanden<QOVRationalNumber>& werte, Vergleichsoperator code) const {
    return gilt(ctx_.vergleiche(code, werte.links, werte.rechts));
}

bool Regel::vergleicheDatum(const Operanden<QOVDate>& daten, Vergleichsoperator code) const {
    return gilt(ctx_.vergleicheDatum(code, daten.links, daten.rechts));
}

bool Regel::vergleicheString(const QOVString& wert, const std::string& literal,
                             Vergleichsoperator code) const {
    return gilt(ctx_.vergleicheString(code, wert, literal));
}

QOVRationalNumber Regel::zahl(const RtIdentifierTemplate& vorlage, const IterationState& s) const {
    return ctx_.getZahlWert(s, vorlage);
}

QOVRationalNumber Regel::summe(const TemplateListe& liste, const IterationState& s) const {
    return ctx_.summe(s, liste);
}

QOVString Regel::text(const RtIdentifierTemplate& vorlage, const IterationState& s) const {
    return ctx_.getStringWert(s, vorlage);
}

namespace {

// The occurrence a non-repeatable template names at the state: its fixed occurrence where it has
// one (the one erzeugeInternalIdentifier would build), else the one built into platz.
const vindelrules_39_0::RtInternalIdentifier&
vorkommenAn(const RuntimeController& ctx, const RtIdentifierTemplate& vorlage, const IterationState& s,
            std::optional<vindelrules_39_0::RtInternalIdentifier>& platz) {
    if (const vindelrules_39_0::RtInternalIdentifier* fest = vorlage.getFestesVorkommen())
        return *fest;
    // The returned reference points into the caller's optional, which must therefore live as long
    // as the reference is used.
    return platz.emplace(ctx.erzeugeInternalIdentifier(s, vorlage));
}

} // namespace

vindelrules_39_0::RtInternalIdentifier Regel::vorkommen(const RtIdentifierTemplate& vorlage,
                                                        const IterationState& s) const {
    std::optional<vindelrules_39_0::RtInternalIdentifier> platz;
    // Returned by value, so the copy is complete before the local platz is destroyed.
    return vorkommenAn(ctx_, vorlage, s, platz);
}

QOVDate Regel::beginn(const RtIdentifierTemplate& vorlage, const IterationState& s) const {
    // Stays empty when the template has a fixed occurrence; otherwise it keeps the built one alive
    // through the controller call.
    std::optional<vindelrules_39_0::RtInternalIdentifier> platz;
    return ctx_.getDatumBereichBeginn(vorkommenAn(ctx_, vorlage, s, platz));
}

QOVDate Regel::ende(const RtIdentifierTemplate& vorlage, const IterationState& s) const {
    std::optional<vindelrules_39_0::RtInternalIdentifier> platz;
    return ctx_.getDatumBereichEnde(vorkommenAn(ctx_, vorlage, s, platz));
}

QOVDate Regel::datum(const std::string& text, const std::string& muster) const {
    return ctx_.erzeugeDatum(text, muster);
}

QOVDate Regel::aktuellesDatum() const {
    return ctx_.getAktuellesDatum();
}

QOVRationalNumber Regel::jahr(const QOVDate& datum) const {
    return ctx_.getJahr(datum);
}

QOVRationalNumber Regel::teilStringAlsZahl(const RtIdentifierTemplate& vorlage, const IterationState& s,
                                           int von, int bis) const {
    std::optional<vindelrules_39_0::RtInternalIdentifier> platz;
    // The end is exclusive: von 4 and bis 6 cover two characters.
    return ctx_.getTeilStringAlsZahl(vorkommenAn(ctx_, vorlage, s, platz), von, bis);
}

} // namespace tarq_50_2020
