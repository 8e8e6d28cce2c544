/*
 * Runs a validation in two stages: a formal check, then the rules if weiterMitRegeln allows them.
 * checkAll covers all the data, while check first expands the changed fields into relevant
 * occurrences and later derives from them the triggers and the completely affected groups. Input,
 * conditions and relevance are stored in daten, which both stages share, so they must be set
 * before the stage that reads them. Relevant occurrences carry delivered USB numbers up to the
 * formal check and internal ones from then on.
 */
#include "vindelrules/run/ValidationCommand.h"

#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/meta/MetaDataValidierungHilfen.h"
#include "vindelrules/run/MainValidatorController.h"

#include <algorithm>
#include <set>

namespace vindelrules_39_0 {

// metaDaten is dereferenced here and must not be null. regeln may be null; checkAll and check then
// end after the formal stage. The initialisers read this->modus, the member, so it has to be
// declared ahead of the members that use it. With Regelart::HINWEIS formalMelden is off.
CheckCommand::CheckCommand(IValidatorIntern* regeln, const ValidierungsModus& modus,
                           const IMetaDataValidierung* metaDaten, ILogger* logger)
    : logger(logger), modus(modus),
      darstellung(metaDaten->getDezimaltrenner(), this->modus.darstellung, metaDaten->getVZJahr()),
      regeln(regeln), metaDaten(metaDaten), daten(metaDaten, &this->modus, &darstellung),
      zeichenPruefer(&metaDaten->getErlaubteZeichen(), metaDaten->getErlaubteAsciiZeichen()),
      formalMelden(this->modus.regelart != Regelart::HINWEIS),
      defdatenSteuernummer(this->modus.defdatenSteuernummer) {
    daten.setAttributNachschlag(&wertText);
}

// Starts with a default mode and stores the input at once, so that pruefeFormal, which takes no
// input of its own, has data to work on.
CheckCommand::CheckCommand(IValidatorIntern* regeln, const IMetaDataValidierung* metaDaten, ILogger* logger,
                           IDaten* eingabe)
    : CheckCommand(regeln, ValidierungsModus(), metaDaten, logger) {
    daten.setDaten(eingabe);
}

CheckCommand::~CheckCommand() = default;

ValidationCommand::~ValidationCommand() = default;

// Decides whether the rules follow. It reads the error count from the result, so it must be called
// after the formal check.
bool CheckCommand::weiterMitRegeln(IErgebnis* ergebnis) {
    if (modus.pruefungsart == Pruefungsart::NUR_FORMAL_OHNE_PFLICHTFELD_PRUEFUNG) {
        if (logger.isInfoEnabled())
            logger.info("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
        return false;
    }
    // Only value errors beyond nichtStoppendeFehler stop the run: with 2 of those, 2 errors let
    // the rules start and 3 do not.
    if (modus.pruefungsart == Pruefungsart::GESAMT_PRUEFUNG_MIT_ABBRUCH_BEI_FORMALEN_FEHLERN &&
        ergebnis->getAnzahl(KATEGORIE_WERT_FEHLER) > nichtStoppendeFehler) {
        if (logger.isInfoEnabled())
            logger.info("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
        return false;
    }
    return true;
}

void CheckCommand::checkAll(const IDaten* eingabe, const ApplikationsBedingungen& bedingungen,
                            IErgebnis* ergebnis) {
    ValidationLogger::Startzeit start;
    logger.getStartzeit(start);
    daten.setApplikationsBedingungen(bedingungen);
    daten.setDaten(eingabe);
    // The null pointer means no restriction to relevant occurrences.
    formalePruefung(nullptr, ergebnis);
    if (weiterMitRegeln(ergebnis) && regeln != nullptr) {
        MainValidatorController controller(ergebnis, &daten, &logger, &modus, metaDaten, this);
        logger.info("Starte alleRegeln");
        // The rules are prepared against the same controller that then runs them, so this call has
        // to come first.
        regeln->vorbereiten(controller);
        regeln->pruefeAlleRegeln(controller, modus);
    }
    if (logger.isTraceEnabled())
        logger.protokolliereDauer("Die Validierung der neuen Schnittstelle benoetigt ", start);
}

// Checks the data already held in daten and leaves the rules out.
void CheckCommand::pruefeFormal(const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis) {
    daten.setApplikationsBedingungen(bedingungen);
    formalePruefung(nullptr, ergebnis);
}

void CheckCommand::check(const IDaten* eingabe, const IdentifierMenge& geaenderteFelder,
                         const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis) {
    ValidationLogger::Startzeit start;
    logger.getStartzeit(start);
    daten.setDaten(eingabe);
    daten.setApplikationsBedingungen(bedingungen);
    daten.setGeaenderteFelder(geaenderteFelder);
    // Worked out before the formal check, which is limited to this set; the USB numbers in it are
    // still the delivered ones.
    const RunDataStore::VorkommenMenge relevant = relevanteVorkommen(geaenderteFelder);
    formalePruefung(&relevant, ergebnis);
    if (logger.isInfoEnabled())
        logger.info("Ende der formalen Ueberpruefung fuer relevante Felder - " +
                    std::to_string(ergebnis->getAnzahl(KATEGORIE_WERT_FEHLER)) + " Fehler gefunden.");
    if (weiterMitRegeln(ergebnis) && regeln != nullptr) {
        RunDataStore::VorkommenMenge intern;
        // The rules work with internal USB numbers, so everything below uses the converted set.
        // Mixing in the delivered one would compare numbers of two different series.
        daten.ersetzeDurchInterneNummern(relevant, intern);
        daten.setRelevanteFelder(intern);
        // The value -1 means that there is no USB count to compare with.
        if (maxUsbGesehen != -1)
            pruefeUsbIndex(intern);
        // Besides returning the triggers this stores the relevance and the group closure in daten,
        // so it must run before the rules start.
        const TeilvalidierungsAusloeser ausloeser = ausloeserUndRelevanz(intern);
        MainValidatorController controller(ergebnis, &daten, &logger, &modus, metaDaten, this);
        controller.bereiteTeilpruefungVor();
        regeln->pruefeTeilvalidierung(controller, modus, ausloeser);
    }
    if (logger.isTraceEnabled())
        logger.protokolliereDauer("Die Teilvalidierung der neuen Schnittstelle benoetigt ", start);
}

// Translates the changed fields into occurrences of known fields. A field is taken under its
// unique name, a container is replaced by the fields below it, and any other name is only noted in
// daten without adding to the set.
RunDataStore::VorkommenMenge CheckCommand::relevanteVorkommen(const IdentifierMenge& geaenderteFelder) {
    RunDataStore::VorkommenMenge relevant;
    for (const IIdentifier* feld : geaenderteFelder) {
        const std::string& name = feld->getName();
        // A change without a stated USB additionally marks the field names concerned in daten.
        const bool zeilenMarke = feld->getUsb() == ReservierterIndex::NICHT_ANGEGEBEN;
        if (metaDaten->istFeld(name)) {
            const RtInternalIdentifier vorkommen(metaDaten->getUniqueName(name), feld->getIndices(),
                                                 feld->getUsb());
            relevant.insert(vorkommen);
            if (zeilenMarke)
                daten.merkeZeilenMarke(vorkommen.getName());
        } else if (metaDaten->istContainer(name)) {
            sammleFelderUnter(RtInternalIdentifier(name, feld->getIndices(), feld->getUsb()), zeilenMarke,
                              relevant);
        } else {
            daten.merkeUnbekanntesFeld(*feld);
        }
    }
    return relevant;
}

// Adds the fields of a container and, by recursion, those of its subcontainers. The container's
// indices are passed down and missing positions are filled with NICHT_ANGEGEBEN.
void CheckCommand::sammleFelderUnter(const RtInternalIdentifier& container, bool zeilenMarke,
                                     RunDataStore::VorkommenMenge& relevant) {
    // Unique field names use exactly two positions, so [1, 2, 3] is cut to [1, 2]. Otherwise each
    // level adds one: a container at [3] gives its fields [3, NICHT_ANGEGEBEN], and a
    // subcontainer's fields get three positions.
    const std::size_t anzahl = metaDaten->sindFeldnamenEindeutig() ? 2 : container.getIndizes().size() + 1;
    // The minimum keeps the end iterator inside the container's own indices when that list is the
    // shorter one.
    std::vector<int> indizes(container.getIndizes().begin(),
                             container.getIndizes().begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                  anzahl, container.getIndizes().size())));
    indizes.resize(anzahl, ReservierterIndex::NICHT_ANGEGEBEN);
    for (const std::string& feld : metaDaten->getFeldNamen(container.getName())) {
        relevant.insert(RtInternalIdentifier(feld, indizes, container.getUsb()));
        if (zeilenMarke)
            daten.merkeZeilenMarke(feld);
    }
    for (const std::string& unter : metaDaten->getContainerNamen(container.getName()))
        if (unter != container.getName())
            sammleFelderUnter(RtInternalIdentifier(unter, indizes, container.getUsb()), zeilenMarke,
                              relevant);
}

// Builds one trigger per field name and records the relevance of each occurrence along the way.
// Occurrences [1, 2] in USB 1 and [1, 3] in USB 2 merge into [1, NICHT_ANGEGEBEN] with USB
// NICHT_ANGEGEBEN.
TeilvalidierungsAusloeser CheckCommand::ausloeserUndRelevanz(const RunDataStore::VorkommenMenge& relevant) {
    const bool eindeutig = metaDaten->sindFeldnamenEindeutig();
    TeilvalidierungsAusloeser ausloeser;
    GruppenArbeit arbeit;
    for (const RtInternalIdentifier& vorkommen : relevant) {
        daten.merkeRelevant(vorkommen);
        daten.merkeRelevantMitGruppen(vorkommen, eindeutig);
        // Groups matter only if field names are not unique. Each occurrence is filed under its
        // parent group as the starting point for gruppenHuelle.
        if (!eindeutig) {
            const auto gruppe = vorkommen.elternIdentifier(metaDaten->getPfadName(vorkommen.getName()));
            if (gruppe)
                arbeit[gruppe->getName()][*gruppe].insert(vorkommen);
        }
        const auto it = ausloeser.find(vorkommen.getName());
        if (it == ausloeser.end()) {
            // The first occurrence of a name is taken over whole; later ones can only remove
            // detail from it.
            ausloeser.emplace(
                vorkommen.getName(),
                RtInternalIdentifier(vorkommen.getName(), vorkommen.getIndizes(), vorkommen.getUsb()));
            continue;
        }
        // The entry keeps only what all occurrences of the name share; a position the
        // occurrence lacks is not shared either.
        IndexFolge indizes = it->second.getIndizes();
        // The loop runs over the entry's positions, so extra indices of a longer occurrence are
        // ignored: [1] and [1, 2] leave [1].
        for (std::size_t i = 0; i < indizes.size(); ++i)
            if (i >= vorkommen.getIndizes().size() || indizes[i] != vorkommen.getIndizes()[i])
                indizes[i] = ReservierterIndex::NICHT_ANGEGEBEN;
        it->second.setIndizes(std::move(indizes));
        if (it->second.getUsb() != vorkommen.getUsb())
            it->second.setUsb(ReservierterIndex::NICHT_ANGEGEBEN);
    }
    if (!eindeutig)
        daten.setGruppenHuelle(gruppenHuelle(std::move(arbeit)));
    return ausloeser;
}

// Row limit of the group's innermost level, the last of its maxima; a group without maxima counts
// as having a single row.
long CheckCommand::zeilenAnzahl(const std::string& gruppe) const {
    const std::vector<long>& maxima = metaDaten->getContainerMaxIndices(gruppe);
    return maxima.empty() ? 1 : maxima.back();
}

// Finds the groups whose members are all affected and climbs from each completely covered one to
// its parent. The work list shrinks by one name per round and grows by parents, so the climb ends
// at groups without a parent.
RunDataStore::VorkommenKarte CheckCommand::gruppenHuelle(GruppenArbeit arbeit) const {
    RunDataStore::VorkommenKarte huelle;
    while (!arbeit.empty()) {
        const auto erster = arbeit.begin();
        // Name and groups are taken out before the entry is erased, since erasing destroys the
        // element they came from, and the loop may add entries to the work list again.
        const std::string name = erster->first;
        auto gruppen = std::move(erster->second);
        arbeit.erase(erster);
        const RunDataStore::VorkommenMenge vollstaendig =
            zeilenZusammenfassung(name, vollstaendigeGruppen(name, std::move(gruppen)));
        if (vollstaendig.empty())
            continue;
        huelle[name].insert(vollstaendig.begin(), vollstaendig.end());
        const long zeilen = zeilenAnzahl(name);
        for (const RtInternalIdentifier& gruppe : vollstaendig) {
            const auto& indizes = gruppe.getIndizes();
            // Only a group that stands for all its rows counts as an affected member of its
            // parent: last index 0, or row 1 where just one row exists. A group at row 2 of 5
            // stays in the closure but does not climb.
            const bool alleZeilen =
                !indizes.empty() && (indizes.back() == 0 || (zeilen == 1 && indizes.back() == 1));
            if (!alleZeilen)
                continue;
            const auto eltern = gruppe.elternIdentifier(metaDaten->getPfadName(gruppe.getName()));
            if (eltern)
                arbeit[eltern->getName()][*eltern].insert(gruppe);
        }
    }
    return huelle;
}

// Returns the groups whose affected members cover all member names. Groups complete on their own
// are taken first; the others are then combined, because their members may be spread over entries
// with differently detailed indices.
RunDataStore::VorkommenMenge CheckCommand::vollstaendigeGruppen(
    const std::string& name, std::map<RtInternalIdentifier, RunDataStore::VorkommenMenge> gruppen) const {
    const std::set<std::string> mitglieder = metaDaten->getEntitaetsNamen(name);
    const auto decktAb = [&](const std::set<std::string>& namen) {
        // std::includes needs both ranges sorted, which std::set provides. A group without member
        // names counts as covered.
        return std::includes(namen.begin(), namen.end(), mitglieder.begin(), mitglieder.end());
    };
    RunDataStore::VorkommenMenge vollstaendig;
    for (auto it = gruppen.begin(); it != gruppen.end();) {
        std::set<std::string> namen;
        for (const RtInternalIdentifier& mitglied : it->second)
            namen.insert(mitglied.getName());
        if (decktAb(namen)) {
            vollstaendig.insert(it->first);
            // erase returns the next iterator; incrementing the erased one would be undefined.
            it = gruppen.erase(it);
        } else {
            ++it;
        }
    }
    if (gruppen.empty())
        return vollstaendig;
    RunDataStore::VorkommenMenge rest;
    std::map<std::string, RunDataStore::VorkommenMenge> nachName;
    for (const auto& [gruppe, mitgliederDerGruppe] : gruppen) {
        rest.insert(gruppe);
        for (const RtInternalIdentifier& mitglied : mitgliederDerGruppe)
            nachName[mitglied.getName()].insert(mitglied);
    }
    std::set<std::string> namen;
    for (const auto& eintrag : nachName)
        namen.insert(eintrag.first);
    // If a member name is missing even from all remaining groups together, no combination can be
    // complete.
    if (!decktAb(namen))
        return vollstaendig;
    // Narrows the candidates name by name: each one is combined with every occurrence of the
    // current member, and pairs for which ergaenzeAus yields nothing drop out. Two candidates and
    // two occurrences give at most four results. Once a round leaves none, the following rounds
    // stay empty too.
    for (const auto& [mitgliedName, vorkommen] : nachName) {
        RunDataStore::VorkommenMenge gefaltet;
        for (const RtInternalIdentifier& gruppe : rest)
            for (const RtInternalIdentifier& mitglied : vorkommen)
                if (const auto ergaenzt = gruppe.ergaenzeAus(mitglied))
                    gefaltet.insert(*ergaenzt);
        rest = std::move(gefaltet);
    }
    vollstaendig.insert(rest.begin(), rest.end());
    return vollstaendig;
}

RunDataStore::VorkommenMenge
CheckCommand::zeilenZusammenfassung(const std::string& name,
                                    const RunDataStore::VorkommenMenge& gruppen) const {
    // Replaces a full set of rows by one entry with last index 0. With a limit of 3, the groups
    // [1, 1], [1, 2] and [1, 3] become [1, 0], while two of them stay as they are. gruppenHuelle
    // relies on that 0 to climb further.
    const long zeilen = zeilenAnzahl(name);
    if (gruppen.size() < 2 || zeilen == 1)
        return gruppen;
    RunDataStore::VorkommenMenge ergebnis;
    std::map<std::vector<int>, std::vector<RtInternalIdentifier>> nachPraefix;
    for (const RtInternalIdentifier& gruppe : gruppen) {
        const auto& indizes = gruppe.getIndizes();
        // Without an index or with 0 the entry already stands for the whole group. This test also
        // protects the calls of back() and end() - 1 below from an empty list.
        if (indizes.empty() || indizes.back() == 0) {
            ergebnis.insert(gruppe);
            continue;
        }
        // A row above the limit is dropped, as it would otherwise count towards the full set.
        if (indizes.back() > zeilen)
            continue;
        nachPraefix[std::vector<int>(indizes.begin(), indizes.end() - 1)].push_back(gruppe);
    }
    for (const auto& [praefix, mitglieder] : nachPraefix) {
        if (static_cast<long>(mitglieder.size()) < zeilen) {
            ergebnis.insert(mitglieder.begin(), mitglieder.end());
            continue;
        }
        std::vector<int> indizes = praefix;
        indizes.push_back(0);
        // The combined entry stands for the whole group and therefore carries no USB.
        ergebnis.insert(
            RtInternalIdentifier(mitglieder.front().getName(), indizes, ReservierterIndex::KEIN_USB));
    }
    return ergebnis;
}

// Sets the flag when the relevant occurrences do not name as many different USBs as maxUsbGesehen:
// USBs 1 and 2 against 3 set it.
void CheckCommand::pruefeUsbIndex(const RunDataStore::VorkommenMenge& relevant) {
    // Cleared first, because the early return below must not leave a value from an earlier call.
    daten.setUsbIndexFehler(false);
    std::set<int> usbs;
    for (const RtInternalIdentifier& vorkommen : relevant) {
        // One occurrence without a stated USB is enough to skip the comparison, since it is not
        // tied to a particular one.
        if (vorkommen.getUsb() == ReservierterIndex::NICHT_ANGEGEBEN)
            return;
        usbs.insert(vorkommen.getUsb());
    }
    daten.setUsbIndexFehler(static_cast<int>(usbs.size()) != maxUsbGesehen);
}

} // namespace vindelrules_39_0
