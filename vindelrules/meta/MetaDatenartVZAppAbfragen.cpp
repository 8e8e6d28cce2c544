// The keyed queries of the module metadata and its typed lookups.

#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/interfaces/ILogger.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/meta/Datenuebernahme.h"
#include "vindelrules/meta/MetaDataValidierungIntern.h"
#include "vindelrules/meta/MetaDatenartVZApp.h"
#include "vindelrules/meta/PflichtfeldKontext.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace vindelrules_39_0 {

namespace {

// Takes the name of the constant, not the key's text, so the message shows what a programmer finds
// in the source.
[[noreturn]] void wirfParameterFehlt(const std::string& konstante) {
    throw std::runtime_error("Fuer den Schluessel '" + konstante +
                             "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
}

// The one text parameter of a look-up key.
const std::string& textParameter(const MetaParameter& parameter, const char* falscherTyp) {
    if (parameter.size() != 1)
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    // The cast matches only the exact type: a parameter holding a string literal as const char* is
    // refused, although it could be converted.
    const auto* text = boost::any_cast<std::string>(&parameter[0]);
    if (text == nullptr)
        throw std::runtime_error(falscherTyp);
    // Refers to the text inside the caller's parameter, so it is valid only as long as that
    // parameter list.
    return *text;
}

// Compares exact types, so a pointer to a derived class or to const does not count as T. It says
// nothing about the pointer's value: a typed null pointer passes.
template <typename T> bool haelt(const boost::any& wert) {
    return wert.type() == typeid(T);
}

} // namespace

// Turns away keys that make sense only with a parameter, then reads the property store. For the
// referenced source fields the source check comes first, and the value is still taken from the
// store.
const boost::any& MetaDatenartVZApp::getWert(const std::string& schluessel) const {
    if (schluessel == KEY_MetaContainer)
        wirfParameterFehlt("KEY_MetaContainer");
    if (schluessel == KEY_MetaRegel)
        wirfParameterFehlt("KEY_MetaRegel");
    if (schluessel == KEY_MetaFeld)
        wirfParameterFehlt("KEY_MetaFeld");
    if (schluessel == KEY_MetaFeldUnique)
        wirfParameterFehlt("KEY_MetaFeldUnique");
    if (schluessel == KEY_SortedData)
        wirfParameterFehlt("KEY_SortedData");
    if (schluessel == KEY_ZuordnungReferenzierteQuellfelder)
        pruefeQuelle(schluessel);
    return eigenschaften_.getWert(schluessel);
}

// Both conditions must hold, a source data kind and a provider. Callers that dereference
// regelwerk_ rely on this check having run before.
void MetaDatenartVZApp::pruefeQuelle(const std::string& schluessel) const {
    if (!quelldatenart_ || regelwerk_ == nullptr)
        throw std::runtime_error("Der Schluessel '" + schluessel +
                                 "' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten "
                                 "aufgerufen werden.");
}

// Works through the keys that compute something from the parameters and passes the remaining ones
// to getWert, which ignores the parameters.
boost::any MetaDatenartVZApp::getWertParams(const std::string& schluessel,
                                            const MetaParameter& parameter) const {
    // The cast to the interface pointer sets the type held by the answer. A failed look-up
    // therefore gives a typed null pointer and not an empty value, and the caller's cast works in
    // both cases.
    if (schluessel == KEY_MetaFeld)
        return static_cast<const IMetaFeld*>(getFeldZuName(textParameter(
            parameter, "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad).")));
    if (schluessel == KEY_MetaRegel)
        return static_cast<const IMetaRegel*>(getRegel(textParameter(
            parameter, "Falscher Datentyp fuer Parameter (erwartet: std::string als Regelpfad).")));
    if (schluessel == KEY_MetaContainer)
        return static_cast<const IMetaContainer*>(getContainer(textParameter(
            parameter, "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname).")));
    if (schluessel == KEY_MetaFeldUnique) {
        const std::string& name = textParameter(
            parameter, "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName).");
        // The path map has entries only if the descriptor declared the field names unique. In the
        // other case the search misses, and the unique-name map answers.
        const auto pfad = pfadZuUniqueName_.find(name);
        return static_cast<const IMetaFeld*>(pfad != pfadZuUniqueName_.end() ? getFeldZuPfad(pfad->second)
                                                                             : getFeldZuUniqueName(name));
    }
    if (schluessel == KEY_PflichtFelder)
        return pflichtFelder(parameter);
    if (schluessel == KEY_SortedData)
        return sortiereDaten(parameter);
    const Datenuebernahme& uebernahme = Datenuebernahme::instanz();
    if (schluessel == KEY_ZuordnungEinfuelldaten) {
        // Must stay ahead of the next line, which dereferences the provider.
        pruefeQuelle(schluessel);
        return uebernahme.werteEinfuelldatenAus(*regelwerk_, parameter);
    }
    if (schluessel == KEY_ZuordnungBenoetigteZielFelder) {
        pruefeQuelle(schluessel);
        return uebernahme.benoetigteZielFelder(*regelwerk_, parameter);
    }
    // This key and the next need no mapping rule provider, so they skip the source check and work
    // for any data kind.
    if (schluessel == KEY_EinfuelldatenAusVorjahr)
        return uebernahme.einfuelldatenAusVorjahr(*this, *provider_, parameter);
    if (schluessel == KEY_DatenuebernahmeInnerhalbVonVZ)
        return uebernahme.datenuebernahmeInnerhalbVonVZ(*this, *provider_, parameter);
    return getWert(schluessel);
}

boost::any MetaDatenartVZApp::sortiereDaten(const MetaParameter& parameter) const {
    // Checks count, types and sorter before anything is handed over, each with its own message.
    // Parameters beyond the third are ignored.
    if (parameter.size() < 2)
        throw std::runtime_error(
            "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). "
            "Additionally an optional Logger can be specified.");
    if (!haelt<IDaten*>(parameter[0]))
        throw std::runtime_error("The first parameter for sorting must be the data to sort (IDaten*).");
    if (!haelt<IErgebnis*>(parameter[1]))
        throw std::runtime_error(
            "The second parameter for sorting must be an IErgebnis* taking possible errors.");
    if (parameter.size() >= 3 && !haelt<ILogger*>(parameter[2]))
        throw std::runtime_error("The third parameter for sorting must be a logger (ILogger*).");
    if (!sortierer_)
        throw std::runtime_error("Zum Sortieren der Daten ist kein Sortierer eingerichtet.");
    // The types were checked above, so these casts cannot throw. Null pointers pass those checks
    // and reach the sorter as they are.
    ILogger* logger = parameter.size() >= 3 ? boost::any_cast<ILogger*>(parameter[2]) : nullptr;
    return sortierer_(*provider_, boost::any_cast<IDaten*>(parameter[0]),
                      boost::any_cast<IErgebnis*>(parameter[1]), logger);
}

// Borrowed, so the logger must stay alive as long as queries may report failures; null switches
// the reporting off.
void MetaDatenartVZApp::setLogger(ILogger* logger) {
    logger_ = logger;
}

void MetaDatenartVZApp::meldeFehler(const std::string& text) const {
    // Only through the caller's logger: a library writes nothing to the process's stderr, so
    // without a logger the failure shows as the empty answer alone.
    if (logger_ != nullptr && logger_->isErrorEnabled())
        logger_->error(text);
}

boost::any MetaDatenartVZApp::pflichtFelder(const MetaParameter& parameter) const {
    // The answer stays the empty value on every failure, but a failure is not
    // passed off silently as "no mandatory fields": it is logged.
    static const std::string fehler = "Die Pflichtfelder konnten nicht ermittelt werden: ";
    // The caller must have stored exactly an IdentifierMenge; any other container of identifiers
    // counts as a failure.
    if (parameter.empty() || !haelt<IdentifierMenge>(parameter[0])) {
        meldeFehler(fehler + "als Parameter wird eine Menge von IIdentifier-Zeigern erwartet.");
        return boost::any();
    }
    try {
        const IMetaDataValidierung& meta = *provider_;
        // Each identifier is rebuilt under the field's unique name, so one field given once by
        // path and once by unique name, with equal indices and form number, counts once.
        std::set<RtInternalIdentifier> vorhanden;
        for (const IIdentifier* feld : boost::any_cast<const IdentifierMenge&>(parameter[0])) {
            // Thrown only to reach the handler at the end, which logs the text and returns the
            // empty value; the caller of this query sees no exception.
            if (feld == nullptr)
                throw std::invalid_argument("Die Menge der Felder enthaelt einen Nullzeiger");
            if (!meta.istFeld(feld->getName()))
                throw std::invalid_argument("Feld <" + feld->getName() + "> in Regelmenge nicht definiert");
            vorhanden.emplace(meta.getUniqueName(feld->getName()), feld->getIndices(), feld->getUsb());
        }
        // No fields given means nothing can be said about mandatory ones; this is no failure and
        // is not logged.
        if (vorhanden.empty())
            return boost::any();
        // Checks that the fields agree on one form number. Fields without a number are skipped, so
        // none, 3 and 3 pass, while 3 and 4 end in the empty value without a log entry.
        int usb = ReservierterIndex::KEIN_USB;
        for (const RtInternalIdentifier& feld : vorhanden) {
            if (feld.getUsb() == ReservierterIndex::KEIN_USB)
                continue;
            if (usb != ReservierterIndex::KEIN_USB && usb != feld.getUsb())
                return boost::any();
            usb = feld.getUsb();
        }

        const PflichtfeldKontext kontext(vorhanden, *this);
        // Collects the answer from several sources; as a set it keeps a field demanded twice with
        // the same indices and number only once.
        std::set<RtInternalIdentifier> pflicht;
        // The pointer form of the cast gives null if no such list was ever set, and the step is
        // skipped.
        if (const auto* infos = boost::any_cast<std::vector<MetaLokalePflichtInfo>>(
                &eigenschaften_.getWert(KEY_AdditivPflichtfeld)))
            for (const MetaLokalePflichtInfo& info : *infos)
                info.pflichtfelderFuer(vorhanden, kontext.getUsb(), pflicht);

        // Builds the index list for a field: as long as its list of maximum indices, all 0 except
        // the first. Three levels and a first index of 2 give 2, 0, 0. A field without indices
        // gets an empty list, and the first index is dropped.
        const auto indizes = [&meta](const MetaFeld& feld, unsigned long erster) {
            std::vector<int> werte(meta.getFeldMaxIndices(feld.getUniqueName()).size(), 0);
            if (!werte.empty())
                werte[0] = static_cast<int>(erster);
            return werte;
        };
        // With fields of a single form, the form-mandatory lists of that form decide; otherwise
        // the general mandatory fields do, and their identifiers carry no form number.
        if (kontext.istEinVordruck()) {
            const int d = kontext.getErsterIndex();
            for (const MetaFeld* feld : getVordruckPflichtfelder(*kontext.getVordruckNamen().begin())) {
                // Can be dereferenced without a test, because the constructor enters only fields
                // with a non-empty list here.
                const std::vector<unsigned long>& liste = *feld->getVordruckPflichtfeldListe();
                const auto enthaelt = [&liste](unsigned long e) {
                    return std::find(liste.begin(), liste.end(), e) != liste.end();
                };
                if (d != 0) {
                    // The entry 0 stands for every first index. With d = 5, a list of 0 and 2
                    // demands the field at index 5, a list of only 2 demands nothing, and with d =
                    // 2 it demands index 2.
                    if (enthaelt(0) || enthaelt(static_cast<unsigned long>(d)))
                        pflicht.emplace(feld->getUniqueName(), indizes(*feld, static_cast<unsigned long>(d)),
                                        kontext.getUsb());
                } else {
                    // Without a first index to compare with, each entry is demanded in turn: a
                    // list of 1 and 3 gives two identifiers, with first index 1 and 3.
                    for (const unsigned long e : liste)
                        pflicht.emplace(feld->getUniqueName(), indizes(*feld, e), kontext.getUsb());
                }
            }
        } else {
            for (const MetaFeld* feld : pflichtfelder_)
                for (const unsigned long e : *feld->getPflichtfeldListe())
                    pflicht.emplace(feld->getUniqueName(), indizes(*feld, e), ReservierterIndex::KEIN_USB);
        }

        // The copies stay owned by this vector while they are built, since a name look-up or an
        // allocation may throw halfway; those already made are then freed.
        std::vector<std::unique_ptr<IIdentifier>> kopien;
        for (const RtInternalIdentifier& feld : pflicht) {
            // The caller gets unique names only where they identify a field on their own;
            // otherwise the path is used.
            const std::string name =
                meta.sindFeldnamenEindeutig() ? feld.getName() : meta.getPfadName(feld.getName());
            kopien.push_back(std::make_unique<RtExternalIdentifier>(name, std::vector<int>(feld.getIndizes()),
                                                                    feld.getUsb()));
        }
        IdentifierMenge antwort;
        // Ownership passes to the caller here: from now on the set holds plain pointers that
        // nobody else deletes.
        for (auto& kopie : kopien)
            antwort.insert(kopie.release());
        return antwort;
    } catch (const std::exception& e) {
        // Catches whatever derives from std::exception, including errors from the context and the
        // provider, and reduces it to a log entry.
        meldeFehler(fehler + e.what());
        return boost::any();
    }
}

// Uses find rather than the index operator, which would insert a null entry for an unknown number
// and is not available in a const method.
const MetaFeld* MetaDatenartVZApp::getFeldZuNummer(int interneNr) const {
    const auto it = felderZuNummer_.find(interneNr);
    return it == felderZuNummer_.end() ? nullptr : it->second;
}

std::vector<const MetaFeld*> MetaDatenartVZApp::getAlleFelder() const {
    std::vector<const MetaFeld*> felder;
    felder.reserve(felderZuPfad_.size());
    for (const auto& [pfad, feld] : felderZuPfad_)
        felder.push_back(feld.get());
    return felder;
}

// Expects the full path as written in the table, including a leading "/"; no part of it is
// normalised.
const MetaFeld* MetaDatenartVZApp::getFeldZuPfad(const std::string& pfad) const {
    const auto it = felderZuPfad_.find(pfad);
    return it == felderZuPfad_.end() ? nullptr : it->second.get();
}

const MetaFeld* MetaDatenartVZApp::getFeldZuUniqueName(const std::string& uniqueName) const {
    const auto it = felderZuUniqueName_.find(uniqueName);
    return it == felderZuUniqueName_.end() ? nullptr : it->second;
}

const MetaFeld* MetaDatenartVZApp::getFeldZuName(const std::string& name) const {
    // The test for an empty name comes first so that its first character is never examined; such a
    // name is searched as a unique name.
    return !name.empty() && name[0] == '/' ? getFeldZuPfad(name) : getFeldZuUniqueName(name);
}

const MetaFeldEintrag* MetaDatenartVZApp::getMetaFeldEintrag(const std::string& name) const {
    // Answers from the index built once in the constructor, without touching the field maps.
    return eintragZuName_.finde(name);
}

const MetaContainer* MetaDatenartVZApp::getContainer(const std::string& pfad) const {
    const auto it = containerZuPfad_.find(pfad);
    return it == containerZuPfad_.end() ? nullptr : it->second.get();
}

const MetaRegel* MetaDatenartVZApp::getRegel(const std::string& pfadOderName) const {
    // Paths take precedence: a text that is both the path of one rule and the name of another
    // gives the rule with that path.
    const auto pfad = regelnZuPfad_.find(pfadOderName);
    if (pfad != regelnZuPfad_.end())
        return pfad->second.get();
    const auto name = regelnZuName_.find(pfadOderName);
    return name == regelnZuName_.end() ? nullptr : name->second;
}

const IFormatDefinition* MetaDatenartVZApp::getFormatDefinition(const std::string& uniqueName) const {
    const auto it = formate_.find(uniqueName);
    return it == formate_.end() ? nullptr : it->second;
}

std::string MetaDatenartVZApp::getVordruckName(const std::string& feldname) const {
    // Tries the unique name first and the path second, without looking at a leading "/". This
    // differs from getFeldZuName, which picks one of the two searches by the first character and
    // does not try the other.
    const MetaFeld* feld = getFeldZuUniqueName(feldname);
    if (feld == nullptr)
        feld = getFeldZuPfad(feldname);
    const IMetaContainer* vordruck = feld != nullptr ? feld->getVordruckContainer() : nullptr;
    return vordruck != nullptr ? vordruck->getName() : std::string();
}

std::string MetaDatenartVZApp::getVordruckName(const IIdentifier& identifier) const {
    return getVordruckName(identifier.getName());
}

const WertZuordnungen& MetaDatenartVZApp::getWertZuordnungen(const std::string& pfad,
                                                             const std::string& wert) const {
    static const WertZuordnungen keine;
    const auto it = wertZuordnungen_.find(pfad + ";" + wert);
    return it == wertZuordnungen_.end() ? keine : it->second;
}

const std::vector<const MetaFeld*>&
MetaDatenartVZApp::getVordruckPflichtfelder(const std::string& vordruck) const {
    // One shared empty list gives unknown forms a reference that stays valid after the call; a
    // local one would leave it dangling.
    static const std::vector<const MetaFeld*> keine;
    const auto it = vordruckPflichtfelder_.find(vordruck);
    return it == vordruckPflichtfelder_.end() ? keine : it->second;
}

} // namespace vindelrules_39_0
