// The shared scheme of the rule bodies, run through the real runtime over the 2020 metadata with
// bodies written for these tests on rules of the table: naming the rule, bounds of the row rules,
// narrowing to the form index, short-circuit terms, reports and evaluation errors.
#include "../TabellenZeilen.h"
#include "RegelLauf.h"

#include "tarq_50_2020/rules/ControllerZugriff.h"
#include "tarq_50_2020/rules/RegelSchema.h"

#include "vindelrules/identifiers/InternalIdentifierErzeugung.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/run/RunDataStore.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

using vindelrules_39_0::ReservierterIndex::KEIN_USB;

// An operator code the comparison does not accept: comparing two valid numbers with it raises the
// runtime's runtime_error, as generated code with a wrong code would.
constexpr Vergleichsoperator UNBEKANNTER_CODE = 99;
const std::string CODE_FEHLER = "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <99>";

bool wirft(const Regel& r) {
    return r.vergleiche({konstante("1"), konstante("2")}, UNBEKANNTER_CODE);
}

// ---- Terms: left to right, stopping at the first that decides ----

struct TermFall {
    const char* name;
    bool summeGegeben;
    bool (*bedingung)(const Regel&, const TemplateListe&, const IterationState&);
    // Reported: nothing, the rule's finding, or the evaluation error of the raising term.
    enum { NICHTS, BEFUND, AUSWERTUNGSFEHLER } erwartet;
};

