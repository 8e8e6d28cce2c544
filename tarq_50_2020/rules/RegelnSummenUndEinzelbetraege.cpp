// Declared sums and their single amounts: a sum given while it differs from the total of the
// single amounts given, and a sum missing although a single amount is given. Both rules of a group
// report on the sum.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {
namespace {

// The stated sum differs from the total of its single amounts (no tolerance). The total is formed
// before the sum is read.
bool weichtVonDenEinzelbetraegenAb(const Regel& r, const RtIdentifierTemplate& summe,
                                   const TemplateListe& einzelbetraege, const IterationState& s) {
    // This needs a statement of its own: the elements of a braced list are evaluated from left to
    // right, so calling r.summe inside the list below would read the sum field first.
    const auto gesamt = r.summe(einzelbetraege, s);
    // Single amounts of 60 and 30 against a stated sum of 100 compare 100 with 90 and give true;
    // 60 and 40 compare 100 with 100 and give false. The callers test beforehand that the sum and
    // at least one amount are given.
    return r.vergleiche({r.zahl(summe, s), gesamt}, Vergleich::UNGLEICH);
}

// The same for the group of one single amount, which compares the two fields directly, reading
// the single amount first.
bool weichtVomEinzelbetragAb(const Regel& r, const RtIdentifierTemplate& summe,
                             const RtIdentifierTemplate& einzelbetrag, const IterationState& s) {
    // Callers test both fields with alleBelegt first, so neither read here meets an empty field.
    const auto betrag = r.zahl(einzelbetrag, s);
    // A sum of 200 beside an amount of 180 gives true, 180 beside 180 gives false.
    return r.vergleiche({r.zahl(summe, s), betrag}, Vergleich::UNGLEICH);
}

} // namespace

// Counterpart of regel_USt_30364: this rule needs the sum given, that one needs it empty, so the
// same data cannot trigger both. A sum given without a single amount triggers neither. The form
// index stays unnamed because nothing here works row by row.
void R_tarq_50_2020::regel_USt_30314(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30314);
    // A template of one field, because the helper reads its number through r.zahl. Being a static
    // local, it is built on the first call and reused afterwards, and the lambda can use it
    // without capturing it.
    static const auto summe = Regel::einzelfeld("3006001");
    // The same twelve numbers stand in regel_USt_30364. A field changed in one list alone would
    // count towards the total here without making a missing sum reportable there, or the other way
    // round.
    static const auto einzelbetraege =
        Regel::felder({"3003304", "3003406", "3003506", "3004402", "3003704", "3003804", "3005002", "3005302",
                       "3005004", "3005702", "3102901", "3005901"});
    // The lambda holds r by reference, so it must not be kept beyond this call.
    r.pruefe([&](const IterationState& s) {
        // The order is a guard: && stops at the first false operand, so numbers are read only
        // after both presence tests have passed.
        return r.alleBelegt(summe, s) && r.einerBelegt(einzelbetraege, s) &&
               weichtVonDenEinzelbetraegenAb(r, summe, einzelbetraege, s);
    });
}

// Works like regel_USt_30314, with nine amounts; the missing sum is handled by regel_USt_30367
// with the same list.
void R_tarq_50_2020::regel_USt_30317(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30317);
    static const auto summe = Regel::einzelfeld("3006901");
    static const auto einzelbetraege = Regel::felder(
        {"3006201", "3006301", "3006401", "3006503", "3006502", "3006501", "3006601", "3006701", "3006801"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(summe, s) && r.einerBelegt(einzelbetraege, s) &&
               weichtVonDenEinzelbetraegenAb(r, summe, einzelbetraege, s);
    });
}

// The amounts ending in 01, 01 and 03 go into 3008901. Their neighbours ending in 02, 02 and 04
// belong to 3008902 in regel_USt_30331, so a wrong last digit would move an amount to the other
// sum.
void R_tarq_50_2020::regel_USt_30321(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30321);
    static const auto summe = Regel::einzelfeld("3008901");
    static const auto einzelbetraege = Regel::felder({"3008701", "3008801", "3008803"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(summe, s) && r.einerBelegt(einzelbetraege, s) &&
               weichtVonDenEinzelbetraegenAb(r, summe, einzelbetraege, s);
    });
}

