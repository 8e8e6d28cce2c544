/*
 * Answers the tax-number verifiers' queries from containers filled in the constructor. Layouts,
 * check-digit procedures and refused patterns are keyed by the two-digit prefix of the stored
 * number. The containers are public, so a test can change them before its call to build broken or
 * missing reference data. Several queries return references into this object, which hold only
 * while it lives and the entry is not erased. An unknown prefix yields an empty layout, an unknown
 * procedure or no patterns instead of an exception.
 */
#pragma once

#include "vindelrules/interfaces/IDefdatenSteuernummer.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0::test {

// Host reference data for the tax-number verifiers with the display layouts of
// the sixteen states.
class FakeDefdatenSteuernummer : public IDefdatenSteuernummer {
public:
    // Describes how a stored 13-digit number is cut for display. 9181081508155 consists of the
    // office 9181, a fixed 0, seven digits shared by district and distinguishing number, and the
    // check digit 5; prefix 91 shows it as 181/815/08155.
    struct Format : IFormatierung {
        std::string vorspann;
        // Counts the trailing digits of the four-digit office that are shown: 3 turns 9181 into
        // 181, 2 turns 2893 into 93.
        int finanzamt = 0;
        std::string trenner1;
        int bezirk = 0;
        std::string trenner2;
        int unterscheidung = 0;
        std::string trenner3;

        Format() = default;
        Format(std::string v, int f, std::string t1, int b, std::string t2, int u, std::string t3)
            : vorspann(std::move(v)), finanzamt(f), trenner1(std::move(t1)), bezirk(b),
              trenner2(std::move(t2)), unterscheidung(u), trenner3(std::move(t3)) {}

        int getStellenBezirk() const override { return bezirk; }
        int getStellenFinanzamt() const override { return finanzamt; }
        int getStellenPruefziffer() const override { return 1; }
        int getStellenUnterscheidungsnummer() const override { return unterscheidung; }
        const std::string& getVorspann() const override { return vorspann; }
        const std::string& getTrenner1() const override { return trenner1; }
        const std::string& getTrenner2() const override { return trenner2; }
        const std::string& getTrenner3() const override { return trenner3; }
    };

    struct Verfahren : IPruefziffernverfahrenDefinition {
        std::string name;
        // One weight for each of the first twelve digits; the verifier raises an error when the
        // length differs.
        std::vector<int> faktoren;
        std::vector<int> summanden;

        Verfahren() = default;
        Verfahren(std::string n, std::vector<int> f, std::vector<int> g = {})
            : name(std::move(n)), faktoren(std::move(f)), summanden(std::move(g)) {}

        const std::string& getName() const override { return name; }
        const std::vector<int>& getFaktoren() const override { return faktoren; }
        const std::vector<int>& getSummanden() const override { return summanden; }
    };

    struct Adresse : IFinanzamtAdresse {
        std::string leer;
        const std::string& getStrasse() const override { return leer; }
        const std::string& getPlz() const override { return leer; }
        const std::string& getOrt() const override { return leer; }
        const std::string& getName() const override { return leer; }
    };

