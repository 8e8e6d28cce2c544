/*
 * Evaluates the units of mapping rules into one list of suggestions. werteEinheitenAus first
 * filters the rows of every unit, then lets the units add their suggestions to a shared
 * Zuordnungsergebnisse, which keeps them by group. Summing waits until all units are done, because
 * the parts of a sum may come from different units. Groups left without a value are dropped last,
 * before ownership passes to the caller.
 */
#include "vindelrules/meta/Zuordnungsergebnisse.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/formats/WertTransformationZahl.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/meta/Auswertungseinheit.h"
#include "vindelrules/meta/MetaSchluessel.h"
#include "vindelrules/meta/Zuordnungsregel.h"
#include "vindelrules/values/RationalNumber.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// The suggestion carries the source field q into exactly one target whose
// first occurrence is of the field t.
bool gehoertZu(const MetaZuordnung& zuordnung, const std::string& q, const std::string& t) {
    const auto& quellen = zuordnung.getQuellen();
    const auto& ziele = zuordnung.getZiele();
    return !quellen.empty() && quellen.front()->getName() == q && ziele.size() == 1 &&
           !ziele.front().ziele.empty() && ziele.front().ziele.front()->getName() == t;
}

int groessterIndex(const IIdentifier& id) {
    // INT_MIN puts an identifier without indices at the front when summiere sorts the sources.
    const auto& indizes = id.getIndices();
    return indizes.empty() ? INT_MIN : *std::max_element(indizes.begin(), indizes.end());
}

} // namespace

void Zuordnungsergebnisse::fuegeHinzu(long gruppe, std::unique_ptr<MetaZuordnung> zuordnung) {
    gruppen[gruppe].push_back(std::move(zuordnung));
}

void Zuordnungsergebnisse::summiere(const std::string& q) {
    // Names are copied and collected before any merge, because merging deletes suggestions, and
    // with them the identifiers that the names come from.
    std::vector<std::string> zielnamen;
    for (const auto& [gruppe, zuordnungen] : gruppen)
        for (const auto& z : zuordnungen) {
            if (z->getZiele().size() != 1 || z->getZiele().front().ziele.empty())
                continue;
            const std::string& t = z->getZiele().front().ziele.front()->getName();
            if (gehoertZu(*z, q, t) && std::find(zielnamen.begin(), zielnamen.end(), t) == zielnamen.end())
                zielnamen.push_back(t);
        }
    for (const std::string& t : zielnamen)
        summiere(q, t);
}

