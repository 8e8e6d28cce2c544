#pragma once

#include "vindelrules/run/RuntimeController.h"
#include "vindelrules/run/VorkommenFolge.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace vindelrules_39_0 {

// What one operator does on the occurrence walk (RuntimeController::durchlaufe). Each step may answer
// a result, which ends the walk with it; the defaults walk on.
template <class Ergebnis> class VorkommenBesuch {
public:
    using Antwort = std::optional<Ergebnis>;
    virtual ~VorkommenBesuch() = default;
    // Before the template's space is narrowed.
    virtual Antwort beginne(VorkommenFolge&) { return std::nullopt; }
    // After the narrowing, with what it did (a refused narrowing walks on unless answered here).
    virtual Antwort eingegrenzt(VorkommenFolge&, RuntimeController::Eingrenzt) { return std::nullopt; }
    virtual Antwort besuche(VorkommenFolge& folge, const RtInternalIdentifier& vorkommen) = 0;
    // After the template's last occurrence.
    virtual void beende(VorkommenFolge&) {}
};

// The walk for operators that only visit occurrences.
template <class Ergebnis, class Funktion> class Besuchsfunktion final : public VorkommenBesuch<Ergebnis> {
public:
    explicit Besuchsfunktion(Funktion funktion) : funktion_(std::move(funktion)) {}
    typename VorkommenBesuch<Ergebnis>::Antwort besuche(VorkommenFolge& folge,
                                                        const RtInternalIdentifier& vorkommen) override {
        return funktion_(folge, vorkommen);
    }

private:
    Funktion funktion_;
};

template <class Ergebnis>
std::optional<Ergebnis> RuntimeController::durchlaufe(const IterationState& zustand,
                                                      const TemplateListe& liste, Eingrenzung eingrenzung,
                                                      Luecken luecken, VorkommenBesuch<Ergebnis>& besuch) {
    for (const RtIdentifierTemplate& vorlage : liste) {
        VorkommenFolge folge(vorlage, zustand);
        if (auto antwort = besuch.beginne(folge))
            return antwort;
        if (!folge.istWiederholbar()) {
            // One occurrence, which no narrowing touches: visited without the sequence's stepping
            // (most templates of the rule bodies are of this kind).
            if (auto antwort = besuch.eingegrenzt(folge, Eingrenzt{}))
                return antwort;
            merkeFest(vorlage);
            const RtInternalIdentifier* fest = vorlage.getFestesVorkommen();
            if (auto antwort = besuch.besuche(folge, fest != nullptr ? *fest : folge.naechstes()))
                return antwort;
            besuch.beende(folge);
            continue;
        }
        const Eingrenzt eingegrenzt = grenzeEin(folge, eingrenzung);
        if (luecken == Luecken::UEBERSPRINGEN)
            folge.raum().attachDimensionTable(*daten);
        if (auto antwort = besuch.eingegrenzt(folge, eingegrenzt))
            return antwort;
        while (folge.hatNaechstes()) {
            const RtInternalIdentifier& vorkommen = folge.naechstes();
            if (auto antwort = besuch.besuche(folge, vorkommen))
                return antwort;
        }
        besuch.beende(folge);
    }
    return std::nullopt;
}

template <class Ergebnis, class Funktion>
requires(!std::is_base_of_v<VorkommenBesuch<Ergebnis>, std::remove_cvref_t<Funktion>>)
    std::optional<Ergebnis> RuntimeController::durchlaufe(const IterationState& zustand,
                                                          const TemplateListe& liste, Eingrenzung eingrenzung,
                                                          Luecken luecken, Funktion&& besuche) {
    Besuchsfunktion<Ergebnis, std::decay_t<Funktion>> besuch(std::forward<Funktion>(besuche));
    return durchlaufe<Ergebnis>(zustand, liste, eingrenzung, luecken, besuch);
}

} // namespace vindelrules_39_0
