/*
 * Checks one block's header, its Vorsatz and the fields it delivers. The steps hold only what they
 * were built with; the block, the context and the result come in with each call. Broken content
 * rules add records and return FEHLER_GEFUNDEN, while an unknown tax office and an inserted field
 * are only logged and returned as codes of their own. Block steps that need declaration data cast
 * the block first and answer INTERNER_FEHLER for any other kind.
 */
#include "ust/steps/VorsatzChecks.h"

#include "comp/tarqqov2/ergebnis/ProcessingContext.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "hostiface/IDefdaten.h"
#include "hostiface/ISteuerfall.h"
#include "hostiface/Regelcodes.h"
#include "ust/steps/RueckuebermittlungChecks.h"
#include "ust/steps/VorsatzItemChecks.h"
#include "util/Convert.h"
#include "util/StringUtil.h"
#include "vindelrules/interfaces/IDatenIterator.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"

#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace tarq::qov2 {

namespace {

constexpr unsigned int MAX_LAENGE_COPYRIGHT = 50;
constexpr const char* EMPFAENGER_LAND = "L";
constexpr const char* EMPFAENGER_FINANZAMT = "F";

} // namespace

// Compares two yes/no facts, whether the tax case is authenticated and whether the field has
// content, and they must agree. A field of blanks counts as empty, so an authenticated case with "
// " gets AUTHENTIFIZIERT_OHNE_WERT.
int CheckAuthentification::process(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten,
                                   ProcessingContext& context, Bearbeitungsergebnis& ergebnis) {
    const bool leer = getrimmt(daten->getWert(feld_)).empty();
    if (steuerfall->istAuthentifiziert()) {
        if (leer) {
            addFehlerByCode(ergebnis, *daten, Regelcode::AUTHENTIFIZIERT_OHNE_WERT, context);
            return Ergebniscode::FEHLER_GEFUNDEN;
        }
    } else if (!leer) {
        addFehlerByCode(ergebnis, *daten, Regelcode::NICHT_AUTHENTIFIZIERT_MIT_WERT, context);
        return Ergebniscode::FEHLER_GEFUNDEN;
    }
    return Ergebniscode::OK;
}

CheckVorsatz::CheckVorsatz() : schritte_("Allgemeiner Vorsatz-Check") {
    // The three getters must share one type, because G is taken from the first and used as
    // template argument for all of them.
    const auto version = &QOVErklDaten::getVersionsnummerDatensatz;
    const auto copyright = &QOVErklDaten::getCopyright;
    const auto adresse = &QOVErklDaten::getAdresseRueckuebermittlung;
    using G = decltype(version);
    schritte_.addStep(
        std::make_unique<CheckNotEmpty<G>>("VersionsnummerDatensatz", version, Regelcode::VERSION_LEER));
    schritte_.addStep(std::make_unique<CheckErklContent<G>>("VersionsnummerDatensatz", version, "2",
                                                            Regelcode::VERSION_UNGUELTIG));
    schritte_.addStep(std::make_unique<CheckNotEmpty<G>>("Copyright", copyright, Regelcode::COPYRIGHT_LEER));
    schritte_.addStep(std::make_unique<CheckSize<G>>("Copyright", copyright,
                                                     static_cast<int>(Relation::KLEINER_GLEICH),
                                                     MAX_LAENGE_COPYRIGHT, Regelcode::COPYRIGHT_ZU_LANG));
    schritte_.addStep(std::make_unique<CheckSteuerungszeichen<G>>(copyright, "Copyright", false));
    schritte_.addStep(std::make_unique<CheckRueckuebermittlung>());
    // Runs after the rules on the form of the items. A refused key stops the list here, and the
    // address is then not searched for control characters.
    schritte_.addStep(std::make_unique<CheckSchluesselRueckuebermittlung>());
    schritte_.addStep(
        std::make_unique<CheckSteuerungszeichen<G>>(adresse, "AdresseRueckuebermittlung", false));
}

int CheckVorsatz::process(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten,
                          ProcessingContext& context, Bearbeitungsergebnis& ergebnis) {
    auto* erkl = dynamic_cast<QOVErklDaten*>(daten);
    if (erkl == nullptr) {
        return Ergebniscode::INTERNER_FEHLER;
    }
    return schritte_.process(steuerfall, erkl, context, ergebnis);
}

// Adds the nested steps to the count for this step itself, so a search by type name also reaches
// into the list.
int CheckVorsatz::countSteps(const std::string& typName) const {
    return schritte_.countSteps(typName) + INutzdatenProcessingStep::countSteps(typName);
}

