/*
 * Turns a source declaration into suggestions for a target declaration, either by evaluating
 * mapping rules or by copying values unchanged. The keyed methods first check the number, presence
 * and exact type of their boost::any parameters and then unpack them. The two copying keys differ
 * only in parameter layout and meet in uebernimmDaten, which asks istNichtUebernehmbar about every
 * value. Suggestions stay in unique_ptr lists while work can still fail; gibFrei then turns them
 * into the raw pointers that a caller can hand to loescheUebernahmeAntwort.
 */
#include "vindelrules/meta/Datenuebernahme.h"

#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/formats/WertuebertragungsVorgaben.h"
#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/interfaces/IApplikationsBed.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IDatenIterator.h"
#include "vindelrules/interfaces/IDefdatenSteuernummer.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/ILogger.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/IVRValidator.h"
#include "vindelrules/interfaces/Regelart.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/logging/PilkErgebnisImpl.h"
#include "vindelrules/logging/PilkLoggerImpl.h"
#include "vindelrules/meta/Auswertungseinheit.h"
#include "vindelrules/meta/IZuordnungsRegelwerk.h"
#include "vindelrules/meta/MetaDataValidierungHilfen.h"
#include "vindelrules/meta/MetaSchluessel.h"
#include "vindelrules/meta/MetaZuordnung.h"
#include "vindelrules/meta/Zuordnungsergebnisse.h"
#include "vindelrules/meta/Zuordnungsregel.h"

#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace vindelrules_39_0 {

namespace {

namespace Meldung {
// Each entry of the .def list becomes one text constant in Meldung. The macro is undefined right
// after, so its name does not leak into the rest of the unit.
#define DATENUEBERNAHME_MELDUNG(name, text) inline constexpr const char* name = text;
#include "vindelrules/meta/DatenuebernahmeMeldungen.def"
#undef DATENUEBERNAHME_MELDUNG
} // namespace Meldung

[[noreturn]] void wirf(const std::string& meldung) {
    throw std::runtime_error(meldung);
}

std::string feldwerteZeigerTyp(const char* ordinal) {
    return std::string(Meldung::ORDINAL_ANFANG) + ordinal + Meldung::ORDINAL_FELDWERTE_ZEIGER_TYP;
}

template <typename T> bool haelt(const boost::any& wert) {
    // The match is exact: a T* does not count as a const T*, nor a derived pointer as a base
    // pointer. A boost::any_cast to the same T after a positive answer therefore cannot throw.
    return wert.type() == typeid(T);
}

template <typename T> bool haeltNullzeiger(const boost::any& wert) {
    // The type test has to come first, because any_cast by value throws bad_any_cast when another
    // type is held.
    return haelt<T*>(wert) && boost::any_cast<T*>(wert) == nullptr;
}

// Empty, or a null pointer of one of the types the take-over keys take.
bool istLeerOderNull(const boost::any& wert) {
    // A value of some unrelated type is neither empty nor null here; it passes on to the callers'
    // type checks, which raise a different message.
    return wert.empty() || haeltNullzeiger<IDaten>(wert) || haeltNullzeiger<IErgebnis>(wert) ||
           haeltNullzeiger<ILogger>(wert) || haeltNullzeiger<IdentifierWerte>(wert) ||
           haeltNullzeiger<const IDefdatenSteuernummer>(wert) || haeltNullzeiger<IDefdatenSteuernummer>(wert);
}

FeldWerte alsFeldWerte(const boost::any& parameter) {
    FeldWerte werte;
    // The caller's map is ordered by pointer, the result by the identifier's content. Two pointers
    // to equal identifiers thus fall into one entry, and the one visited later sets the text. The
    // cast needs a held IdentifierWerte, which the caller has checked before.
    for (const auto& [identifier, wert] : boost::any_cast<const IdentifierWerte&>(parameter)) {
        if (identifier == nullptr)
            wirf(Meldung::FELDWERTE_TYP);
        werte[RtInternalIdentifier(identifier->getName(), identifier->getIndices(), identifier->getUsb())] =
            wert;
    }
    return werte;
}

const IMetaDatenartVZApp& zielMetadatenVon(const IMetaDatenartVZApp& quellMeta) {
    const boost::any& ziel = quellMeta.getWert(MetaDatenartVZAppSchluessel::KEY_ZielDatenart);
    if (ziel.empty())
        wirf("Die Quelldatenart nennt keine Zieldatenart.");
    // The metadata may be stored as a const or a non-const pointer, and any_cast does not convert
    // between the two, so each form needs its own cast. Another type raises bad_any_cast, which is
    // not a runtime_error.
    const IMetaDatenartVZApp* meta = haelt<IMetaDatenartVZApp*>(ziel)
                                         ? boost::any_cast<IMetaDatenartVZApp*>(ziel)
                                         : boost::any_cast<const IMetaDatenartVZApp*>(ziel);
    if (meta == nullptr)
        wirf("Die Quelldatenart nennt keine Zieldatenart.");
    return *meta;
}

std::vector<const Zuordnungsregel*> regelnVon(const IZuordnungsRegelwerk& regelwerk) {
    std::vector<const Zuordnungsregel*> regeln;
    regelwerk.getRegeln(regeln);
    return regeln;
}

UebernahmeAntwort gibFrei(std::vector<std::vector<std::unique_ptr<MetaZuordnung>>>& eigene) {
    // Works in two passes. The first allocates the outer vector and room in every inner list while
    // the unique_ptrs still own the suggestions, so a failed allocation leaks nothing. The second
    // only moves pointers into the reserved room; without the reserve, a push_back could throw
    // after release() and lose an object.
    UebernahmeAntwort antwort;
    antwort.reserve(eigene.size());
    for (auto& liste : eigene) {
        antwort.emplace_back();
        antwort.back().reserve(liste.size());
    }
    // Nothing can fail past this point: the pointers change hands.
    for (std::size_t i = 0; i < eigene.size(); ++i)
        for (auto& zuordnung : eigene[i])
            antwort[i].push_back(zuordnung.release());
    return antwort;
}

} // namespace

