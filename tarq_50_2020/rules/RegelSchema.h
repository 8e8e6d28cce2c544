#pragma once

#include "tarq_50_2020/rules/RegelTabelle.h"

#include "vindelrules/identifiers/IterationInterval.h"
#include "vindelrules/identifiers/IterationState.h"
#include "vindelrules/identifiers/RtIdentifierTemplate.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/interfaces/BedingungsErgebnis.h"
#include "vindelrules/run/RuntimeController.h"
#include "vindelrules/values/QOVDate.h"
#include "vindelrules/values/QOVRationalNumber.h"
#include "vindelrules/values/QOVString.h"
#include "vindelrules/values/Vergleich.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vindelrules_39_0 {
class MainValidatorController;
}

namespace tarq_50_2020 {

using vindelrules_39_0::BedingungsErgebnis;
using vindelrules_39_0::IterationState;
using vindelrules_39_0::QOVDate;
using vindelrules_39_0::QOVRationalNumber;
using vindelrules_39_0::QOVString;
using vindelrules_39_0::RtIdentifierTemplate;
using vindelrules_39_0::RuntimeController;
using vindelrules_39_0::TemplateListe;
using vindelrules_39_0::Vergleichsoperator;
namespace Vergleich = vindelrules_39_0::Vergleich;

// How a field template of a rule body addresses the rows of its field.
enum class Muster {
    // USB none, form instance 1, row 1: the one fixed occurrence.
    UEBLICH,
    // The row of the current iteration state.
    ZEILE,
    // Rows 1 to 99: every row the data holds (a repeatable template).
    ALLE_ZEILEN,
};

// The form instance and the first row every template and bound of the module names; rows of the
// row rules run up to MAX_ZEILE.
inline constexpr int INSTANZ = 1;
inline constexpr int ERSTE_ZEILE = 1;
inline constexpr int MAX_ZEILE = 99;

// The two operands of a comparison. Braced initialisation evaluates them left before right, so a
// body writing vergleiche({a, b}, code) reads a before b; a rule that needs the right operand
// first computes it in a statement of its own before the comparison.
template <typename T> struct Operanden {
    T links;
    T rechts;
};

// A term holds when its operator answers anything but NICHT_ERFUELLT; ERFUELLT and
// ERFUELLT_UNSICHER count alike.
inline bool gilt(BedingungsErgebnis ergebnis) {
    return ergebnis != vindelrules_39_0::Bedingung::NICHT_ERFUELLT;
}

// A number literal of a rule ("0.19", "10000"): the exact rational value, all flags clear.
inline QOVRationalNumber konstante(std::string_view dezimalText) {
    return QOVRationalNumber(dezimalText);
}

// The texts of a rule's row as the controller takes them (path, anchor, number, message), and the
// anchor's occurrence at the usual state {-2, 1, 1}.
struct Regeltexte {
    std::string pfad;
    std::string anker;
    std::string nummer;
    std::string meldung;
    vindelrules_39_0::RtInternalIdentifier ueblicherAnker;

    // The row's texts, built for the whole table once per process and kept.
    static const Regeltexte& von(RegelId id);
};

// One field both as a template and as the one-element list of it, for a body that reads the
// field's value and asks whether it is given: the body names the field once. It stands for the
// template where a value or term takes a template, and for the list where a term takes a list.
struct Einzelfeld {
    RtIdentifierTemplate vorlage;
    TemplateListe liste;

    operator const RtIdentifierTemplate&() const { return vorlage; }
    operator const TemplateListe&() const { return liste; }
};

// What every rule body shares: it names its rule to the controller, builds its interval, hands
// out its templates and lists, walks the interval and reports at every state where the body's
// condition holds, with the anchor, number and message of the rule's table row. A runtime error
// anywhere in the walk (reports included) ends it and becomes one evaluation finding at the
// interval's first state; findings reported before it stand. Other exceptions, and anything
// raised before the walk, leave the body.
//
// The terms below answer bool (gilt of the operator's answer), so a condition is a C++
// expression: && and || stop left to right at the first term that decides, ! negates a term.
//
//   Regel r(ctx, USt_30091);
//   static const auto l = Regel::felder({"3005001", "3005002"});
//   r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(l, s); });
//
// Templates and lists depend on nothing but their field names and pattern, so a body builds them
// once, as function-local statics on its first run (initialised once even when checks run
// concurrently, read-only afterwards), instead of on every run.
class Regel {
public:
    // Usual bounds: the one state {-2, 1, 1}.
    Regel(RuntimeController& ctx, RegelId id);
    // Row bounds {-2, 1, 1} to {-2, 1, N}, N = getMaxZeile() capped at MAX_ZEILE (below 1: no
    // state), narrowed to the form index; a form index outside the rows leaves nothing to walk.
    static Regel zeilenweise(RuntimeController& ctx, RegelId id, const std::vector<long>& formIndex);

