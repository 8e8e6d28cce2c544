/*
 * Turns the source values of one rule and group key into mapping results. filtereZeilen first
 * narrows the rows to those with data; werteListeAus then handles one source list at a time and,
 * by the list's repetition kind, chooses the sources, has berechneZiele derive one source value
 * and the targets from them, and adds the result under a row number as group id. Source lists,
 * entry groups, repetition kinds and row positions are parallel sequences sharing the index i. The
 * first remaining row of the unit, compared with m, decides whether it is the first unit.
 */
#include "vindelrules/meta/Auswertungseinheit.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/meta/Eintragsgruppe.h"
#include "vindelrules/meta/MetaSchluessel.h"
#include "vindelrules/meta/Zuordnungsergebnisse.h"
#include "vindelrules/meta/Zuordnungsregel.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// The ways a source value is made of the values of several sources.
enum class Quellwertart { VERBINDEN, SUMMIEREN, ERSTER };

// Names only, without indices: occurrences of a field in different rows must all match the same
// list entry.
std::set<std::string> namenVon(const std::vector<RtInternalIdentifier>& liste) {
    std::set<std::string> namen;
    for (const RtInternalIdentifier& id : liste)
        namen.insert(id.getName());
    return namen;
}

// The rows that the source values hold for the fields of the list.
void sammleZeilen(const std::vector<RtInternalIdentifier>& liste, int position, const FeldWerte& quellwerte,
                  std::set<int>& zeilen) {
    // A negative position means that the list has no row index, so it contributes no rows. The
    // test also has to precede the casts to size_t below.
    if (position < 0)
        return;
    const std::set<std::string> namen = namenVon(liste);
    for (const auto& [vorkommen, wert] : quellwerte) {
        // An occurrence with an empty value still counts as data for its row; one with too few
        // indices for the position is passed over.
        const auto& indizes = vorkommen.getIndizes();
        if (namen.count(vorkommen.getName()) != 0 && static_cast<std::size_t>(position) < indizes.size())
            zeilen.insert(indizes[static_cast<std::size_t>(position)]);
    }
}

std::unique_ptr<IIdentifier> extern_(const RtInternalIdentifier& id) {
    return std::make_unique<RtExternalIdentifier>(id.getName(), std::vector<int>(id.getIndizes()),
                                                  id.getUsb());
}

// Copies the targets through kopiere so that one computed list can serve several results, each of
// which takes over a list of its own.
std::vector<Zielvorschlag> kopiereVorschlaege(const std::vector<Zielvorschlag>& vorschlaege) {
    std::vector<Zielvorschlag> kopien;
    for (const Zielvorschlag& v : vorschlaege)
        kopien.push_back(Zielvorschlag{kopiere(v.ziele), v.wert});
    return kopien;
}

} // namespace

// The entry groups are held by pointer just like the rule, so the vector passed in must outlive
// the unit as well.
Auswertungseinheit::Auswertungseinheit(const Zuordnungsregel& regel,
                                       const std::vector<Eintragsgruppe>& gruppen, std::vector<int> zeilen,
                                       int zielzeile)
    : regel(&regel), gruppen(&gruppen), zeilen(std::move(zeilen)), zielzeile(zielzeile) {}

void Auswertungseinheit::filtereZeilen(const FeldWerte& quellwerte) {
    const auto& listen = regel->getQuelllisten();
    // Collects the rows of either the repeating lists or the EINMAL lists. Lists with an empty
    // entry group are left out because werteListeAus produces nothing for them.
    const auto sammle = [&](bool wiederholt) {
        std::set<int> gefunden;
        for (std::size_t i = 0; i < listen.size(); ++i)
            if (!(*gruppen)[i].istLeer() &&
                (regel->getWiederholungsarten()[i] != Wiederholungsart::EINMAL) == wiederholt)
                sammleZeilen(listen[i], regel->getZeilenPositionen()[i], quellwerte, gefunden);
        return gefunden;
    };
    std::set<int> mitDaten = sammle(true);
    // Example with unit rows 1, 2, 3: if repeating lists hold data in rows 2 and 3, those two
    // remain; if only EINMAL lists hold data, in rows 1 and 2, just row 1 remains.
    if (mitDaten.empty()) {
        mitDaten = sammle(false);
        if (!mitDaten.empty())
            mitDaten = {*mitDaten.begin()};
    }
    // Filtering the unit's own list keeps its order, on which zeilen.front() in werteListeAus
    // depends. The result may be empty; the unit then yields nothing.
    std::vector<int> behalten;
    for (const int zeile : zeilen)
        if (mitDaten.count(zeile) != 0)
            behalten.push_back(zeile);
    zeilen = std::move(behalten);
}