void PrintTo(const TermFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class RegelSchemaTerme : public ::testing::TestWithParam<TermFall> {};

TEST_P(RegelSchemaTerme, WertetVonLinksNachRechtsAusUndBrichtAmEntscheidendenTermAb) {
    const TermFall& fall = GetParam();
    RegelLauf lauf;
    if (fall.summeGegeben)
        lauf.mit("3006001", 1, "100,00");
    const auto meldungen =
        lauf.pruefe([&](R_tarq_50_2020&, RuntimeController& ctx, const std::vector<long>&) {
            Regel r(ctx, RegelId::USt_30142);
            const auto l = r.felder({"3006001"});
            r.pruefe([&](const IterationState& s) { return fall.bedingung(r, l, s); });
        });
    Meldung befund = meldungVon(RegelId::USt_30142);
    Meldung fehler = befund;
    fehler.text = auswertungsfehler(CODE_FEHLER);
    switch (fall.erwartet) {
    case TermFall::NICHTS:
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        break;
    case TermFall::BEFUND:
        EXPECT_EQ(meldungen, std::vector<Meldung>{befund});
        break;
    case TermFall::AUSWERTUNGSFEHLER:
        EXPECT_EQ(meldungen, std::vector<Meldung>{fehler});
        break;
    }
}

const TermFall TERM_FAELLE[] = {
    {"UndNachNichtErfuelltemTermRuftDenZweitenNichtAuf", false,
     [](const Regel& r, const TemplateListe& l, const IterationState& s) {
         return r.alleBelegt(l, s) && wirft(r);
     },
     TermFall::NICHTS},
    {"UndNachErfuelltemTermRuftDenZweitenAuf", true,
     [](const Regel& r, const TemplateListe& l, const IterationState& s) {
         return r.alleBelegt(l, s) && wirft(r);
     },
     TermFall::AUSWERTUNGSFEHLER},
    {"OderNachErfuelltemTermRuftDenZweitenNichtAuf", true,
     [](const Regel& r, const TemplateListe& l, const IterationState& s) {
         return r.alleBelegt(l, s) || wirft(r);
     },
     TermFall::BEFUND},
    {"OderNachNichtErfuelltemTermRuftDenZweitenAuf", false,
     [](const Regel& r, const TemplateListe& l, const IterationState& s) {
         return r.alleBelegt(l, s) || wirft(r);
     },
     TermFall::AUSWERTUNGSFEHLER},
    {"NegierterTermGiltBeiNichtErfuellt", false,
     [](const Regel& r, const TemplateListe& l, const IterationState& s) { return !r.alleBelegt(l, s); },
     TermFall::BEFUND},
    {"NegierterTermGiltNichtBeiErfuellt", true,
     [](const Regel& r, const TemplateListe& l, const IterationState& s) { return !r.alleBelegt(l, s); },
     TermFall::NICHTS},
    // alleLeer answers ERFUELLT_UNSICHER (1) for an empty field: it holds like ERFUELLT.
    {"UnsicherErfuelltGiltWieErfuellt", false,
     [](const Regel& r, const TemplateListe& l, const IterationState& s) { return r.alleLeer(l, s); },
     TermFall::BEFUND},
};

INSTANTIATE_TEST_SUITE_P(Faelle, RegelSchemaTerme, ::testing::ValuesIn(TERM_FAELLE),
                         [](const ::testing::TestParamInfo<TermFall>& fall) { return fall.param.name; });

TEST(RegelSchemaVergleich, LiestDenLinkenOperandenVorDemRechten) {
    std::vector<std::string> gelesen;
    RegelLauf().pruefe([&](R_tarq_50_2020&, RuntimeController& ctx, const std::vector<long>&) {
        Regel r(ctx, RegelId::USt_30142);
        const auto lies = [&](const char* seite) {
            gelesen.push_back(seite);
            return konstante("1");
        };
        r.pruefe([&](const IterationState&) {
            return r.vergleiche({lies("links"), lies("rechts")}, Vergleich::GLEICH);
        });
    });
    EXPECT_EQ(gelesen, (std::vector<std::string>{"links", "rechts"}));
}

// ---- Reports and evaluation errors ----

TEST(RegelSchemaMeldung, HinweisRegelMeldetAlsHinweisAuchIhrenAuswertungsfehler) {
    const auto meldungen =
        RegelLauf().pruefe([&](R_tarq_50_2020&, RuntimeController& ctx, const std::vector<long>&) {
            Regel r(ctx, RegelId::USt_30089);
            r.pruefe([&](const IterationState&) { return true; });
            Regel zweiter(ctx, RegelId::USt_30089);
            zweiter.pruefe([&](const IterationState&) { return wirft(zweiter); });
        });
    Meldung hinweis = meldungVon(RegelId::USt_30089);
    Meldung fehler = hinweis;
    fehler.text = auswertungsfehler(CODE_FEHLER);
    // The message's placeholders are resolved to the occurrence paths of the data.
    hinweis.text =
        "Der Besteuerungszeitraum 2020 der Umsatzsteuererklärung ist noch nicht abgelaufen. Bitte füllen "
        "Sie in diesem Fall den 1. Zeitraum (Feld $/USt2A/Allg/Dauer_Unt_Eig/3001401[1][1]$) und "
        "gegebenenfalls den 2. Zeitraum "
        "(Feld $/USt2A/Allg/Dauer_Unt_Eig/3001501[1][1]$) der Dauer der Unternehmereigenschaft aus.";
    ASSERT_TRUE(hinweis.hinweis);
    EXPECT_EQ(meldungen, (std::vector<Meldung>{hinweis, fehler}));
}

TEST(RegelSchemaMeldung, AuswertungsfehlerNachBefundenBehaeltSieUndMeldetAufDerErstenZeile) {
    std::vector<long> besucht;
    RegelLauf lauf;
    for (int zeile : {2, 3, 6})
        lauf.mit("3300201", zeile, "Unternehmer " + std::to_string(zeile));
    lauf.mit("3300201", 9, "Unternehmer 9");
    const auto meldungen =
        lauf.pruefe([&](R_tarq_50_2020&, RuntimeController& ctx, const std::vector<long>& fi) {
            auto r = Regel::zeilenweise(ctx, RegelId::USt_2020_31000_FV, fi);
            const auto l = r.felder({"3300201"}, Muster::ZEILE);
            r.pruefe([&](const IterationState& s) {
                besucht.push_back(s.get(2));
                return (s.get(2) != 5 || wirft(r)) && r.einerBelegt(l, s);
            });
        });
    Meldung fehler = meldungVon(RegelId::USt_2020_31000_FV, 1);
    fehler.text = auswertungsfehler(CODE_FEHLER);
    EXPECT_EQ(meldungen, (std::vector<Meldung>{meldungVon(RegelId::USt_2020_31000_FV, 2),
                                               meldungVon(RegelId::USt_2020_31000_FV, 3), fehler}));
    EXPECT_EQ(besucht, (std::vector<long>{1, 2, 3, 4, 5}));
}

TEST(RegelSchemaMeldung, AnderenFehlerAlsRuntimeErrorLaesstErDurch) {
    RegelLauf lauf;
    EXPECT_THROW(lauf.pruefe([&](R_tarq_50_2020&, RuntimeController& ctx, const std::vector<long>&) {
        Regel r(ctx, RegelId::USt_30142);
        const auto alle = r.feld("3300204", Muster::ALLE_ZEILEN);
        // erzeugeInternalIdentifier refuses a repeatable template with invalid_argument.
        r.pruefe([&](const IterationState& s) {
            r.vorkommen(alle, s);
            return true;
        });
    }),
                 std::invalid_argument);
}

// ---- Row rules: bounds and form index ----

struct ZeilenFall {
    const char* name;
    // Rows of 3300201 the data holds; a row above 99 is stored past the formal check.
    std::vector<int> zeilen;
    std::vector<long> formIndex;
    std::vector<long> besucht;
};

void PrintTo(const ZeilenFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class RegelSchemaZeilen : public ::testing::TestWithParam<ZeilenFall> {};

TEST_P(RegelSchemaZeilen, BesuchtDieZeilenBisZurGrenzeUndNurDieDesFormIndex) {
    const ZeilenFall& fall = GetParam();
    RegelLauf lauf;
    std::vector<int> ueberGrenze;
    for (int zeile : fall.zeilen) {
        if (zeile <= MAX_ZEILE)
            lauf.mit("3300201", zeile, "Unternehmer");
        else
            ueberGrenze.push_back(zeile);
    }
    lauf.vorDenRegeln([&](vindelrules_39_0::MainValidatorController& controller) {
        for (int zeile : ueberGrenze)
            controller.getDaten()->speichereWert(
                vindelrules_39_0::RtInternalIdentifier("3300201", {1, zeile}, KEIN_USB), "Unternehmer",
                "Unternehmer");
    });
    std::vector<long> besucht;
    const auto meldungen = lauf.pruefe(
        [&](R_tarq_50_2020&, RuntimeController& ctx, const std::vector<long>& fi) {
            auto r = Regel::zeilenweise(ctx, RegelId::USt_2020_31000_FV, fi);
            r.pruefe([&](const IterationState& s) {
                besucht.push_back(s.get(2));
                return true;
            });
        },
        fall.formIndex);
    EXPECT_EQ(besucht, fall.besucht);
    ASSERT_EQ(meldungen.size(), fall.besucht.size());
    for (std::size_t i = 0; i < meldungen.size(); ++i)
        EXPECT_EQ(meldungen[i], meldungVon(RegelId::USt_2020_31000_FV, static_cast<int>(fall.besucht[i])));
}

std::vector<long> zeilenBis(long n) {
    std::vector<long> zeilen;
    for (long z = 1; z <= n; ++z)
        zeilen.push_back(z);
    return zeilen;
}

const ZeilenFall ZEILEN_FAELLE[] = {
    {"OhneDatenKeineZeile", {}, {1}, {}},
    {"BisZeile7", {7}, {1}, zeilenBis(7)},
    {"BisZeile99", {99}, {1}, zeilenBis(99)},
    {"Zeile150GekapptAuf99", {150}, {1}, zeilenBis(99)},
    {"FormIndex0LaesstAlleZeilen", {3}, {0}, zeilenBis(3)},
    {"ZweiteInstanzBesuchtNichts", {7}, {2}, {}},
    {"TeilpruefungZeile5", {8}, {1, 5}, {5}},
    {"TeilpruefungUeberDerGrenzeBesuchtNichts", {8}, {1, 9}, {}},
};

INSTANTIATE_TEST_SUITE_P(Faelle, RegelSchemaZeilen, ::testing::ValuesIn(ZEILEN_FAELLE),
                         [](const ::testing::TestParamInfo<ZeilenFall>& fall) { return fall.param.name; });

TEST(RegelSchemaZeilen, AlleZeilenTemplateSiehtJedeZeileDerDaten) {
    const auto meldungen =
        RegelLauf()
            .mit("3300204", 4, "10")
            .mit("3300204", 7, "5")
            .pruefe([&](R_tarq_50_2020&, RuntimeController& ctx, const std::vector<long>&) {
                Regel r(ctx, RegelId::USt_2020_31002_FV);
                const auto alle = r.felder({"3300204"}, Muster::ALLE_ZEILEN);
                r.pruefe([&](const IterationState& s) {
                    return r.vergleiche({r.summe(alle, s), konstante("15")}, Vergleich::GLEICH);
                });
            });
    EXPECT_EQ(meldungen, std::vector<Meldung>{meldungVon(RegelId::USt_2020_31002_FV)});
}

// ---- Templates built once ----

// The operators take a usual template's fixed occurrence in place of erzeugeInternalIdentifier at
// each state: for every field of the module's table it is the occurrence every state gives, and a
// template of the current row or of all rows has none.
TEST(RegelSchemaVorlagen, FestesVorkommenJedesFeldesIstDasJedesZustands) {
    const IterationState zustaende[] = {IterationState({KEIN_USB, 1, 1}), IterationState({KEIN_USB, 1, 7}),
                                        IterationState({3, 2, 5}, "K1")};
    for (const tabellen_zeilen::FeldZeile& zeile : tabellen_zeilen::felder) {
        SCOPED_TRACE(zeile.uniqueName);
        const RtIdentifierTemplate ueblich = Regel::feld(zeile.uniqueName);
        const vindelrules_39_0::RtInternalIdentifier* fest = ueblich.getFestesVorkommen();
        ASSERT_NE(fest, nullptr);
        for (const IterationState& zustand : zustaende) {
            const auto erzeugt = vindelrules_39_0::erzeugeInternalIdentifier(ueblich, zustand);
            EXPECT_EQ(*fest, erzeugt);
            EXPECT_EQ(fest->getSemanticIndex(), erzeugt.getSemanticIndex());
            EXPECT_EQ(fest->getAttribut(), erzeugt.getAttribut());
        }
        EXPECT_EQ(Regel::feld(zeile.uniqueName, Muster::ZEILE).getFestesVorkommen(), nullptr);
        EXPECT_EQ(Regel::feld(zeile.uniqueName, Muster::ALLE_ZEILEN).getFestesVorkommen(), nullptr);
    }
}

// A field named once in a body stands for its template and its list of one: both are the template
// of the field and pattern, sharing its fixed occurrence, so the terms and values of a body find
// what the run keeps for the field whichever of the two they take.
TEST(RegelSchemaVorlagen, EinzelfeldIstVorlageUndListeDerselbenVorlage) {
    for (Muster muster : {Muster::UEBLICH, Muster::ZEILE, Muster::ALLE_ZEILEN}) {
        SCOPED_TRACE(static_cast<int>(muster));
        const RtIdentifierTemplate erwartet = Regel::feld("3300204", muster);
        const Einzelfeld feld = Regel::einzelfeld("3300204", muster);
        const RtIdentifierTemplate& vorlage = feld;
        const TemplateListe& liste = feld;
        ASSERT_EQ(liste.size(), 1u);
        for (const RtIdentifierTemplate* t : {&vorlage, &liste.front()}) {
            EXPECT_FALSE(*t < erwartet || erwartet < *t);
            EXPECT_EQ(t->getFestesVorkommen(), erwartet.getFestesVorkommen());
        }
    }
}

// ---- The controller behind a body ----

// A runtime controller that is not the main controller of a run.
class FremderController : public RuntimeController {
public:
    FremderController() : RuntimeController(nullptr, nullptr, nullptr, nullptr, nullptr) {}
    void regelNichtAusgewertet(const std::string&) override {}
};

TEST(ControllerZugriff, FremderControllerIstEinKlarerVerdrahtungsfehler) {
    FremderController fremd;
    EXPECT_THROW(
        {
            try {
                hauptController(fremd);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(),
                             "Regelrumpf ohne MainValidatorController aufgerufen: der Controller eines "
                             "Regelrumpfs muss der MainValidatorController des Laufs sein.");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_THROW(Regel(fremd, RegelId::USt_30142), std::invalid_argument);
}

} // namespace
} // namespace tarq_50_2020::regel_test
