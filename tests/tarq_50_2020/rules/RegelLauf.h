#pragma once

// Runs rule bodies through a real validation run of the runtime over the module's 2020
// metadata: the formal check takes the data set, then the bodies are called, in the order given,
// with the run's MainValidatorController and their form index. What the run reports comes back as
// Meldung records (formal findings apart), ready to compare with EXPECT_EQ.
//
//   const auto meldungen = RegelLauf().mit("3005001", 1, "1000").pruefe(&R_tarq_50_2020::regel_USt_30091);
//   EXPECT_EQ(meldungen, std::vector<Meldung>{meldungVon(RegelId::USt_30091)});

#include "tests/tarq_50_2020/FormalePruefungTestDaten.h"

#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "tarq_50_2020/rules/R_tarq_50_2020.h"

#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/IValidatorIntern.h"
#include "vindelrules/run/MainValidatorController.h"
#include "vindelrules/run/ValidationCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tarq_50_2020::regel_test {

// One finding of a rule as the result sink received it.
struct Meldung {
    bool hinweis;
    std::string nummer;
    // The field's path, as the occurrence reaches the result sink.
    std::string feld;
    // Form instance and row of the occurrence.
    std::vector<int> indices;
    std::string text;

    friend bool operator==(const Meldung&, const Meldung&) = default;
    friend std::ostream& operator<<(std::ostream& aus, const Meldung& m) {
        return aus << (m.hinweis ? "Hinweis " : "Fehler ") << m.nummer << " auf " << m.feld << " ["
                   << (m.indices.size() > 0 ? m.indices[0] : 0) << ", "
                   << (m.indices.size() > 1 ? m.indices[1] : 0) << "]: \"" << m.text << "\"";
    }
};

// The finding of a rule of the table on its anchor field, instance 1, row `zeile`, with its own
// message: what every reporting case of a family expects.
inline Meldung meldungVon(RegelId id, int zeile = 1) {
    const RegelEintrag& e = regelEintrag(id);
    const std::string& pfad =
        Meta_tarq_50_2020::getInstanz().getMetaDataValidierung().getPfadName(std::string(e.anker));
    return {e.art != vindelrules_39_0::Regelart::FEHLER,
            std::string(e.nummer),
            pfad,
            {1, zeile},
            std::string(e.meldung)};
}

// What a case expects of one rule: its finding as meldungVon states it, or no finding at all.
inline std::vector<Meldung> meldungenVon(RegelId id, bool meldet) {
    return meldet ? std::vector<Meldung>{meldungVon(id)} : std::vector<Meldung>{};
}

// The finding of a rule as a test states it by hand: number, anchor field (its unique name),
// instance 1, row 1, and the message of the table.
inline Meldung meldungAuf(RegelId id, const char* nummer, const char* anker, bool hinweis) {
    const std::string& pfad = Meta_tarq_50_2020::getInstanz().getMetaDataValidierung().getPfadName(anker);
    return {hinweis, nummer, pfad, {1, 1}, std::string(regelEintrag(id).meldung)};
}

// The text of an evaluation finding of a runtime error with the given text.
inline std::string auswertungsfehler(const std::string& was) {
    return "Es trat ein Fehler beim Auswerten der Datenprüfung auf: " + was;
}

// A member function of the rule set: the body of one rule.
using Regelrumpf = void (R_tarq_50_2020::*)(vindelrules_39_0::RuntimeController&, const std::vector<long>&);

// A body as the fixture calls it: a member function of the rule set, or any callable of that shape.
using Rumpf =
    std::function<void(R_tarq_50_2020&, vindelrules_39_0::RuntimeController&, const std::vector<long>&)>;

// One call of a body with its form index ({1}: a rule of a form in a full check).
struct Aufruf {
    Rumpf rumpf;
    std::vector<long> formIndex = {1};
};

class RegelLauf {
public:
    // A delivered value: the field's unique name, form instance 1, the row, the value as entered.
    RegelLauf& mit(const std::string& feld, int zeile, const std::string& wert) {
        daten.mit(feld, {1, zeile}, wert);
        return *this;
    }
    RegelLauf& mit(const std::vector<std::tuple<std::string, int, std::string>>& werte) {
        for (const auto& [feld, zeile, wert] : werte)
            mit(feld, zeile, wert);
        return *this;
    }
    // Values of form instance 1, row 1: the field's unique name, the value as entered.
    RegelLauf& mit(const std::vector<std::pair<std::string, std::string>>& werte) {
        for (const auto& [feld, wert] : werte)
            mit(feld, 1, wert);
        return *this;
    }
    // A value only where the case gives one; nullptr: the field stays empty.
    RegelLauf& mitFallsGegeben(const std::string& feld, int zeile, const char* wert) {
        if (wert != nullptr)
            mit(feld, zeile, wert);
        return *this;
    }
    // Called with the run's controller after the formal check, before the first body (for
    // example to store an occurrence the formal check would refuse).
    RegelLauf& vorDenRegeln(std::function<void(vindelrules_39_0::MainValidatorController&)> schritt) {
        vorbereitung = std::move(schritt);
        return *this;
    }