EigeneIdentifier Auswertungseinheit::quellenAnZeile(std::size_t i, int zeile) const {
    EigeneIdentifier quellen;
    // The list needs a row position of at least 0 here, as the cast would turn a negative one into
    // a huge index. Kinds that use the sources as written do not need one.
    const auto position = static_cast<std::size_t>(regel->getZeilenPositionen()[i]);
    for (const RtInternalIdentifier& quelle : regel->getQuelllisten()[i])
        quellen.push_back(extern_(quelle.mitIndex(position, zeile)));
    return quellen;
}

EigeneIdentifier Auswertungseinheit::quellenWieGeschrieben(std::size_t i) const {
    EigeneIdentifier quellen;
    for (const RtInternalIdentifier& quelle : regel->getQuelllisten()[i])
        quellen.push_back(extern_(quelle));
    return quellen;
}

std::vector<Zielvorschlag> Auswertungseinheit::berechneZiele(std::size_t i, const EigeneIdentifier& quellen,
                                                             int art, const FeldWerte& quellwerte,
                                                             const FeldWerte& zielwerte) const {
    const IMetaDatenartVZApp& quellMeta = *regel->getQuellMetadaten();
    std::vector<std::string> texte;
    // The source values are keyed by internal identifiers, so each source is converted back for
    // the search. Missing and empty values are both dropped: "A", "" and "B" are joined as "A B".
    for (const auto& quelle : quellen) {
        const auto wert =
            quellwerte.find(RtInternalIdentifier(quelle->getName(), quelle->getIndices(), quelle->getUsb()));
        if (wert != quellwerte.end() && !wert->second.empty())
            texte.push_back(wert->second);
    }
    const auto quellwertart = static_cast<Quellwertart>(art);
    std::string quellwert;
    // Without any text the source value stays empty, yet the entry group is still evaluated below.
    // A non-empty texte also guarantees that quellen.front() exists, even though callers may pass
    // an empty source list.
    if (!texte.empty()) {
        if (quellwertart == Quellwertart::VERBINDEN) {
            quellwert = joinWithChar(texte, ' ');
        } else if (quellwertart == Quellwertart::SUMMIEREN) {
            // The field of the first source governs the sum for all of them. The cast demands
            // exactly const IMetaFeld*; another stored type throws boost::bad_any_cast before the
            // null check is reached.
            const auto* feld = boost::any_cast<const IMetaFeld*>(quellMeta.getWertParams(
                MetaDatenartVZAppSchluessel::KEY_MetaFeld, {quellen.front()->getName()}));
            if (feld == nullptr)
                throw std::runtime_error("Feld " + quellen.front()->getName() + " unbekannt.");
            quellwert = summiereWerte(*feld, texte);
        } else {
            // The first non-empty value, which need not belong to the first source.
            quellwert = texte.front();
        }
    }
    std::vector<Zielvorschlag> ziele;
    (*gruppen)[i].werteAus(quellen, quellMeta, *regel->getZielMetadaten(), quellwert,
                           quellwertart == Quellwertart::VERBINDEN, zielzeile, zielwerte, ziele);
    return ziele;
}