// Checked independently of regel_USt_30321: amounts of 40, 10 and 5 call for 55 in 3008902,
// whatever 3008901 holds.
void R_tarq_50_2020::regel_USt_30331(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30331);
    static const auto summe = Regel::einzelfeld("3008902");
    static const auto einzelbetraege = Regel::felder({"3008702", "3008802", "3008804"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(summe, s) && r.einerBelegt(einzelbetraege, s) &&
               weichtVonDenEinzelbetraegenAb(r, summe, einzelbetraege, s);
    });
}

// Amounts that cancel out are compared like any others: 50, -50, 20 and -20 total 0, so a stated 0
// passes and a stated 20 is reported.
void R_tarq_50_2020::regel_USt_30342(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30342);
    static const auto summe = Regel::einzelfeld("3101501");
    static const auto einzelbetraege = Regel::felder({"3100903", "3101302", "3101304", "3101402"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(summe, s) && r.einerBelegt(einzelbetraege, s) &&
               weichtVonDenEinzelbetraegenAb(r, summe, einzelbetraege, s);
    });
}

// The counterpart for the missing sum is regel_USt_30415, a step of 70 in the rule number, not of
// 50 as from regel_USt_30342 to regel_USt_30392.
void R_tarq_50_2020::regel_USt_30345(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30345);
    static const auto summe = Regel::einzelfeld("3104201");
    static const auto einzelbetraege = Regel::felder({"3103801", "3103902", "3104001", "3104101"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(summe, s) && r.einerBelegt(einzelbetraege, s) &&
               weichtVonDenEinzelbetraegenAb(r, summe, einzelbetraege, s);
    });
}

// Paired with regel_USt_30416. One of the two amounts is enough to start the comparison; with both
// empty, the stated sum is left alone.
void R_tarq_50_2020::regel_USt_30346(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30346);
    static const auto summe = Regel::einzelfeld("3104601");
    static const auto einzelbetraege = Regel::felder({"3104401", "3104502"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(summe, s) && r.einerBelegt(einzelbetraege, s) &&
               weichtVonDenEinzelbetraegenAb(r, summe, einzelbetraege, s);
    });
}

// Paired with regel_USt_30418_UN, which uses the same two amounts.
void R_tarq_50_2020::regel_USt_30348_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30348_UN);
    static const auto summe = Regel::einzelfeld("3202102");
    static const auto einzelbetraege = Regel::felder({"3201902", "3202002"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(summe, s) && r.einerBelegt(einzelbetraege, s) &&
               weichtVonDenEinzelbetraegenAb(r, summe, einzelbetraege, s);
    });
}

// The sum 3102904 is not the field 3102901, which is itself a single amount in regel_USt_30314.
void R_tarq_50_2020::regel_USt_30354(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30354);
    static const auto summe = Regel::einzelfeld("3102904");
    static const auto einzelbetrag = Regel::einzelfeld("3102805");
    r.pruefe([&](const IterationState& s) {
        // With one single amount, alleBelegt takes the place of einerBelegt; both fields must be
        // given before the helper reads them.
        return r.alleBelegt(summe, s) && r.alleBelegt(einzelbetrag, s) &&
               weichtVomEinzelbetragAb(r, summe, einzelbetrag, s);
    });
}

// 3102302 is a different field from 3102301, which regel_USt_30449 lists among its calculation
// fields; 3102304 appears in both rules.
void R_tarq_50_2020::regel_USt_30356(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30356);
    static const auto summe = Regel::einzelfeld("3102401");
    static const auto einzelbetraege = Regel::felder({"3101702", "3102302", "3102304"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(summe, s) && r.einerBelegt(einzelbetraege, s) &&
               weichtVonDenEinzelbetraegenAb(r, summe, einzelbetraege, s);
    });
}

// One given amount out of the three is enough for the comparison to take place.
void R_tarq_50_2020::regel_USt_30358(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30358);
    static const auto summe = Regel::einzelfeld("3102601");
    static const auto einzelbetraege = Regel::felder({"3102206", "3102308", "3102504"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(summe, s) && r.einerBelegt(einzelbetraege, s) &&
               weichtVonDenEinzelbetraegenAb(r, summe, einzelbetraege, s);
    });
}

// Covers the case regel_USt_30314 leaves out, the empty sum. Once 3006001 is filled in, this rule
// falls silent and the comparison there takes over.
void R_tarq_50_2020::regel_USt_30364(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30364);
    // A list of one field is enough here, because the sum is tested for emptiness and its number
    // is not read.
    static const auto summe = Regel::felder({"3006001"});
    static const auto einzelbetraege =
        Regel::felder({"3003304", "3003406", "3003506", "3004402", "3003704", "3003804", "3005002", "3005302",
                       "3005004", "3005702", "3102901", "3005901"});
    // Amounts are tested for presence, not for value: 50 and -50 total 0 and still make the sum
    // due.
    r.pruefe(
        [&](const IterationState& s) { return r.alleLeer(summe, s) && r.einerBelegt(einzelbetraege, s); });
}

