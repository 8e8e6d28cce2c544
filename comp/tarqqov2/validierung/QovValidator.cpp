/*
 * Runs the rule module over one block and turns the outcome into a result code. process takes the
 * kind of rules and the test date from the tax case and the host settings, records empty contexts
 * if asked to, then starts the full check or one limited to the fields collectErsteSeiteFelder
 * gathers from the metadata. Findings of the rules reach ergebnis through the adapter, while empty
 * contexts are written there directly and counted apart, so the final code has to add both. An
 * unusable test date ends the step before any rule runs.
 */
#include "comp/tarqqov2/validierung/QovValidator.h"

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "comp/tarqqov2/ergebnis/ProcessingContext.h"
#include "comp/tarqqov2/ergebnis/RegelpruefungsEintrag.h"
#include "comp/tarqqov2/ergebnis/ResultCodes.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "comp/tarqqov2/validierung/DefdatenSteuernummerImpl.h"
#include "comp/tarqqov2/validierung/QovErgebnisAdapter.h"
#include "comp/tarqqov2/validierung/QovLoggerAdapter.h"
#include "hostiface/HostFactories.h"
#include "hostiface/IEinstellungen.h"
#include "hostiface/ISteuerfall.h"
#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/interfaces/IDatenIterator.h"
#include "vindelrules/interfaces/IMetaContainer.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/IVRValidator.h"
#include "vindelrules/interfaces/Regelart.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/meta/MetaSchluessel.h"

#include <boost/any.hpp>
#include <boost/date_time/posix_time/time_parsers.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace tarq::qov2 {

