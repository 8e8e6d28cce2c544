#include "tarq_50_2020/RegelFolgen.h"

#include "tarq_50_2020/RegelAufruf.h"
#include "tarq_50_2020/rules/R_tarq_50_2020.h"

#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/interfaces/BedingungsErgebnis.h"
#include "vindelrules/interfaces/Regelart.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/run/MainValidatorController.h"

#include <array>

namespace tarq_50_2020 {
namespace {

using vindelrules_39_0::Regelart::ALLE;
using vindelrules_39_0::Regelart::FEHLER;
using vindelrules_39_0::Regelart::HINWEIS;

enum class Gruppe {
#define GRUPPE(gruppe, vordruck) gruppe,
#define REGELFOLGE(gruppe, art, id)
#include "tarq_50_2020/RegelFolgen.def"
#undef REGELFOLGE
#undef GRUPPE
};

constexpr std::string_view VORDRUCKE[] = {
#define GRUPPE(gruppe, vordruck) vordruck,
#define REGELFOLGE(gruppe, art, id)
#include "tarq_50_2020/RegelFolgen.def"
#undef REGELFOLGE
#undef GRUPPE
};

struct Folgenzeile {
    Gruppe gruppe;
    int art;
    RegelId id;
};

constexpr Folgenzeile FOLGEN[] = {
#define GRUPPE(gruppe, vordruck)
#define REGELFOLGE(gruppe, art, id) {Gruppe::gruppe, art, RegelId::id},
#include "tarq_50_2020/RegelFolgen.def"
#undef REGELFOLGE
#undef GRUPPE
};

// The rows of the kind (or of both kinds for ALLE), per group in table order.
std::vector<RegelGruppe> baueLauf(int regelart) {
    std::vector<RegelGruppe> lauf;
    for (std::size_t g = 0; g < std::size(VORDRUCKE); ++g) {
        RegelGruppe gruppe{VORDRUCKE[g], {}};
        for (const Folgenzeile& zeile : FOLGEN)
            if (static_cast<std::size_t>(zeile.gruppe) == g && (regelart == ALLE || zeile.art == regelart))
                gruppe.regeln.push_back(zeile.id);
        if (!gruppe.regeln.empty())
            lauf.push_back(std::move(gruppe));
    }
    return lauf;
}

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

const std::vector<RegelGruppe>& regelLauf(int regelart) {
    static const std::array<std::vector<RegelGruppe>, 3> laeufe = {baueLauf(FEHLER), baueLauf(HINWEIS),
                                                                   baueLauf(ALLE)};
    if (regelart != FEHLER && regelart != HINWEIS && regelart != ALLE)
        regelartNichtUnterstuetzt(regelart);
    return laeufe[static_cast<std::size_t>(regelart)];
}

// The kind is checked before any rule runs (regelLauf throws). A form group runs only when the
// form is present at all and then for its first instance; document-level rules run with {0}
// whatever forms the data holds.
void R_tarq_50_2020::pruefeAlleRegeln(vindelrules_39_0::MainValidatorController& controller,
                                      const vindelrules_39_0::ValidierungsModus& modus) {
    using vindelrules_39_0::Bedingung::NICHT_ERFUELLT;
    const std::vector<RegelGruppe>& lauf = regelLauf(modus.regelart);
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