// The nine amounts must match those of regel_USt_30317, so that filling in the sum leads straight
// to the comparison of the same fields.
void R_tarq_50_2020::regel_USt_30367(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30367);
    static const auto summe = Regel::felder({"3006901"});
    static const auto einzelbetraege = Regel::felder(
        {"3006201", "3006301", "3006401", "3006503", "3006502", "3006501", "3006601", "3006701", "3006801"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleLeer(summe, s) && r.einerBelegt(einzelbetraege, s); });
}

// Looks at 3008901 alone; a filled 3008902 does not stand in for it.
void R_tarq_50_2020::regel_USt_30371(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30371);
    static const auto summe = Regel::felder({"3008901"});
    static const auto einzelbetraege = Regel::felder({"3008701", "3008801", "3008803"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleLeer(summe, s) && r.einerBelegt(einzelbetraege, s); });
}

// Mirror of regel_USt_30371 for 3008902. If amounts of both groups are given and both sums are
// empty, both rules hold.
void R_tarq_50_2020::regel_USt_30381(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30381);
    static const auto summe = Regel::felder({"3008902"});
    static const auto einzelbetraege = Regel::felder({"3008702", "3008802", "3008804"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleLeer(summe, s) && r.einerBelegt(einzelbetraege, s); });
}

// Counterpart of regel_USt_30342; with the sum and all four amounts empty, neither rule holds.
void R_tarq_50_2020::regel_USt_30392(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30392);
    static const auto summe = Regel::felder({"3101501"});
    static const auto einzelbetraege = Regel::felder({"3100903", "3101302", "3101304", "3101402"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleLeer(summe, s) && r.einerBelegt(einzelbetraege, s); });
}

// Counterpart of regel_USt_30354. Both fields are lists of one here, since no number is read.
void R_tarq_50_2020::regel_USt_30404(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30404);
    static const auto summe = Regel::felder({"3102904"});
    static const auto einzelbetrag = Regel::felder({"3102805"});
    r.pruefe([&](const IterationState& s) { return r.alleLeer(summe, s) && r.alleBelegt(einzelbetrag, s); });
}

// Counterpart of regel_USt_30356; a single one of the three amounts makes 3102401 due.
void R_tarq_50_2020::regel_USt_30406(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30406);
    static const auto summe = Regel::felder({"3102401"});
    static const auto einzelbetraege = Regel::felder({"3101702", "3102302", "3102304"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleLeer(summe, s) && r.einerBelegt(einzelbetraege, s); });
}

// Counterpart of regel_USt_30358; its three amounts have to stay the same as there.
void R_tarq_50_2020::regel_USt_30408(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30408);
    static const auto summe = Regel::felder({"3102601"});
    static const auto einzelbetraege = Regel::felder({"3102206", "3102308", "3102504"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleLeer(summe, s) && r.einerBelegt(einzelbetraege, s); });
}

// Counterpart of regel_USt_30345, with the same four amounts.
void R_tarq_50_2020::regel_USt_30415(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30415);
    static const auto summe = Regel::felder({"3104201"});
    static const auto einzelbetraege = Regel::felder({"3103801", "3103902", "3104001", "3104101"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleLeer(summe, s) && r.einerBelegt(einzelbetraege, s); });
}

// Counterpart of regel_USt_30346: 3104401 or 3104502 alone is enough to make 3104601 due.
void R_tarq_50_2020::regel_USt_30416(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30416);
    static const auto summe = Regel::felder({"3104601"});
    static const auto einzelbetraege = Regel::felder({"3104401", "3104502"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleLeer(summe, s) && r.einerBelegt(einzelbetraege, s); });
}

// Counterpart of regel_USt_30348_UN; a change to the amounts has to be made in both.
void R_tarq_50_2020::regel_USt_30418_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30418_UN);
    static const auto summe = Regel::felder({"3202102"});
    static const auto einzelbetraege = Regel::felder({"3201902", "3202002"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleLeer(summe, s) && r.einerBelegt(einzelbetraege, s); });
}

} // namespace tarq_50_2020