    Regel(const Regel&) = delete;
    Regel& operator=(const Regel&) = delete;

    // ---- Templates and lists (of no rule and no run) ----

    static RtIdentifierTemplate feld(const std::string& name, Muster muster = Muster::UEBLICH);
    // One list of the named fields, all with the same pattern.
    static TemplateListe felder(std::initializer_list<std::string_view> namen,
                                Muster muster = Muster::UEBLICH);
    // One list of templates built before, in the order given.
    static TemplateListe liste(std::initializer_list<RtIdentifierTemplate> vorlagen);
    // The field's template and the list of it alone.
    static Einzelfeld einzelfeld(const std::string& name, Muster muster = Muster::UEBLICH);

    // ---- The walk ----

    // Walks the interval; reports wherever bedingung(state) is true.
    template <typename Bedingung> void pruefe(const Bedingung& bedingung) {
        laufe([](const void* b, const IterationState& s) { return (*static_cast<const Bedingung*>(b))(s); },
              &bedingung);
    }

    // ---- Terms ----

    bool alleBelegt(const TemplateListe& liste, const IterationState& s) const;
    bool alleLeer(const TemplateListe& liste, const IterationState& s) const;
    bool einerBelegt(const TemplateListe& liste, const IterationState& s) const;
    bool teilweiseBelegt(const TemplateListe& liste, const IterationState& s) const;
    bool mehrAlsEinerBelegt(const TemplateListe& liste, const IterationState& s) const;
    bool zeilenNichtAufsteigend(const TemplateListe& liste, const IterationState& s) const;
    // The container ("FV", "UN", "USt2A") in instance 1 without USB.
    bool containerVorhanden(const std::string& container, const IterationState& s) const;
    bool containerFehlt(const std::string& container, const IterationState& s) const;
    bool vergleiche(const Operanden<QOVRationalNumber>& werte, Vergleichsoperator code) const;
    bool vergleicheDatum(const Operanden<QOVDate>& daten, Vergleichsoperator code) const;
    bool vergleicheString(const QOVString& wert, const std::string& literal, Vergleichsoperator code) const;

    // ---- Values at a state ----

    QOVRationalNumber zahl(const RtIdentifierTemplate& vorlage, const IterationState& s) const;
    QOVRationalNumber summe(const TemplateListe& liste, const IterationState& s) const;
    QOVString text(const RtIdentifierTemplate& vorlage, const IterationState& s) const;
    // The occurrence a non-repeatable template names at the state.
    vindelrules_39_0::RtInternalIdentifier vorkommen(const RtIdentifierTemplate& vorlage,
                                                     const IterationState& s) const;
    // Begin and end of a date range field's occurrence at the state.
    QOVDate beginn(const RtIdentifierTemplate& vorlage, const IterationState& s) const;
    QOVDate ende(const RtIdentifierTemplate& vorlage, const IterationState& s) const;
    // A date from a text and its pattern ("31.12.", "dd.MM."; without a year: the tax year).
    QOVDate datum(const std::string& text, const std::string& muster) const;
    QOVDate aktuellesDatum() const;
    QOVRationalNumber jahr(const QOVDate& datum) const;
    // Characters [von, bis) of the occurrence's value as a number (0 unless digits only).
    QOVRationalNumber teilStringAlsZahl(const RtIdentifierTemplate& vorlage, const IterationState& s, int von,
                                        int bis) const;

    // The controller, for operators the terms above do not cover (wrap their answer in gilt).
    RuntimeController& controller() const { return ctx_; }
    const RegelEintrag& eintrag() const { return eintrag_; }

private:
    using Pruefung = bool (*)(const void* bedingung, const IterationState& s);

    // With a form index: the row variant.
    Regel(RuntimeController& ctx, RegelId id, const std::vector<long>* formIndex);
    void laufe(Pruefung pruefung, const void* bedingung);

    RuntimeController& ctx_;
    vindelrules_39_0::MainValidatorController& haupt_;
    const RegelEintrag& eintrag_;
    const Regeltexte& texte_;
    // The rows of a row rule. A rule with the usual bounds has none: it is checked at the one state
    // {-2, 1, 1}, which its interval would give, without building the interval and its iterator.
    std::optional<vindelrules_39_0::IterationInterval> zeilen_;
    // False when the form index lies outside the interval: the body walks nothing.
    bool aktiv_ = true;
};

} // namespace tarq_50_2020