namespace {

using vindelrules_39_0::IMetaContainer;
using vindelrules_39_0::IMetaFeld;
using ContainerSchluessel = vindelrules_39_0::MetaContainerSchluessel;
using FeldSchluessel = vindelrules_39_0::MetaFeldSchluessel;
using ModulSchluessel = vindelrules_39_0::MetaDatenartVZAppSchluessel;

// The context whose first-page fields a first-page check covers.
constexpr const char* KONTEXT_ERSTE_SEITE = "/ESt1A";

// A kind is chosen for every combination: hints off gives FEHLER, even when the tax case wants no
// errors either; hints on with errors off gives HINWEIS; both on gives ALLE.
int regelartFuer(const plugin2::iface::ISteuerfall& steuerfall) {
    if (!steuerfall.liefereHinweise()) {
        return vindelrules_39_0::Regelart::FEHLER;
    }
    return steuerfall.liefereFehler() ? vindelrules_39_0::Regelart::ALLE
                                      : vindelrules_39_0::Regelart::HINWEIS;
}

// The answer may be null, and both callers test for that. The cast needs exactly this pointer
// type; an answer holding anything else throws boost::bad_any_cast.
const IMetaContainer* containerVon(const std::string& name,
                                   const vindelrules_39_0::IMetaDatenartVZApp& meta) {
    return boost::any_cast<const IMetaContainer*>(
        meta.getWertParams(ModulSchluessel::KEY_MetaContainer, {boost::any(name)}));
}

// True for an empty text too, so the caller pairs it with a length check. Comparing with '0' and
// '9' keeps the answer independent of the locale.
bool istZiffern(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The test date for the run, or the code with which the step ends.
struct Testdatum {
    // Empty together with code OK means that no test date applies; process then leaves the date in
    // the mode untouched.
    std::optional<boost::posix_time::ptime> datum;
    int code = Ergebniscode::OK;
};

// A missing settings object, an unknown setting and an empty text all mean "no test date" and let
// the run go on. Only a text that is set can end the step.
Testdatum testdatumAusEinstellungen(plugin2::iface::HostContext* hostContext,
                                    const plugin2::iface::ISteuerfall& steuerfall) {
    Testdatum ergebnis;
    const auto factory = plugin2::iface::hostFactory<plugin2::iface::FACTORY_EINSTELLUNGEN>();
    const plugin2::iface::IEinstellungen* einstellungen = factory != nullptr ? factory(hostContext) : nullptr;
    if (einstellungen == nullptr) {
        return ergebnis;
    }
    std::string wert;
    if (einstellungen->getString(plugin2::iface::EINSTELLUNG_TESTDATUM, wert) !=
        plugin2::iface::EINSTELLUNG_GEFUNDEN) {
        logZeile(2, "Die Einstellung 'test.datum' ist unbekannt.");
        return ergebnis;
    }
    if (wert.empty()) {
        return ergebnis;
    }
    // Tested before the text is read: in a real case a set test date gives TESTDATUM_IM_ECHTFALL
    // even if the text is unreadable as well.
    if (!steuerfall.istTestfall()) {
        logZeile(
            4, "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
        ergebnis.code = Ergebniscode::TESTDATUM_IM_ECHTFALL;
        return ergebnis;
    }
    try {
        // Wrong form, a time outside the day and a date Boost refuses all arrive as
        // std::exception, so they share one code and the log line carries the cause.
        ergebnis.datum = leseTestdatum(wert);
    } catch (const std::exception& e) {
        logZeile(4, "Fehler beim Auswerten des Test-Datums '", wert, "': ", e.what());
        ergebnis.code = Ergebniscode::TESTDATUM_UNLESBAR;
    }
    return ergebnis;
}

// The contexts the block names without a field, as error records; the code ends the step when it
// is not OK.
int pruefeLeereKontexte(const QOVDaten& daten, const vindelrules_39_0::IMetaDatenartVZApp& meta,
                        Bearbeitungsergebnis& ergebnis, int& anzahl) {
    // createIterator hands over a plain pointer; the unique_ptr frees the iterator on the early
    // return as well.
    const std::unique_ptr<vindelrules_39_0::IDatenIterator> iterator(daten.createIterator());
    for (; iterator->hasNext(); iterator->next()) {
        // The runtime's iterator hands out its identifier by reference, so an entry always has one.
        const vindelrules_39_0::IIdentifier* identifier = &iterator->getIdentifier();
        const std::string& name = identifier->getName();
        const IMetaContainer* container = nullptr;
        try {
            container = containerVon(name, meta);
        } catch (const std::runtime_error& e) {
            logZeile(4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", name,
                     "\" : ", e.what());
            // Records already added for earlier contexts stay in ergebnis.
            return Ergebniscode::INTERNER_FEHLER;
        }
        // A name without a container in the metadata is passed over silently; it is neither
        // recorded nor counted.
        if (container == nullptr) {
            continue;
        }
        const std::string pfad = daten.getPfadName(*identifier);
        const std::string text = "Der Kontext '" + pfad + "' ist leer.";
        const std::vector<int>& indices = identifier->getIndices();
        // Only the first index goes into the record: indices {2, 0} give "2". Without indices the
        // text is empty, since front() must not be called on an empty vector.
        ergebnis.addFehler(
            RegelpruefungsEintrag(daten.getNutzdatenTicket(), pfad, std::string(),
                                  indices.empty() ? std::string() : std::to_string(indices.front()),
                                  std::string(), std::string(), "formalePruefung", "kontextLeer", text));
        logZeile(2, text);
        ++anzahl;
    }
    return Ergebniscode::OK;
}

} // namespace

boost::posix_time::ptime leseTestdatum(const std::string& wert) {
    // The dependency's reader is lenient (it takes short times and rolls hour 25 over into the
    // next day), so the form is checked first.
    if (wert.size() != 14 || !istZiffern(wert)) {
        throw std::invalid_argument("erwartet werden 14 Ziffern JJJJMMTTHHMMSS");
    }
    // stoi cannot fail here because the text is known to be 14 digits. In "20210315093000" the
    // positions 8, 10 and 12 give 09, 30 and 00; a second of 60 is refused.
    if (std::stoi(wert.substr(8, 2)) > 23 || std::stoi(wert.substr(10, 2)) > 59 ||
        std::stoi(wert.substr(12, 2)) > 59) {
        throw std::out_of_range("die Uhrzeit liegt ausserhalb des Tages");
    }
    // The example becomes "20210315T093000". Month and day are left to Boost, whose date type
    // throws for a value such as month 13.
    return boost::posix_time::from_iso_string(wert.substr(0, 8) + "T" + wert.substr(8));
}

// Goes depth first and only appends: a context's own fields come before those of its nested
// containers, and what felder already holds stays.
void collectErsteSeiteFelder(const std::string& kontext, const vindelrules_39_0::IMetaDatenartVZApp& meta,
                             ErsteSeiteFelder& felder) {
    const IMetaContainer* container = containerVon(kontext, meta);
    if (container == nullptr) {
        logZeile(4, "Unerwarteter Fehler: MetaContainer für Kontext ", kontext, " ist NULL.");
        return;
    }
    // The cast to a const reference walks the list without copying it, and it throws if the
    // metadata holds another type.
    for (const IMetaFeld* feld : boost::any_cast<const std::vector<const IMetaFeld*>&>(
             container->getWert(ContainerSchluessel::KEY_FelderListe))) {
        if (feld == nullptr) {
            logZeile(4, "Unerwarteter Fehler: MetaFeld in Kontext ", kontext, " ist NULL.");
            continue;
        }
        if (boost::any_cast<bool>(feld->getWert(FeldSchluessel::KEY_ErsteSeiteFeld))) {
            felder.push_back(std::make_unique<QOVIdentifier>(
                boost::any_cast<std::string>(feld->getWert(FeldSchluessel::KEY_PfadName)),
                std::vector<int>{0, 0}, vindelrules_39_0::ReservierterIndex::KEIN_USB));
        }
    }
    for (const IMetaContainer* unter : boost::any_cast<const std::vector<const IMetaContainer*>&>(
             container->getWert(ContainerSchluessel::KEY_ContainerListe))) {
        if (unter == nullptr) {
            logZeile(4, "Unerwarteter Fehler: MetaContainer in Kontext ", kontext, " ist NULL.");
            continue;
        }
        // The nested container is looked up again by its path name, so kontext has to be a path at
        // every level, as "/ESt1A" is at the top.
        collectErsteSeiteFelder(
            boost::any_cast<std::string>(unter->getWert(ContainerSchluessel::KEY_PfadName)), meta, felder);
    }
}

QovValidator::QovValidator(vindelrules_39_0::IVRValidator& validator_, bool checkEmptyContexts_)
    : validator(&validator_), checkEmptyContexts(checkEmptyContexts_) {}

// The step takes ownership of the condition. Add conditions before process is called, as it hands
// the registered ones to the validator.
void QovValidator::addApplikationsbedingung(const std::string& name,
                                            std::unique_ptr<QovApplikationsbedingung> bedingung) {
    bedingungen.add(name, std::move(bedingung));
}

int QovValidator::process(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten,
                          ProcessingContext& context, Bearbeitungsergebnis& ergebnis) {
    QovLoggerAdapter logger(context.getHostContext());
    vindelrules_39_0::ValidierungsModus modus;
    // modus keeps only a pointer to this wrapper, so it has to live until the check has returned.
    std::optional<DefdatenSteuernummerImpl> defdaten;
    if (context.getDefdaten() != nullptr) {
        defdaten.emplace(*context.getDefdaten());
        modus.defdatenSteuernummer = &*defdaten;
    }
    modus.regelart = regelartFuer(*steuerfall);

    const Testdatum testdatum = testdatumAusEinstellungen(context.getHostContext(), *steuerfall);
    if (testdatum.code != Ergebniscode::OK) {
        return testdatum.code;
    }
    if (testdatum.datum) {
        modus.aktuellesDatumFuerTest = *testdatum.datum;
    }

    const vindelrules_39_0::IMetaDatenartVZApp& meta = validator->getMeta();
    int leereKontexte = 0;
    // The order of declaration matters: the adapter below goes first, then the view it may point
    // to, then the copy the view was built over. Both pointers stay null without
    // checkEmptyContexts.
    std::unique_ptr<QOVErklDaten> kopie;
    std::unique_ptr<QOVErklDatenWrapper> sicht;
    if (checkEmptyContexts) {
        // Does not depend on modus.regelart, so empty contexts count as errors even when the tax
        // case asks for hints only.
        const int code = pruefeLeereKontexte(*daten, meta, ergebnis, leereKontexte);
        if (code != Ergebniscode::OK) {
            return code;
        }
        // Only this branch needs the block as QOVErklDaten, because the view is built over that
        // type.
        const auto* erkl = dynamic_cast<const QOVErklDaten*>(daten);
        if (erkl == nullptr) {
            logZeile(4, "Die Nutzdaten liegen nicht im erwarteten Format QOVErklDaten vor");
            return Ergebniscode::INTERNER_FEHLER;
        }
        kopie = std::make_unique<QOVErklDaten>(*erkl);
        sicht = std::make_unique<QOVErklDatenWrapper>(*kopie, meta);
    }

    // The cast gives both branches of the choice the common type IDaten. Findings refer to the
    // view if there is one, else to the block itself.
    QovErgebnisAdapter adapter(steuerfall,
                               sicht ? static_cast<const vindelrules_39_0::IDaten*>(sicht.get()) : daten,
                               &meta, &ergebnis);
    bedingungen.initAll(steuerfall, daten, &context, &adapter);

    try {
        if (steuerfall->istErsteSeiteDruck()) {
            ErsteSeiteFelder felder;
            collectErsteSeiteFelder(KONTEXT_ERSTE_SEITE, meta, felder);
            vindelrules_39_0::IVRValidator::GeaenderteFelder menge;
            for (const auto& feld : felder) {
                // menge holds plain pointers into felder, which therefore has to outlive the call
                // of check.
                menge.insert(feld.get());
            }
            validator->check(daten, menge, bedingungen.getBedingungen(), &adapter, modus, &logger);
        } else {
            validator->checkAll(daten, bedingungen.getBedingungen(), &adapter, modus, &logger);
        }
    } catch (const vindelrules_39_0::ValidatorException& e) {
        logZeile(4, "Aufruf des Validators scheiterte: ", e.what());
        return Ergebniscode::INTERNER_FEHLER;
    }

    // Errors of other categories are recorded but do not affect the code. One error of category 0
    // and two empty contexts make 3, hence FEHLER_GEFUNDEN, whatever the number of hints.
    const int fehler =
        adapter.getAnzahl(vindelrules_39_0::KATEGORIE_WERT_FEHLER) + adapter.getAnzahl(0) + leereKontexte;
    if (fehler > 0) {
        logZeile(2, "Es wurden ", fehler, " Plausibilisierungsfehler gefunden");
        return Ergebniscode::FEHLER_GEFUNDEN;
    }
    // Reached only without counted errors, so hints never hide an error: 0 hints give OK, 3 give
    // NUR_HINWEISE.
    const int hinweise = adapter.getAnzahlHinweise();
    if (hinweise == 0) {
        logZeile(1, "Beende Validierung: Keine Fehler gefunden");
        return Ergebniscode::OK;
    }
    logZeile(2, "Es wurden ", hinweise, " Hinweise gefunden");
    return Ergebniscode::NUR_HINWEISE;
}

} // namespace tarq::qov2