    FakeDefdatenSteuernummer() {
        // Display layouts by prefix: text before the office digits, office
        // digits, separator, district digits, separator, digits of the
        // distinguishing number, separator before the check digit.
        formate[28] = Format("", 2, "", 3, "/", 4, "");  // BW 93815/08152
        formate[91] = Format("", 3, "/", 3, "/", 4, ""); // BY 181/815/08155
        formate[92] = formate[91];
        formate[11] = Format("", 2, "/", 3, "/", 4, "");  // BE 21/815/08150
        formate[30] = Format("", 3, "/", 3, "/", 4, "");  // BB 048/815/08155
        formate[24] = Format("", 2, " ", 3, " ", 4, "");  // HB 75 815 08152
        formate[22] = Format("", 2, "/", 3, "/", 4, "");  // HH 02/815/08156
        formate[26] = Format("0", 2, " ", 3, " ", 4, ""); // HE 013 815 08153
        formate[40] = Format("", 3, "/", 3, "/", 4, "");  // MV 079/815/08151
        formate[23] = Format("", 2, "/", 3, "/", 4, "");  // NI 24/815/08151
        // Here the seven digits split into 4 and 3 instead of 3 and 4, so 81508159 becomes
        // 8150/8159.
        formate[51] = Format("", 3, "/", 4, "/", 3, "");  // NW 133/8150/8159
        formate[52] = formate[51];
        formate[53] = formate[51];
        formate[27] = Format("", 2, "/", 3, "/", 4, "/"); // RP 22/815/0815/4
        formate[10] = Format("", 3, "/", 3, "/", 4, "");  // SL 010/815/08182
        formate[32] = Format("2", 2, "/", 3, "/", 4, ""); // SN 201/123/12340
        formate[31] = Format("1", 2, "/", 3, "/", 4, ""); // ST 101/815/08154
        formate[21] = Format("", 2, " ", 3, " ", 4, "");  // SH 29 815 08158
        formate[41] = Format("1", 2, "/", 3, "/", 4, ""); // TH 151/815/08156

        // Stand-ins for the host's check-digit procedures, chosen so that the
        // example number of every state above checks.
        const Verfahren elfer{"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
        // The second digit weighs nothing here. For 247508150815 the sum is 141, which leaves 9
        // modulo 11 and gives the check digit 2; a weight of 5 on the 4 would give 4 instead.
        const Verfahren elferHansestadt{"11er-Verfahren", {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
        // Each digit gets its summand, the last digit of that is multiplied by the factor, and the
        // digit sum of the product is taken down to one digit. In Berlin's 1121081508150 the third
        // digit gives 2+9=11, 1*512=512 and 5+1+2=8.
        const Verfahren zweier{"2er-Verfahren",
                               {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2},
                               {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}};
        const Verfahren modifiziert{"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}};
        // The remainder modulo 11 is itself the check digit here: 130 leaves 9 for 5133081508159.
        const Verfahren nrw{"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}};
        for (int p : {91, 92, 30, 40, 10, 32, 31, 41}) {
            verfahren[p] = elfer;
        }
        for (int p : {24, 22}) {
            verfahren[p] = elferHansestadt;
        }
        for (int p : {28, 11, 26, 23, 21}) {
            verfahren[p] = zweier;
        }
        verfahren[27] = modifiziert;
        for (int p : {51, 52, 53}) {
            verfahren[p] = nrw;
        }

        // One office for each state. The prefixes 92, 52 and 53 have layouts and procedures but no
        // office, so their numbers fail the office test.
        finanzaemter = {2893, 9181, 1121, 3048, 2475, 2202, 2613, 4079,
                        2324, 5133, 2722, 1010, 3201, 3101, 2129, 4151};
        laender = {"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV",
                   "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};
    }

    const IFormatierung& getFormatierung(int praefix) const override {
        pruefeAntwort("getFormatierung");
        const auto it = formate.find(praefix);
        // Both branches are const lvalues of the same type, so the reference binds to the stored
        // object and not to a temporary.
        return it == formate.end() ? leeresFormat : it->second;
    }
    bool istFinanzamtGueltig(int finanzamt) const override { return finanzaemter.count(finanzamt) != 0; }
    const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int praefix, int finanzamt,
                                                                     int bezirk) const override {
        // Recorded before the answer is checked, so the arguments are kept even when the query
        // raises.
        letzteAnfrage = {praefix, finanzamt, bezirk};
        pruefeAntwort("getPruefziffernverfahren");
        const auto it = verfahren.find(praefix);
        return it == verfahren.end() ? unbekanntesVerfahren : it->second;
    }
    const IFinanzamtAdresse& getFinanzamtAdresse(int) const override { return adresse; }
    std::string getLandFuerPraefix(int) const override { return ""; }
    const Musterliste& getNegativmuster(int praefix) const override {
        pruefeAntwort("getNegativmuster");
        const auto it = negativmuster.find(praefix);
        return it == negativmuster.end() ? keineMuster : it->second;
    }
    bool istBundeslandGueltig(const std::string& kuerzel) const override {
        return laender.count(kuerzel) != 0;
    }

    // Queries the host leaves without a record: they raise a runtime error, as the host's adapter does.
    std::set<std::string> unbeantwortet;
    // The text must equal the name of one of the three methods that call this; other queries
    // ignore the set.
    void pruefeAntwort(const std::string& abfrage) const {
        if (unbeantwortet.count(abfrage) != 0) {
            throw std::runtime_error("keine Antwort auf " + abfrage);
        }
    }

    std::map<int, Format> formate;
    std::map<int, Verfahren> verfahren;
    std::set<int> finanzaemter;
    std::map<int, Musterliste> negativmuster;
    std::set<std::string> laender;
    // Prefix, tax office and district of the last procedure query.
    mutable std::vector<int> letzteAnfrage;

private:
    Format leeresFormat;
    // Twelve zeros satisfy the length the verifier demands, which leaves the unknown name to
    // decide the outcome.
    Verfahren unbekanntesVerfahren{"unbekannt", std::vector<int>(12, 0)};
    Adresse adresse;
    Musterliste keineMuster;
};

} // namespace vindelrules_39_0::test
