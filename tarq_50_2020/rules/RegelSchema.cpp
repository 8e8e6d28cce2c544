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
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tarq_50_2020 {
namespace {

using vindelrules_39_0::VectorBuilder;
using vindelrules_39_0::ReservierterIndex::AKTUELL;
using vindelrules_39_0::ReservierterIndex::KEIN_USB;

std::vector<long> grenze(long zeile) {
    return VectorBuilder<long>(3).add(KEIN_USB).add(INSTANZ).add(zeile).getVector();
}

// The rule's kind and path go to the controller before anything else of the body runs.
const RegelEintrag& setzeRegel(vindelrules_39_0::MainValidatorController& haupt, RegelId id) {
    const RegelEintrag& eintrag = regelEintrag(id);
    haupt.setzeRegel(eintrag.pfad, eintrag.art, false);
    return eintrag;
}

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

// The anchor, number and message of a rule's row as the controller takes them, and the anchor's
// occurrence at the usual state.
struct Meldetexte {
    std::string anker;
    std::string nummer;
    std::string meldung;
    vindelrules_39_0::RtInternalIdentifier ueblicherAnker;
};

// Built for every row at the first finding or evaluation error of any rule (most runs of a rule
// report nothing), once even when checks run concurrently, and only read afterwards.
const Meldetexte& meldetexte(RegelId id) {
    static const std::vector<Meldetexte> texte = [] {
        std::vector<Meldetexte> alle;
        alle.reserve(alleRegeln().size());
        for (const RegelEintrag& eintrag : alleRegeln()) {
            std::string anker(eintrag.anker);
            vindelrules_39_0::RtInternalIdentifier ueblicherAnker =
                vindelrules_39_0::erzeugeInternalIdentifier(anker, ueblicherZustand());
            alle.push_back({std::move(anker), std::string(eintrag.nummer), std::string(eintrag.meldung),
                            std::move(ueblicherAnker)});
        }
        return alle;
    }();
    return texte[static_cast<std::size_t>(id)];
}

} // namespace

Regel::Regel(RuntimeController& ctx, RegelId id) : Regel(ctx, id, nullptr) {}

// The row bound is read after the rule is named.
Regel::Regel(RuntimeController& ctx, RegelId id, const std::vector<long>* formIndex)
    : ctx_(ctx), haupt_(hauptController(ctx)), id_(id), eintrag_(setzeRegel(haupt_, id)) {
    if (formIndex != nullptr) {
        zeilen_.emplace(grenze(ERSTE_ZEILE), grenze(letzteZeile(ctx)));
        aktiv_ = zeilen_->restrictTo(*formIndex);
    }
}

Regel Regel::zeilenweise(RuntimeController& ctx, RegelId id, const std::vector<long>& formIndex) {
    return Regel(ctx, id, &formIndex);
}

namespace {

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
    const std::lock_guard<std::mutex> gesperrt(sperre);
    auto it = vorlagen.find({name, muster});
    if (it == vorlagen.end())
        it = vorlagen.emplace(std::make_pair(name, muster), baueFeld(name, muster)).first;
    return it->second;
}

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

void Regel::laufe(Pruefung pruefung, const void* bedingung) {
    if (!aktiv_)
        return;
    if (!zeilen_) {
        const IterationState& zustand = ueblicherZustand();
        try {
            if (pruefung(bedingung, zustand)) {
                const Meldetexte& texte = meldetexte(id_);
                haupt_.meldeFehler(texte.anker, texte.ueblicherAnker, zustand, texte.nummer, texte.meldung);
            }
        } catch (const std::runtime_error& fehler) {
            const Meldetexte& texte = meldetexte(id_);
            haupt_.meldeAuswertungsfehler(texte.anker, zustand, texte.nummer, fehler);
        }
        return;
    }
    vindelrules_39_0::IntervalIterator it(*zeilen_);
    try {
        while (it.hasNext()) {
            const IterationState zustand = it.next();
            if (pruefung(bedingung, zustand)) {
                const Meldetexte& texte = meldetexte(id_);
                haupt_.meldeFehler(texte.anker, zustand, texte.nummer, texte.meldung);
            }
        }
    } catch (const std::runtime_error& fehler) {
        const Meldetexte& texte = meldetexte(id_);
        haupt_.meldeAuswertungsfehler(texte.anker, zeilen_->firstState(), texte.nummer, fehler);
    }
}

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

bool Regel::containerVorhanden(const std::string& container, const IterationState& s) const {
    return gilt(ctx_.containerVorhanden(container, INSTANZ, KEIN_USB, s, RtIdentifierTemplate()));
}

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

vindelrules_39_0::RtInternalIdentifier Regel::vorkommen(const RtIdentifierTemplate& vorlage,
                                                        const IterationState& s) const {
    return ctx_.erzeugeInternalIdentifier(s, vorlage);
}

QOVDate Regel::beginn(const RtIdentifierTemplate& vorlage, const IterationState& s) const {
    return ctx_.getDatumBereichBeginn(vorkommen(vorlage, s));
}

QOVDate Regel::ende(const RtIdentifierTemplate& vorlage, const IterationState& s) const {
    return ctx_.getDatumBereichEnde(vorkommen(vorlage, s));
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
    return ctx_.getTeilStringAlsZahl(vorkommen(vorlage, s), von, bis);
}

} // namespace tarq_50_2020