const Datenuebernahme& Datenuebernahme::instanz() {
    // A function-local static is constructed once, at the first call, even when several threads
    // arrive together.
    static const Datenuebernahme auswertung;
    return auswertung;
}

namespace {

// The service object exists from loading on, like the mode and the empty
// conditions it hands to the source kind's check.
[[maybe_unused]] const bool angelegt = (Datenuebernahme::instanz(), true);

} // namespace

UebernahmeAntwort Datenuebernahme::werteEinfuelldatenAus(const IZuordnungsRegelwerk& regelwerk,
                                                         const MetaParameter& parameter) const {
    // The count is checked before any element is read, since the checks below index the vector
    // directly.
    if (parameter.size() != 2)
        wirf(Meldung::ANZAHL_ZWEI);
    if (parameter[0].empty())
        wirf(Meldung::ERSTER_QUELLFELDER);
    if (parameter[1].empty())
        wirf(Meldung::ZWEITER_ZIELFELDER);
    // Here the maps themselves must be held, not pointers to them as in the take-over keys further
    // down.
    if (!haelt<IdentifierWerte>(parameter[0]) || !haelt<IdentifierWerte>(parameter[1]))
        wirf(Meldung::FELDWERTE_TYP);
    const FeldWerte quellwerte = alsFeldWerte(parameter[0]);
    const FeldWerte zielwerte = alsFeldWerte(parameter[1]);

    const IMetaDatenartVZApp* quellMeta = regelwerk.getQuellMetadaten();
    if (quellMeta == nullptr)
        wirf("Die Quelldatenart hat keine Metadaten.");
    // Both sides must pass their check before a rule runs; the target's metadata are reached
    // through the source's.
    pruefeFeldwerte(quellwerte, *quellMeta);
    pruefeFeldwerte(zielwerte, zielMetadatenVon(*quellMeta));

    // Rules are chosen by field name alone, so several occurrences of a field count once here.
    std::set<std::string> namen;
    for (const auto& [identifier, wert] : quellwerte)
        namen.insert(identifier.getName());

    std::vector<std::vector<std::unique_ptr<MetaZuordnung>>> antwort;
    for (const Zuordnungsregel* regel : regelnVon(regelwerk)) {
        if (regel == nullptr || !regel->referenziertFeld(namen))
            continue;
        std::vector<Auswertungseinheit> einheiten = regel->werteAus(quellwerte, zielwerte, regelwerk);
        // Rules without units or results leave no list behind. The answer can be shorter than the
        // rule list, and a position in it does not tell the rule's position.
        if (einheiten.empty())
            continue;
        auto ergebnisse = werteEinheitenAus(einheiten, quellwerte, zielwerte);
        if (!ergebnisse.empty())
            antwort.push_back(std::move(ergebnisse));
    }
    return gibFrei(antwort);
}