    // Runs the bodies in order and answers the findings of the rules (formal findings are kept in
    // formaleBefunde).
    std::vector<Meldung> pruefe(std::vector<Aufruf> aufrufe) {
        Regelsatz regelsatz(*this, std::move(aufrufe));
        vindelrules_39_0::ValidationCommand command(&regelsatz, modus, &meta.getMetaDataValidierung(),
                                                    &logger);
        command.checkAll(&daten, {}, &ergebnis);
        std::vector<Meldung> meldungen;
        for (const formale_pruefung_test::Befund& b : ergebnis.befunde) {
            if (b.regel == vindelrules_39_0::REGEL_FORMALE_PRUEFUNG)
                formaleBefunde.push_back(b);
            else
                meldungen.push_back({!b.istFehler, b.id, b.feld, b.indices, b.text});
        }
        return meldungen;
    }
    std::vector<Meldung> pruefe(Rumpf rumpf, std::vector<long> formIndex = {1}) {
        return pruefe(std::vector<Aufruf>{{std::move(rumpf), std::move(formIndex)}});
    }

    Meta_tarq_50_2020& meta = Meta_tarq_50_2020::getInstanz();
    vindelrules_39_0::ValidierungsModus modus;
    formale_pruefung_test::MapDaten daten;
    formale_pruefung_test::ErgebnisProtokoll ergebnis;
    formale_pruefung_test::StillerLogger logger;
    std::vector<formale_pruefung_test::Befund> formaleBefunde;

private:
    // The rule set the run drives: the calls of the test, in order.
    class Regelsatz : public vindelrules_39_0::IValidatorIntern {
    public:
        Regelsatz(RegelLauf& lauf, std::vector<Aufruf> aufrufe)
            : lauf_(lauf), regeln_(lauf.meta), aufrufe_(std::move(aufrufe)) {}
        void vorbereiten(vindelrules_39_0::MainValidatorController&) override {}
        void pruefeAlleRegeln(vindelrules_39_0::MainValidatorController& controller,
                              const vindelrules_39_0::ValidierungsModus&) override {
            if (lauf_.vorbereitung)
                lauf_.vorbereitung(controller);
            for (const Aufruf& aufruf : aufrufe_)
                aufruf.rumpf(regeln_, controller, aufruf.formIndex);
        }
        void pruefeTeilvalidierung(vindelrules_39_0::MainValidatorController&,
                                   const vindelrules_39_0::ValidierungsModus&,
                                   const vindelrules_39_0::TeilvalidierungsAusloeser&) override {}

    private:
        RegelLauf& lauf_;
        R_tarq_50_2020 regeln_;
        std::vector<Aufruf> aufrufe_;
    };

    std::function<void(vindelrules_39_0::MainValidatorController&)> vorbereitung;
};

// A group of rules run together: each rule's body once, in the order of the group, with the form
// index the rule states ({1} where it states none).
template <class Regeln> std::vector<Aufruf> aufrufeDer(const Regeln& regeln) {
    std::vector<Aufruf> aufrufe;
    for (const auto& regel : regeln) {
        if constexpr (requires { regel.formIndex; })
            aufrufe.push_back({regel.rumpf, regel.formIndex});
        else
            aufrufe.push_back({regel.rumpf});
    }
    return aufrufe;
}

// What a case of a group expects: the finding (meldungDer) of each rule of the group it names, in
// the order of the group.
template <class Regeln, class MeldungDer>
std::vector<Meldung> meldungenDer(const Regeln& regeln, const std::vector<RegelId>& meldet,
                                  MeldungDer meldungDer) {
    std::vector<Meldung> erwartet;
    for (const auto& regel : regeln)
        if (std::find(meldet.begin(), meldet.end(), regel.id) != meldet.end())
            erwartet.push_back(meldungDer(regel));
    return erwartet;
}

// Test names of a family whose rules each run every case: the rule's id and the case's name.
struct NachRegelUndFall {
    template <class Regel, class Fall>
    std::string operator()(const ::testing::TestParamInfo<std::tuple<Regel, Fall>>& p) const {
        return std::string(regelEintrag(std::get<0>(p.param).id).id) + "_" + std::get<1>(p.param).name;
    }
};

} // namespace tarq_50_2020::regel_test