// Turns each entry of getUngueltigeUsbs into one record. The message is put together here, so no
// rule code or context is needed.
int CheckNotParsableUntersachbereiche::process(plugin2::iface::ISteuerfall*, QOVDaten* daten,
                                               ProcessingContext&, Bearbeitungsergebnis& ergebnis) {
    auto* erkl = dynamic_cast<QOVErklDaten*>(daten);
    if (erkl == nullptr) {
        return Ergebniscode::INTERNER_FEHLER;
    }
    const auto& ungueltig = erkl->getUngueltigeUsbs();
    for (const auto& [identifier, usbText] : ungueltig) {
        // The indices must not be empty, since back() and front() have no defined result then. The
        // last index goes in first: {2, 5} gives "5" and then "2".
        const std::vector<int>& indices = identifier.getIndices();
        // Only %1 is replaced in the message and the dollar signs stay: path X with the text 7z
        // gives '$X@7z$'.
        ergebnis.addFehler(RegelpruefungsEintrag(
            erkl->getNutzdatenTicket(), getLetztesSegment(identifier), util::toString(indices.back()),
            util::toString(indices.front()), usbText, erkl->getPrivateKennnummer(identifier),
            "formalePruefung", "keinUsbAngegeben",
            util::replaceAll("Für das Feld '$%1$' wurde kein oder ein ungültiger USB angegeben.", "%1",
                             erkl->getPfadName(identifier) + "@" + usbText)));
    }
    return ungueltig.empty() ? Ergebniscode::OK : Ergebniscode::FEHLER_GEFUNDEN;
}

// Judges the recipient in three rules, none of which ends the step early. An empty Empfaenger of
// kind "F" can therefore get two records and still go through the office check.
int CheckErklEmpfaenger::process(plugin2::iface::ISteuerfall*, QOVErklDaten* daten,
                                 ProcessingContext& context, Bearbeitungsergebnis& ergebnis) {
    const std::string empfaenger = getrimmt(daten->getEmpfaenger());
    const std::string id = getrimmt(daten->getEmpfaengerId());
    int code = Ergebniscode::OK;
    if (empfaenger.empty() || id == EMPFAENGER_LAND) {
        addFehlerByCode(ergebnis, *daten, Regelcode::EMPFAENGER_FEHLT, context);
        code = Ergebniscode::FEHLER_GEFUNDEN;
    }
    // For OrdNrArt "S" the first four characters of the tax number must be the office: with
    // "1234567890123" the Empfaenger "1234" fits and "1235" does not.
    if (daten->getOrdNrArt() == "S" && id == EMPFAENGER_FINANZAMT &&
        empfaenger != util::leftChars(getrimmt(daten->getStNr()), 4)) {
        addFehlerByCode(ergebnis, *daten, Regelcode::EMPFAENGER_PASST_NICHT_ZUR_STNR, context);
        code = Ergebniscode::FEHLER_GEFUNDEN;
    }
    if (id == EMPFAENGER_FINANZAMT) {
        bool gueltig = false;
        try {
            // A std::bad_cast from this line counts as an unknown office instead of leaving the
            // step.
            gueltig = context.getDefdaten()->istFinanzamtGueltig(util::toInt(empfaenger));
        } catch (const std::bad_cast&) {
            gueltig = false;
        }
        if (!gueltig) {
            logZeile(4, "Ungueltiger Eintrag im Empfaenger im NutzdatenHeader");
            // Replaces a FEHLER_GEFUNDEN from the rules above; their records stay in the result.
            code = Ergebniscode::UNGUELTIGER_EMPFAENGER;
        }
    }
    return code;
}

// One field after the other: a field of the index is answered by it; any other field's metadata
// are looked up, once for the values of one field, which stand side by side in the data.
class CheckEingefuegtKennzeichen::Durchlauf {
public:
    // With stabileNamen the names handed in stay where they are for the whole walk (keys of a
    // block's values); otherwise the last one is copied, since an iterator may hand out each
    // name in the same storage.
    Durchlauf(const vindelrules_39_0::IMetaDatenartVZApp* meta, const EingefuegtIndex& index,
              bool stabileNamen)
        : meta_(meta), index_(index), stabileNamen_(stabileNamen) {}