bool Datenuebernahme::ermittleBenoetigteZielFelder(const IZuordnungsRegelwerk& regelwerk,
                                                   const MetaParameter& parameter,
                                                   IdentifierMenge& ziel) const {
    if (parameter.size() != 2 && parameter.size() != 3)
        wirf(Meldung::ANZAHL_ZWEI_ODER_DREI);
    // Missing values are reported before wrong types: a null IDaten* ends here, while a held text
    // would end at the type check below.
    if (istLeerOderNull(parameter[0]))
        wirf(Meldung::ERSTER_QUELLFELDER);
    if (istLeerOderNull(parameter[1]))
        wirf(Meldung::ZWEITER_ERGEBNIS);
    if (!haelt<IDaten*>(parameter[0]))
        wirf(Meldung::ERSTER_DATEN_TYP);
    if (!haelt<IErgebnis*>(parameter[1]))
        wirf(Meldung::ZWEITER_ERGEBNIS_TYP);
    // A null ILogger* passes and acts like an absent third parameter, because both hand nullptr to
    // the logger. An empty any holds no ILogger* and is refused.
    if (parameter.size() == 3 && !haelt<ILogger*>(parameter[2]))
        wirf(Meldung::DRITTER_LOGGER_TYP);
    IDaten* daten = boost::any_cast<IDaten*>(parameter[0]);
    IVRValidator* validator = regelwerk.getValidator();
    if (validator == nullptr)
        wirf("Die Quelldatenart hat keinen Validator.");

    PilkErgebnisImpl ergebnis(boost::any_cast<IErgebnis*>(parameter[1]));
    PilkLoggerImpl logger(parameter.size() == 3 ? boost::any_cast<ILogger*>(parameter[2]) : nullptr);
    // Value errors the caller's sink held before are not this declaration's.
    const int vorher = ergebnis.getAnzahl(KATEGORIE_WERT_FEHLER);
    validator->checkAll(daten, keineApplikationsBedingungen(), &ergebnis, wertuebertragungsModus(), &logger);
    // Only an increase counts. With 2 value errors already in the sink, a result of 2 goes on to
    // the rules and 3 stops here.
    if (ergebnis.getAnzahl(KATEGORIE_WERT_FEHLER) > vorher)
        return true;

    std::set<std::string> namen;
    // The iterator is owned here and released on every exit; a null one is treated as a
    // declaration without fields.
    const std::unique_ptr<IDatenIterator> iterator(daten->createIterator());
    for (; iterator && iterator->hasNext(); iterator->next())
        namen.insert(iterator->getIdentifier().getName());

    bool gefunden = false;
    for (const Zuordnungsregel* regel : regelnVon(regelwerk)) {
        if (regel == nullptr || !regel->referenziertFeld(namen))
            continue;
        gefunden = true;
        for (const auto* liste : {&regel->getBenoetigteZielfelder1(), &regel->getBenoetigteZielfelder2()})
            for (const auto& identifier : *liste)
                ziel.insert(identifier.get());
    }
    return gefunden;
}

boost::any Datenuebernahme::benoetigteZielFelder(const IZuordnungsRegelwerk& regelwerk,
                                                 const MetaParameter& parameter) const {
    IdentifierMenge ziel;
    // An empty any means that no rule refers to the declaration. After value errors the any holds
    // an empty set instead, so the two outcomes differ for the caller.
    if (!ermittleBenoetigteZielFelder(regelwerk, parameter, ziel))
        return boost::any();
    return ziel;
}

UebernahmeAntwort Datenuebernahme::einfuelldatenAusVorjahr(const IMetaDatenartVZApp& app,
                                                           const IMetaDataValidierung& meta,
                                                           const MetaParameter& parameter) const {
    if (parameter.size() != 4)
        wirf(Meldung::ANZAHL_VIER);
    // All parameters are tested for presence before the first type check, so an empty last
    // parameter is reported ahead of a wrongly typed first one.
    for (const boost::any& p : parameter)
        if (istLeerOderNull(p))
            wirf(Meldung::NICHT_NULL);
    if (!haelt<IDaten*>(parameter[0]))
        wirf(Meldung::ERSTER_DATEN_TYP);
    if (!haelt<IdentifierWerte*>(parameter[1]))
        wirf(feldwerteZeigerTyp("zweite"));
    // The pointer must be held as pointer to const; a non-null IDefdatenSteuernummer* without
    // const is refused.
    if (!haelt<const IDefdatenSteuernummer*>(parameter[2]))
        wirf(Meldung::DRITTER_DEFDATEN_ZEIGER_TYP);
    if (!haelt<IdentifierWerte*>(parameter[3]))
        wirf(feldwerteZeigerTyp("vierte"));
    return uebernimmDaten(*boost::any_cast<IDaten*>(parameter[0]), app, meta,
                          *boost::any_cast<IdentifierWerte*>(parameter[3]),
                          boost::any_cast<const IDefdatenSteuernummer*>(parameter[2]));
}

