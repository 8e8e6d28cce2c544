#include "tarq_50_2020/RegelFolgen.h"

#include "tarq_50_2020/RegelAufruf.h"
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelPlaetze.h"

#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/interfaces/BedingungsErgebnis.h"
#include "vindelrules/interfaces/Regelart.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/run/MainValidatorController.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

namespace tarq_50_2020 {
namespace {

using vindelrules_39_0::Regelart::ALLE;
using vindelrules_39_0::Regelart::FEHLER;
using vindelrules_39_0::Regelart::HINWEIS;

constexpr std::size_t GRUPPEN = std::size(GRUPPEN_VORDRUCK);

// The lists a run of the kind takes from each group, in order.
constexpr int NUR_FEHLER[] = {FEHLER};
constexpr int NUR_HINWEISE[] = {HINWEIS};
constexpr int HINWEISE_DANN_FEHLER[] = {HINWEIS, FEHLER};

constexpr std::span<const int> listenDesLaufs(int lauf) {
    switch (lauf) {
    case FEHLER:
        return NUR_FEHLER;
    case HINWEIS:
        return NUR_HINWEISE;
    default:
        return HINWEISE_DANN_FEHLER;
    }
}

constexpr bool inListe(const Regelplatz& r, std::size_t gruppe, int art) {
    return static_cast<std::size_t>(r.gruppe) == gruppe && r.art == art;
}

constexpr std::size_t listenlaenge(std::size_t gruppe, int art) {
    std::size_t n = 0;
    for (const Regelplatz& r : REGELPLAETZE)
        if (inListe(r, gruppe, art))
            ++n;
    return n;
}

constexpr std::size_t gruppenlaenge(int lauf, std::size_t gruppe) {
    std::size_t n = 0;
    for (int art : listenDesLaufs(lauf))
        n += listenlaenge(gruppe, art);
    return n;
}

constexpr std::size_t laufLaenge(int lauf) {
    std::size_t n = 0;
    for (std::size_t g = 0; g < GRUPPEN; ++g)
        n += gruppenlaenge(lauf, g);
    return n;
}

constexpr std::size_t gruppenMitRegeln(int lauf) {
    std::size_t n = 0;
    for (std::size_t g = 0; g < GRUPPEN; ++g)
        if (gruppenlaenge(lauf, g) > 0)
            ++n;
    return n;
}

// The rules of a run of the kind, group after group, each list by place.
template <int Lauf> constexpr std::array<RegelId, laufLaenge(Lauf)> baueFolge() {
    std::array<RegelId, laufLaenge(Lauf)> folge{};
    std::size_t beginn = 0;
    for (std::size_t g = 0; g < GRUPPEN; ++g)
        for (int art : listenDesLaufs(Lauf)) {
            for (const Regelplatz& r : REGELPLAETZE)
                if (inListe(r, g, art))
                    folge[beginn + static_cast<std::size_t>(r.platz - 1)] = r.id;
            beginn += listenlaenge(g, art);
        }
    return folge;
}

template <int Lauf> constexpr auto FOLGE = baueFolge<Lauf>();

// The groups of a run of the kind, each a part of its sequence.
template <int Lauf> constexpr std::array<RegelGruppe, gruppenMitRegeln(Lauf)> baueLauf() {
    std::array<RegelGruppe, gruppenMitRegeln(Lauf)> lauf{};
    std::size_t k = 0;
    std::size_t beginn = 0;
    for (std::size_t g = 0; g < GRUPPEN; ++g) {
        const std::size_t n = gruppenlaenge(Lauf, g);
        if (n == 0)
            continue;
        lauf[k++] = {GRUPPEN_VORDRUCK[g], std::span<const RegelId>(FOLGE<Lauf>).subspan(beginn, n)};
        beginn += n;
    }
    return lauf;
}

template <int Lauf> constexpr auto LAUF = baueLauf<Lauf>();

// The rules of a full check do not change the run's store: what it answers for a field is kept
// for the whole sequence (RuntimeController::setzeVorkommenMerken), also when a body throws.
class VorkommenMerken {
public:
    explicit VorkommenMerken(vindelrules_39_0::RuntimeController& controller) : controller_(controller) {
        controller_.setzeVorkommenMerken(true);
    }
    VorkommenMerken(const VorkommenMerken&) = delete;
    VorkommenMerken& operator=(const VorkommenMerken&) = delete;
    ~VorkommenMerken() { controller_.setzeVorkommenMerken(false); }

private:
    vindelrules_39_0::RuntimeController& controller_;
};

// Only the first instance of a form is the subject of its group.
constexpr int ERSTE_INSTANZ = 1;
// As instance or Untersachbereich of a presence query: any.
constexpr int BELIEBIG = vindelrules_39_0::ReservierterIndex::NICHT_ANGEGEBEN;

} // namespace

std::span<const RegelGruppe> regelLauf(int regelart) {
    switch (regelart) {
    case FEHLER:
        return LAUF<FEHLER>;
    case HINWEIS:
        return LAUF<HINWEIS>;
    case ALLE:
        return LAUF<ALLE>;
    default:
        regelartNichtUnterstuetzt(regelart);
    }
}

// The kind is checked before any rule runs (regelLauf throws). A form group runs only when the
// form is present at all and then for its first instance; document-level rules run with {0}
// whatever forms the data holds.
void R_tarq_50_2020::pruefeAlleRegeln(vindelrules_39_0::MainValidatorController& controller,
                                      const vindelrules_39_0::ValidierungsModus& modus) {
    using vindelrules_39_0::Bedingung::NICHT_ERFUELLT;
    const std::span<const RegelGruppe> lauf = regelLauf(modus.regelart);
    const VorkommenMerken merken(controller);
    for (const RegelGruppe& gruppe : lauf) {
        std::vector<long> formIndex{0};
        if (!gruppe.istDokumentebene()) {
            const std::string vordruck(gruppe.vordruck);
            if (controller.vordruckVorhanden(vordruck, BELIEBIG, BELIEBIG) == NICHT_ERFUELLT ||
                controller.vordruckVorhanden(vordruck, ERSTE_INSTANZ, BELIEBIG) == NICHT_ERFUELLT)
                continue;
            formIndex = {ERSTE_INSTANZ};
        }
        for (RegelId id : gruppe.regeln)
            fuehreRegelAus(*this, controller, id, formIndex);
    }
}

} // namespace tarq_50_2020
