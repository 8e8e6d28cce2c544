// Statements that must go together on the annex UN and the entrepreneur's address: the question on
// the refund of input taxes once the annex exists, a complete address of the entrepreneur, and a
// role, a name and an address of the authorised representative that fit together. Only presence
// counts; no rule reads a value.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {
namespace {

// The representative's two role boxes: Bevollmächtigter, Empfangsbevollmächtigter.
TemplateListe rolle() {
    return Regel::felder({"3201301", "3201401"});
}

// Name, street, postcode and town, postcode of the post box, post box.
TemplateListe person() {
    return Regel::felder({"3201501", "3201601", "3201402", "3201503", "3201504"});
}

} // namespace

// Runs once per declaration, so it asks first whether the annex UN exists at all.
void R_tarq_50_2020::regel_USt_30673_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30673_UN);
    static const auto verguetungBeantragt = Regel::felder({"3201101"});
    r.pruefe([&](const IterationState& s) {
        return r.containerVorhanden("UN", s) && r.alleLeer(verguetungBeantragt, s);
    });
}

void R_tarq_50_2020::regel_USt_30674_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30674_UN);
    static const auto rollen = rolle();
    static const auto personenangaben = person();
    r.pruefe(
        [&](const IterationState& s) { return r.einerBelegt(rollen, s) && r.alleLeer(personenangaben, s); });
}

// A house number, its addition or an address supplement alone is not reported: only street
// against postcode and town.
void R_tarq_50_2020::regel_USt_30675(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30675);
    static const auto adresse = Regel::felder({"3001101", "3001203", "3001204", "3001205", "3001201"});
    static const auto strasseUndOrt = Regel::felder({"3001101", "3001201"});
    r.pruefe([&](const IterationState& s) {
        return r.einerBelegt(adresse, s) && r.teilweiseBelegt(strasseUndOrt, s);
    });
}

void R_tarq_50_2020::regel_USt_30680_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30680_UN);
    static const auto personenangaben = person();
    static const auto rollen = rolle();
    r.pruefe(
        [&](const IterationState& s) { return r.einerBelegt(personenangaben, s) && r.alleLeer(rollen, s); });
}

void R_tarq_50_2020::regel_USt_30684_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30684_UN);
    static const auto strasse = Regel::felder({"3201601"});
    static const auto hausnummer = Regel::felder({"3201302"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(strasse, s) && r.alleLeer(hausnummer, s); });
}

void R_tarq_50_2020::regel_USt_30685_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30685_UN);
    static const auto strassenanschrift =
        Regel::felder({"3201601", "3201302", "3201303", "3201304", "3201402"});
    static const auto nameStrasseUndOrt = Regel::felder({"3201501", "3201601", "3201402"});
    r.pruefe([&](const IterationState& s) {
        return r.einerBelegt(strassenanschrift, s) && r.teilweiseBelegt(nameStrasseUndOrt, s);
    });
}

void R_tarq_50_2020::regel_USt_30686_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30686_UN);
    static const auto name = Regel::felder({"3201501"});
    static const auto adresse = Regel::felder({"3201601", "3201402", "3201503", "3201504"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(name, s) && r.alleLeer(adresse, s); });
}

} // namespace tarq_50_2020