    // False when the metadata fail: the check ends with an internal error.
    bool pruefe(const std::string& name) {
        // The index is asked first; only a name it does not contain goes on to the metadata
        // lookup, which needs meta_ to be set.
        switch (index_.finde(name)) {
        case EingefuegtIndex::Antwort::NICHT_EINGEFUEGT:
            return true;
        case EingefuegtIndex::Antwort::EINGEFUEGT:
            meldeEingefuegt(name);
            return true;
        case EingefuegtIndex::Antwort::NICHT_ENTHALTEN:
            break;
        }
        try {
            // Only the last finding is kept: names A, A, B cost two lookups, A, B, A cost three.
            if (letzterName_ == nullptr || name != *letzterName_) {
                // Cleared before the lookup: if that throws, the old name must not stay paired
                // with a finding that may no longer belong to it.
                letzterName_ = nullptr;
                befund_ = EingefuegtIndex::schlageNach(*meta_, name);
                if (stabileNamen_) {
                    letzterName_ = &name;
                } else {
                    // A pointer to name itself would not do here: with one storage for all names
                    // it would compare equal to whatever comes next, and the next field would get
                    // this field's finding.
                    kopie_ = name;
                    letzterName_ = &kopie_;
                }
            }
            // An unknown field is only logged, once for each of its values, and does not fail the
            // check.
            if (befund_.feld == nullptr) {
                meldeUnbekannt(name);
            } else if (befund_.eingefuegt) {
                meldeEingefuegt(name);
            }
        } catch (const std::runtime_error& e) {
            meldeFehler(name, e);
            return false;
        }
        return true;
    }

    bool gefunden() const { return gefunden_; }

private:
    // The rare ways are kept out of the loop's code.
    [[gnu::cold]] static void meldeUnbekannt(const std::string& name);
    [[gnu::cold]] void meldeEingefuegt(const std::string& name);
    [[gnu::cold]] static void meldeFehler(const std::string& name, const std::runtime_error& e);

    const vindelrules_39_0::IMetaDatenartVZApp* meta_;
    const EingefuegtIndex& index_;
    bool stabileNamen_;
    // The name of the field looked up last (a key of the block's values, or kopie_); null before
    // the first lookup and after a failed one.
    const std::string* letzterName_ = nullptr;
    std::string kopie_;
    EingefuegtIndex::Befund befund_;
    bool gefunden_ = false;
};

void CheckEingefuegtKennzeichen::Durchlauf::meldeUnbekannt(const std::string& name) {
    logZeile(3, "Unbekanntes Feld " + zitiert(name) +
                    " - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt "
                    "aufgebaut.");
}

// Notes the find and lets the walk go on, so the log can name further inserted fields and not just
// the first.
void CheckEingefuegtKennzeichen::Durchlauf::meldeEingefuegt(const std::string& name) {
    logZeile(4, "Nutzdaten enthalten das Feld " + zitiert(name) + " mit dem Eingefuegt-Kennzeichen" +
                    zitiert("J") + " oder " + zitiert("P"));
    gefunden_ = true;
}

void CheckEingefuegtKennzeichen::Durchlauf::meldeFehler(const std::string& name,
                                                        const std::runtime_error& e) {
    logZeile(4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu " + zitiert(name) + " : " +
                    e.what());
}

int CheckEingefuegtKennzeichen::process(plugin2::iface::ISteuerfall*, QOVDaten* daten, ProcessingContext&,
                                        Bearbeitungsergebnis&) {
    // A block of the reader's own kind is walked over its values without an iterator object and
    // its calls; any other kind (a view of another block among them) through its iterator.
    if (typeid(*daten) == typeid(QOVErklDaten)) {
        // The typeid comparison matches the exact class, so a class derived from QOVErklDaten
        // takes the iterator way below.
        Durchlauf durchlauf(meta_, index_, true);
        for (const auto& wert : daten->getWerte()) {
            if (!durchlauf.pruefe(wert.first.getName())) {
                // A failed lookup ends the walk at once and outranks inserted fields found before
                // it.
                return Ergebniscode::INTERNER_FEHLER;
            }
        }
        return durchlauf.gefunden() ? Ergebniscode::EINGEFUEGT_KENNZEICHEN : Ergebniscode::OK;
    }
    Durchlauf durchlauf(meta_, index_, false);
    const std::unique_ptr<vindelrules_39_0::IDatenIterator> it(daten->createIterator());
    // hasNext is asked before each access, so a block without values is not read and passes.
    for (; it->hasNext(); it->next()) {
        if (!durchlauf.pruefe(it->getIdentifier().getName())) {
            return Ergebniscode::INTERNER_FEHLER;
        }
    }
    return durchlauf.gefunden() ? Ergebniscode::EINGEFUEGT_KENNZEICHEN : Ergebniscode::OK;
}

} // namespace tarq::qov2
