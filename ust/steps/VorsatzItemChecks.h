/*
 * Each template turns one rule about a text item into a processing step. A step is built once with
 * the item's name, a pointer to a getter member and the limits of its rule, and its process()
 * calls that getter on the declaration block it is given. A value that passes returns OK at once,
 * and one that fails leads to a log line, a record in the result and FEHLER_GEFUNDEN. process()
 * changes no field of its step, so a step keeps nothing from one block to the next.
 */
#pragma once

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "comp/tarqqov2/ergebnis/ResultCodes.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "comp/tarqqov2/steps/IProcessingStep.h"
#include "ust/steps/StepHilfen.h"
#include "util/StringUtil.h"
#include "util/Utf8.h"

#include <string>
#include <utility>
#include <vector>

// Checks of one Vorsatz item, read through a getter of the declaration block. Each adds its
// record only together with "errors found".
namespace tarq::qov2 {

// The relation that CheckSize requires between an item's length and its limit.
enum class Relation : int {
    // The numbers are positions in the text table behind relationsText, and KLEINER and UNGLEICH
    // are the ends of the range check. A new relation has to keep the values without gaps and
    // needs its text at the same position.
    KLEINER = 0,
    KLEINER_GLEICH = 1,
    GLEICH = 2,
    GROESSER_GLEICH = 3,
    GROESSER = 4,
    UNGLEICH = 5,
};
// Both raise std::runtime_error "Ungueltige Relation" for any other value.
bool giltRelation(int relation, std::size_t laenge, unsigned int grenze);
// Returns a string constant, so the caller frees nothing; 1 gives "kleiner als oder gleich".
const char* relationsText(int relation);

template <class Getter> class CheckNotEmpty : public IErklProcessingStep {
public:
    CheckNotEmpty(std::string name, Getter getter, int regelcode)
        : name_(std::move(name)), getter_(getter), regelcode_(regelcode) {}
    int process(plugin2::iface::ISteuerfall*, QOVErklDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override {
        // The trimmed value decides, so an item that trimming reduces to nothing counts as empty.
        if (!getrimmt((daten->*getter_)()).empty()) {
            return Ergebniscode::OK;
        }
        logZeile(4, zitiert(name_) + " ist leer");
        addFehlerByCode(ergebnis, *daten, regelcode_, context);
        return Ergebniscode::FEHLER_GEFUNDEN;
    }

private:
    std::string name_;
    Getter getter_;
    int regelcode_;
};

// The allowed values are given as one text, separated by ",", ":" or ";".
template <class Getter> class CheckErklContent : public IErklProcessingStep {
public:
    // The text is split once here, so process() only walks the finished list.
    CheckErklContent(std::string name, Getter getter, const std::string& erlaubt, int regelcode)
        : name_(std::move(name)), getter_(getter), erlaubt_(util::split(erlaubt, ",:;")),
          regelcode_(regelcode) {}
    int process(plugin2::iface::ISteuerfall*, QOVErklDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override {
        const std::string wert = getrimmt((daten->*getter_)());
        // The match is exact, upper and lower case included. With an empty list no value passes.
        for (const std::string& erlaubt : erlaubt_) {
            if (wert == erlaubt) {
                return Ergebniscode::OK;
            }
        }
        logZeile(4, zitiert(name_) + " ist nicht " + util::joinWithOder(erlaubt_));
        addFehlerByCode(ergebnis, *daten, regelcode_, context);
        return Ergebniscode::FEHLER_GEFUNDEN;
    }

private:
    std::string name_;
    Getter getter_;
    std::vector<std::string> erlaubt_;
    int regelcode_;
};

// Length in UTF-8 characters of the untrimmed value.
template <class Getter> class CheckSize : public IErklProcessingStep {
public:
    // The relation is not checked here: a value outside 0 to 5 raises its exception only when
    // process() runs.
    CheckSize(std::string name, Getter getter, int relation, unsigned int grenze, int regelcode)
        : name_(std::move(name)), getter_(getter), relation_(relation), grenze_(grenze),
          regelcode_(regelcode) {}
    int process(plugin2::iface::ISteuerfall*, QOVErklDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override {
        // The relation names what must hold, not what is wrong: with KLEINER_GLEICH and limit 10,
        // length 10 passes and 11 gives a record.
        if (giltRelation(relation_, util::utf8Length((daten->*getter_)()), grenze_)) {
            return Ergebniscode::OK;
        }
        logZeile(4, "Die Laenge von " + zitiert(name_) + " ist nicht " + relationsText(relation_) +
                        std::to_string(grenze_));
        addFehlerByCode(ergebnis, *daten, regelcode_, context);
        return Ergebniscode::FEHLER_GEFUNDEN;
    }

private:
    std::string name_;
    Getter getter_;
    int relation_;
    unsigned int grenze_;
    int regelcode_;
};

// A character outside the permitted set gives a record of the module's own formal check.
void addZeichenFehler(Bearbeitungsergebnis& ergebnis, const QOVDaten& daten, const std::string& name);

// Takes no rule code, since its record comes from addZeichenFehler with fixed texts; the context
// that addFehlerByCode needs therefore stays unnamed in process().
template <class Getter> class CheckSteuerungszeichen : public IErklProcessingStep {
public:
    CheckSteuerungszeichen(Getter getter, std::string name, bool tabCrLfErlaubt)
        : getter_(getter), name_(std::move(name)), tabCrLfErlaubt_(tabCrLfErlaubt) {}
    int process(plugin2::iface::ISteuerfall*, QOVErklDaten* daten, ProcessingContext&,
                Bearbeitungsergebnis& ergebnis) override {
        // npos means that the search found no character outside the set.
        if (util::findCharNotInCharset((daten->*getter_)(), tabCrLfErlaubt_) == util::npos) {
            return Ergebniscode::OK;
        }
        logZeile(4, zitiert(name_) + " enthaelt ungueltige Zeichen");
        addZeichenFehler(ergebnis, *daten, name_);
        return Ergebniscode::FEHLER_GEFUNDEN;
    }

private:
    Getter getter_;
    std::string name_;
    bool tabCrLfErlaubt_;
};

} // namespace tarq::qov2
