// Annex UN: the bank details for a refund (account number or IBAN and BIC, bank, account holder)
// and the house number and post-office box of the authorised representative.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

// The account number and the IBAN and BIC are alternatives: next to 3200902, either 3201001 or
// 3201002 is already one too many.
void R_tarq_50_2020::regel_USt_30610_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30610_UN);
    static const auto kontonummer = Regel::felder({"3200902"});
    static const auto ibanBic = Regel::felder({"3201001", "3201002"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(kontonummer, s) && r.einerBelegt(ibanBic, s); });
}

// Two separate violations under one id: a BIC without an IBAN, and an IBAN from CH, SM or MC
// without a BIC. An IBAN from another country, such as one beginning with DE, passes without a
// BIC.
void R_tarq_50_2020::regel_USt_30612_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30612_UN);
    static const auto iban = Regel::einzelfeld("3201001");
    static const auto bic = Regel::felder({"3201002"});
    // The IBAN's first two characters are the country code, upper case as written; an IBAN shorter
    // than two characters has none.
    const auto ibanAus = [&](const std::string& land, const IterationState& s) {
        const QOVString laenderkennung = r.controller().getTeilString(r.vorkommen(iban, s), 0, 2);
        return r.vergleicheString(laenderkennung, land, Vergleich::GLEICH);
    };
    r.pruefe([&](const IterationState& s) {
        // The order within the second case matters: the IBAN is known to be given before its first
        // two characters are read.
        return (r.alleLeer(iban, s) && r.alleBelegt(bic, s)) ||
               (r.alleBelegt(iban, s) && (ibanAus("CH", s) || ibanAus("SM", s) || ibanAus("MC", s)) &&
                r.alleLeer(bic, s));
    });
}

// The bank in 3200901 is required as soon as one of account number, IBAN and BIC is given; a bank
// on its own is not reported here.
void R_tarq_50_2020::regel_USt_30613_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30613_UN);
    static const auto geldinstitut = Regel::felder({"3200901"});
    static const auto kontoangaben = Regel::felder({"3200902", "3201001", "3201002"});
    r.pruefe([&](const IterationState& s) {
        return r.alleLeer(geldinstitut, s) && r.einerBelegt(kontoangaben, s);
    });
}

// Here the bank counts as a detail too, so 3200901 alone already calls for an account holder.
// Either holder field satisfies the rule.
void R_tarq_50_2020::regel_USt_30614_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30614_UN);
    static const auto bankangaben = Regel::felder({"3200901", "3200902", "3201001", "3201002"});
    static const auto kontoinhaber = Regel::felder({"3200904", "3200905"});
    r.pruefe([&](const IterationState& s) {
        return r.einerBelegt(bankangaben, s) && r.alleLeer(kontoinhaber, s);
    });
}

// The two holder fields are alternatives. Together with 30614 this leaves exactly one of them once
// bank details are given.
void R_tarq_50_2020::regel_USt_30615_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30615_UN);
    static const auto kontoinhaber = Regel::felder({"3200904", "3200905"});
    r.pruefe([&](const IterationState& s) { return r.mehrAlsEinerBelegt(kontoinhaber, s); });
}

// Same check as 30092, on the representative's fields: an addition needs a house number.
void R_tarq_50_2020::regel_USt_30616_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30616_UN);
    static const auto zusatz = Regel::felder({"3201303"});
    static const auto hausnummer = Regel::felder({"3201302"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(zusatz, s) && r.alleLeer(hausnummer, s); });
}

void R_tarq_50_2020::regel_USt_30617_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30617_UN);
    static const auto postleitzahl = Regel::feld("3201503");
    static const auto postfach = Regel::feld("3201504");
    static const auto name = Regel::feld("3201501");
    // Two lists over the same fields: the short one decides whether a post box address was begun,
    // the long one whether it is complete with the name.
    static const auto postfachAngaben = Regel::liste({postleitzahl, postfach});
    static const auto nameUndPostfach = Regel::liste({name, postleitzahl, postfach});
    r.pruefe([&](const IterationState& s) {
        // A post box 3201504 alone is reported, since name and postcode are missing. The name
        // alone passes because the first test fails; it may belong to a street address.
        return r.einerBelegt(postfachAngaben, s) && r.teilweiseBelegt(nameUndPostfach, s);
    });
}

} // namespace tarq_50_2020