void Auswertungseinheit::werteListeAus(std::size_t i, int m, const FeldWerte& quellwerte,
                                       const FeldWerte& zielwerte, Zuordnungsergebnisse& ergebnisse) const {
    const Eintragsgruppe& gruppe = (*gruppen)[i];
    if (gruppe.istLeer() || zeilen.empty())
        return;
    // Needs the check for empty rows above. This first row is also the group id of the results
    // that are made once per unit.
    const int d = zeilen.front();
    const bool b = gruppe.istBenutzerEntscheidet();
    // One field: its value as it is; several: their values joined (and only cut).
    const int art = static_cast<int>(regel->getQuelllisten()[i].size() < 2 ? Quellwertart::ERSTER
                                                                           : Quellwertart::VERBINDEN);
    const bool kopieren = regel->sollZielwerteKopieren();
    // The group id is passed twice: to file the result and to be stored in it. Sources and targets
    // are moved in, so neither can be used afterwards.
    const auto melde = [&](long gruppenId, EigeneIdentifier quellen, std::vector<Zielvorschlag> ziele) {
        ergebnisse.fuegeHinzu(
            gruppenId, std::make_unique<MetaZuordnung>(std::move(quellen), std::move(ziele), b, gruppenId));
    };
    const auto ausQuellen = [&](const EigeneIdentifier& quellen, int a) {
        return berechneZiele(i, quellen, a, quellwerte, zielwerte);
    };

    const int wiederholungsart = regel->getWiederholungsarten()[i];
    switch (wiederholungsart) {
    case Wiederholungsart::EINMAL: {
        EigeneIdentifier quellen = quellenAnZeile(i, d);
        // The targets are computed in a separate statement because melde moves the sources away;
        // inside one call the order of evaluating the arguments would not be fixed.
        auto ziele = ausQuellen(quellen, art);
        melde(d, std::move(quellen), std::move(ziele));
        break;
    }
    case Wiederholungsart::JE_ZEILE:
        // One result per row, with the row as group id; the target row stays the same for all of
        // them.
        for (const int r : zeilen) {
            EigeneIdentifier quellen = quellenAnZeile(i, r);
            auto ziele = ausQuellen(quellen, art);
            melde(r, std::move(quellen), std::move(ziele));
        }
        break;
    case Wiederholungsart::WIE_GESCHRIEBEN: {
        EigeneIdentifier quellen = quellenWieGeschrieben(i);
        // Unless target values are to be copied, only the first unit evaluates the real sources;
        // the others use an empty list and so an empty source value. With rows 1, 2, 3 and m = 1,
        // row 1 gets the value and rows 2 and 3 do not; with copying, all three get it.
        auto ersteZiele = kopieren || d == m ? ausQuellen(quellen, art) : ausQuellen(EigeneIdentifier(), art);
        // melde consumes what it is given, and the loop may still need ersteZiele for the other
        // rows.
        auto ziele = kopiereVorschlaege(ersteZiele);
        melde(d, std::move(quellen), std::move(ziele));
        for (const int r : zeilen) {
            if (r == d)
                continue;
            auto weitere = kopieren ? kopiereVorschlaege(ersteZiele) : ausQuellen(EigeneIdentifier(), art);
            melde(r, quellenWieGeschrieben(i), std::move(weitere));
        }
        break;
    }
    case Wiederholungsart::NUR_ERSTE_EINHEIT:
        // Units that start at a later row than m add nothing for this list.
        if (d == m) {
            EigeneIdentifier quellen = quellenWieGeschrieben(i);
            auto ziele = ausQuellen(quellen, art);
            melde(d, std::move(quellen), std::move(ziele));
        }
        break;
    case Wiederholungsart::SUMME: {
        EigeneIdentifier quellen;
        // Gathers the sources of all rows into a single result: two fields in rows 2 and 3 give
        // four sources, row by row, and one sum under group id 2.
        for (const int r : zeilen)
            for (auto& quelle : quellenAnZeile(i, r))
                quellen.push_back(std::move(quelle));
        auto ziele = ausQuellen(quellen, static_cast<int>(Quellwertart::SUMMIEREN));
        melde(d, std::move(quellen), std::move(ziele));
        break;
    }
    default:
        throw std::runtime_error("Unbekannte Wiederholungsart " + std::to_string(wiederholungsart));
    }
}

} // namespace vindelrules_39_0