void Zuordnungsergebnisse::summiere(const std::string& q, const std::string& t) {
    std::vector<const MetaZuordnung*> teile;
    for (const auto& [gruppe, zuordnungen] : gruppen)
        for (const auto& z : zuordnungen)
            if (gehoertZu(*z, q, t))
                teile.push_back(z.get());
    // A single suggestion stays as it is, with its own text and flag and without the check below.
    if (teile.size() < 2)
        return;
    // The map ascends, so the first part comes from the smallest group.
    const long g = teile.front()->getGruppe();

    std::vector<std::pair<int, std::unique_ptr<IIdentifier>>> quellen;
    std::vector<std::string> werte;
    for (const MetaZuordnung* teil : teile) {
        for (const auto& quelle : teil->getQuellen())
            quellen.emplace_back(groessterIndex(*quelle), quelle->clone());
        werte.push_back(teil->getZiele().front().wert);
    }
    // Sources are ordered by their largest index: indices 2,1 come before 1,3, as 2 < 3. Equal
    // ones keep the order of their groups because the sort is stable.
    std::stable_sort(quellen.begin(), quellen.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    EigeneIdentifier sortiert;
    for (auto& [index, quelle] : quellen)
        sortiert.push_back(std::move(quelle));

    const auto* zielfeld = boost::any_cast<const IMetaFeld*>(
        zielMetadaten->getWertParams(MetaDatenartVZAppSchluessel::KEY_MetaFeld, {t}));
    if (zielfeld == nullptr)
        throw std::runtime_error("Feld " + t + " unbekannt.");
    std::string summe = summiereWerte(*zielfeld, werte);
    // Called for the exception it may throw; the result is not used. The groups are still
    // unchanged here, so a rejected sum leaves all suggestions in place.
    zielfeld->getWertParams(MetaFeldSchluessel::KEY_Validierung, {summe});

    std::vector<Zielvorschlag> ziel;
    ziel.push_back(Zielvorschlag{kopiere(teile.front()->getZiele().front().ziele), std::move(summe)});
    auto neu = std::make_unique<MetaZuordnung>(std::move(sortiert), std::move(ziel), false, g);

    // Every summed suggestion goes, so that no value is counted twice; the
    // first one of the smallest group gives its place to the sum.
    for (auto& [gruppe, zuordnungen] : gruppen)
        for (auto it = zuordnungen.begin(); it != zuordnungen.end();) {
            // Moving neu leaves it null, which sends later matches to the erase branch: parts in
            // groups 1, 2 and 3 leave the sum in group 1 and nothing of theirs in 2 and 3.
            if (!gehoertZu(**it, q, t)) {
                ++it;
            } else if (neu) {
                *it = std::move(neu);
                ++it;
            } else {
                it = zuordnungen.erase(it);
            }
        }
}

void Zuordnungsergebnisse::entferneLeereGruppen() {
    for (auto it = gruppen.begin(); it != gruppen.end();) {
        // any_of is false for an empty list, so a group emptied by summing goes as well. A group
        // with one non-empty value keeps its empty suggestions too.
        const bool mitWert = std::any_of(it->second.begin(), it->second.end(), [](const auto& z) {
            return std::any_of(z->getZiele().begin(), z->getZiele().end(),
                               [](const Zielvorschlag& v) { return !v.wert.empty(); });
        });
        it = mitWert ? std::next(it) : gruppen.erase(it);
    }
}

std::vector<std::unique_ptr<MetaZuordnung>> Zuordnungsergebnisse::gibFrei() {
    std::vector<std::unique_ptr<MetaZuordnung>> alle;
    for (auto& [gruppe, zuordnungen] : gruppen)
        for (auto& z : zuordnungen)
            alle.push_back(std::move(z));
    // The groups now hold null pointers, which the other methods would dereference.
    gruppen.clear();
    return alle;
}

std::vector<std::unique_ptr<MetaZuordnung>> werteEinheitenAus(std::vector<Auswertungseinheit>& einheiten,
                                                              const FeldWerte& quellwerte,
                                                              const FeldWerte& zielwerte) {
    if (einheiten.empty())
        return {};
    for (Auswertungseinheit& einheit : einheiten)
        einheit.filtereZeilen(quellwerte);
    // m becomes the smallest first row among the units that still have rows: first rows 4 and 2
    // give 2. INT_MAX is left when no unit has rows, and then no list is evaluated with it.
    int m = INT_MAX;
    for (const Auswertungseinheit& einheit : einheiten)
        if (!einheit.getZeilen().empty())
            m = std::min(m, einheit.getZeilen().front());

    Zuordnungsergebnisse ergebnisse(*einheiten.front().getRegel().getZielMetadaten());
    std::vector<std::string> summenquellen;
    for (const Auswertungseinheit& einheit : einheiten) {
        const Zuordnungsregel& regel = einheit.getRegel();
        for (std::size_t i = 0; i < regel.getQuelllisten().size(); ++i) {
            if (!einheit.getZeilen().empty())
                einheit.werteListeAus(i, m, quellwerte, zielwerte, ergebnisse);
            // Looked at even for a unit without rows: another unit may have added suggestions with
            // the same first source field.
            const auto& liste = regel.getQuelllisten()[i];
            if (regel.getWiederholungsarten()[i] == Wiederholungsart::SUMME && !liste.empty() &&
                std::find(summenquellen.begin(), summenquellen.end(), liste.front().getName()) ==
                    summenquellen.end())
                summenquellen.push_back(liste.front().getName());
        }
    }
    for (const std::string& q : summenquellen)
        ergebnisse.summiere(q);
    ergebnisse.entferneLeereGruppen();
    return ergebnisse.gibFrei();
}

std::string summiereWerte(const IMetaEntity& feld, const std::vector<std::string>& texte) {
    const boost::any& trennerWert = feld.getWert(MetaFeldSchluessel::KEY_DezimalTrenner);
    const char trenner = trennerWert.empty() ? ',' : boost::any_cast<char>(trennerWert);
    const boost::any& stellenWert = feld.getWert(MetaFeldSchluessel::KEY_Nachkommastellen);
    const int stellen = stellenWert.empty() ? 0 : boost::any_cast<int>(stellenWert);

    RationalNumber summe(0);
    // Empty texts add nothing, so a sum of empty texts alone is 0 and not empty. With the
    // separator ",", the texts "1,5" and "2,25" are read as 1.5 and 2.25 and give "3,75".
    for (const std::string& text : texte)
        if (!text.empty())
            summe += RationalNumber(replaceChar(text, trenner, '.'));
    if (summe.istUngueltig())
        throw std::runtime_error("Die Summe der Werte fuer das Feld " + feld.getName() +
                                 " ist nicht darstellbar.");
    // Beyond stellen only zeros fall away, so 1,005 keeps all its digits for a field with 2
    // places.
    const std::string text =
        WertTransformationZahl::entferneNachkommaNullen(summe.toString(4, RationalNumber::NAECHSTE), stellen);
    return replaceChar(text, ',', trenner);
}

} // namespace vindelrules_39_0