UebernahmeAntwort Datenuebernahme::datenuebernahmeInnerhalbVonVZ(const IMetaDatenartVZApp& app,
                                                                 const IMetaDataValidierung& meta,
                                                                 const MetaParameter& parameter) const {
    if (parameter.size() != 3)
        wirf(Meldung::ANZAHL_DREI);
    for (const boost::any& p : parameter)
        if (istLeerOderNull(p))
            wirf(Meldung::NICHT_NULL);
    if (!haelt<IDaten*>(parameter[0]))
        wirf(Meldung::ERSTER_DATEN_TYP);
    if (!haelt<const IDefdatenSteuernummer*>(parameter[1]))
        wirf(Meldung::ZWEITER_DEFDATEN_TYP);
    if (!haelt<IdentifierWerte*>(parameter[2]))
        wirf(feldwerteZeigerTyp("dritte"));
    // Same path as einfuelldatenAusVorjahr, but without the unused map, so the refused values sit
    // at position 2 and the tax number data at position 1.
    return uebernimmDaten(*boost::any_cast<IDaten*>(parameter[0]), app, meta,
                          *boost::any_cast<IdentifierWerte*>(parameter[2]),
                          boost::any_cast<const IDefdatenSteuernummer*>(parameter[1]));
}

UebernahmeAntwort Datenuebernahme::uebernimmDaten(const IDaten& daten, const IMetaDatenartVZApp& app,
                                                  const IMetaDataValidierung& meta,
                                                  IdentifierWerte& abgelehnt,
                                                  const IDefdatenSteuernummer* defdaten) const {
    std::vector<std::vector<std::unique_ptr<MetaZuordnung>>> antwort;
    const std::unique_ptr<IDatenIterator> iterator(daten.createIterator());
    for (; iterator && iterator->hasNext(); iterator->next()) {
        const IIdentifier& identifier = iterator->getIdentifier();
        // A copy of its own, because the text is moved on into either the refused values or the
        // suggestion.
        std::string wert = daten.getWert(identifier);
        if (istNichtUebernehmbar(identifier, wert, app, meta, defdaten)) {
            // The key is the address of the data's identifier, so the entry is usable only as long
            // as the data keep that object. Suggestions hold clones and do not depend on it.
            abgelehnt.emplace(&identifier, std::move(wert));
            continue;
        }
        EigeneIdentifier quellen;
        quellen.emplace_back(identifier.clone());
        std::vector<Zielvorschlag> ziele(1);
        ziele.front().ziele.emplace_back(identifier.clone());
        ziele.front().wert = std::move(wert);
        antwort.emplace_back();
        antwort.back().push_back(
            std::make_unique<MetaZuordnung>(std::move(quellen), std::move(ziele), false, 1));
    }
    return gibFrei(antwort);
}

bool Datenuebernahme::istNichtUebernehmbar(const IIdentifier& identifier, const std::string& wert,
                                           const IMetaDatenartVZApp& app, const IMetaDataValidierung& meta,
                                           const IDefdatenSteuernummer* defdaten) const {
    const std::string& name = identifier.getName();
    const auto* feld = boost::any_cast<const IMetaFeld*>(
        app.getWertParams(MetaDatenartVZAppSchluessel::KEY_MetaFeld, {name}));
    // The field has to be found first, as the value check and the index limits below are both read
    // from it.
    if (feld == nullptr)
        return true;
    try {
        // Refusal arrives as an exception, so the returned value is ignored.
        feld->getWertParams(MetaFeldSchluessel::KEY_Validierung, {wert, defdaten});
    } catch (const std::runtime_error&) {
        return true;
    }

    const auto& maxima =
        boost::any_cast<const std::vector<long>&>(feld->getWert(MetaFeldSchluessel::KEY_MaxIndices));
    const std::vector<int>& indizes = identifier.getIndices();
    // Equal counts are required before the loop, which reads both lists at the same position.
    if (maxima.size() != indizes.size())
        return true;
    // Indices count from 1 up to and including the limit: with a limit of 3, the values 1 to 3
    // pass, while 0, -1 and 4 are refused.
    for (std::size_t i = 0; i < indizes.size(); ++i)
        if (indizes[i] <= 0 || indizes[i] > maxima[i])
            return true;

    const int usb = identifier.getUsb();
    const int maxUsb = maxUSBFuerName(name, meta);
    // KEIN_USB is a marker and not an upper limit, so it is handled before the range test: the
    // occurrence must then carry none either. With a limit of 2, only 1 and 2 fit.
    if (maxUsb == ReservierterIndex::KEIN_USB)
        return usb != ReservierterIndex::KEIN_USB;
    return usb < 1 || usb > maxUsb;
}

void loescheUebernahmeAntwort(UebernahmeAntwort& antwort) {
    // Counterpart of gibFrei. Pointers copied out of the answer dangle afterwards; a second call
    // on the emptied answer does nothing.
    for (auto& liste : antwort)
        for (const IMetaZuordnung* zuordnung : liste)
            delete zuordnung;
    antwort.clear();
}

} // namespace vindelrules_39_0
