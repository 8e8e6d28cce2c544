#pragma once

#include "vindelrules/identifiers/DimensionMaske.h"
#include "vindelrules/identifiers/IterationState.h"
#include "vindelrules/identifiers/RtIdentifierTemplate.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/interfaces/BedingungsErgebnis.h"
#include "vindelrules/logging/ValidationLogger.h"
#include "vindelrules/run/BedingungsOperatorHelper.h"
#include "vindelrules/values/QOVDate.h"
#include "vindelrules/values/QOVRationalNumber.h"
#include "vindelrules/values/QOVString.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/functional/hash.hpp>
#include <boost/unordered_set.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vindelrules_39_0 {

class DatumBereichTeil;
class IErgebnis;
class IFormatDefinition;
class IMetaDataValidierung;
class RunDataStore;
class TemplateIndexSpace;
class ValidierungsModus;
class VorkommenFolge;
template <class Ergebnis> class VorkommenBesuch;

// The templates of one operator call, in the order the rule body gives them.
using TemplateListe = std::vector<RtIdentifierTemplate>;
// Number values, ordered and compared by value only (flags take no part); invalid values first.
using ZahlenMenge = std::multiset<QOVRationalNumber, ZahlenOrdnung>;
// Texts in byte-wise order.
using TextMenge = std::set<std::string>;
using QOVStringMenge = std::set<QOVString>;
// Outer template to its inner templates (anzahlBelegtVerschachtelt).
using VerschachtelteTemplates = std::map<RtIdentifierTemplate, TemplateListe>;
// Index tuples [USB, index 1, ...] of iteration states (zeileDoppelt).
using IndexVektorMenge = boost::unordered_set<std::vector<long>, boost::hash<std::vector<long>>>;

// The object through which rule bodies and the rule sequencer read a declaration
// during one validation run: the run's context and the rule API (presence,
// aggregates and comparisons, field values, value sets, counts, rows and
// periods). Every operator walks its templates in list order, takes each
// template's occurrences at the iteration state and stops at the first
// occurrence that decides its answer. Missing, empty and not evaluable fields
// never throw: conditions answer a BedingungsErgebnis, values carry flags.
// Faults of generated code throw runtime_error (a rule body reports them as an
// evaluation error) or invalid_argument.
//
// The controller lives for one run; every pointer is borrowed from the run. The
// findings side (rule context, reports, messages) belongs to the derived main
// controller; this class needs of it only regelNichtAusgewertet.
class RuntimeController {
public:
    // Answer of belegungsStatus.
    enum Belegung : BedingungsErgebnis { BELEGT = 0, LEER = 1, NICHT_AUSWERTBAR = 2 };

    RuntimeController(IErgebnis* ergebnis, RunDataStore* daten, ValidationLogger* logger,
                      const ValidierungsModus* modus, const IMetaDataValidierung* metaDaten);
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController();

    // The current rule is not evaluated for the reason given (logged by the main controller).
    virtual void regelNichtAusgewertet(const std::string& grund) = 0;

    // ---- Context, occurrences and presence ----

    // streng: also refuse the entries recorded around fields marked wrong (only
    // when field names are not unique in the module).
    bool istAuswertbar(const RtInternalIdentifier& vorkommen, bool streng) const;
    // BELEGT, LEER or NICHT_AUSWERTBAR.
    BedingungsErgebnis belegungsStatus(const RtInternalIdentifier& vorkommen, bool streng) const;
    // The one occurrence of a non-repeatable template (invalid_argument for a repeatable one).
    RtInternalIdentifier erzeugeInternalIdentifier(const IterationState& zustand,
                                                   const RtIdentifierTemplate& vorlage) const;
    // Cuts the open ranges of the space down to the indices the data holds; true
    // when any dimension was cut. teilpruefung selects the partial-check narrowing.
    bool begrenzeAufDaten(TemplateIndexSpace& raum, bool teilpruefung) const;

    // How the occurrence walk narrows the space of a repeatable template before its first occurrence.
    enum class Eingrenzung {
        KEINE,        // every occurrence the template names (whole ranges)
        DATEN,        // begrenzeAufDaten: the largest USB, indices and row the data holds
        TEILPRUEFUNG, // begrenzeAufDaten under the partial-check mask
        WERTEMENGE,   // the value-set operators': the dimensions before the row that the mask selects
    };
    // Whether the walk skips the index gaps that the dimension table of the run data knows.
    enum class Luecken { BESUCHEN, UEBERSPRINGEN };
    // What the narrowing did: cut a dimension, or refused the walk (WERTEMENGE, when a partial
    // check leaves a USB range open).
    struct Eingrenzt {
        bool geschnitten = false;
        bool abgelehnt = false;
    };
    // Narrows the space of a repeatable template; nothing for a non-repeatable one.
    Eingrenzt grenzeEin(VorkommenFolge& folge, Eingrenzung eingrenzung) const;
    // The metadata's format for the name is a number format.
    bool istZahlFeld(const std::string& name) const;
    // False (and the rule reported as not evaluated) when a USB lacks its index value.
    bool pruefeUsbIndexFelder();
    // Before a partial check: builds the dimension mask and switches the data store to partial mode.
    void bereiteTeilpruefungVor();
    // While on, what the store answers for the fixed occurrence of a template (evaluability, presence,
    // value) is kept and answered again without asking the store: the rule bodies of a run ask for
    // the same fields many times. Only for a span in which the store does not change (the rules of
    // a full check); switching off forgets, and so does every change the controller makes itself.
    void setzeVorkommenMerken(bool an);
    const DimensionMaske& getTeilpruefungsMaske() const { return teilpruefungsMaske; }
    bool istTeilpruefung() const { return !teilpruefungsMaske.empty(); }

    int getMaxZeile() const;
    int getMaxUsb() const;
    // 1 for a position the data never held.
    int getMaxIndex(int position) const;
    RunDataStore* getDaten() const { return daten; }
    ValidationLogger* getLogger() const { return logger; }
    IErgebnis* getErgebnis() const { return ergebnis; }
    const ValidierungsModus* getModus() const { return modus; }
    const IMetaDataValidierung* getMetaDaten() const { return metaDaten; }
    // Reads the clock only while tracing is on.
    ValidationLogger::Startzeit getStartzeit() const;
    // The id's text is built only while tracing is on (once per rule run, mostly with tracing off).
    void protokolliereRegeldauer(std::string_view regelId, int formularInstanz,
                                 const ValidationLogger::Startzeit& start) const;

    // ---- Existence operators ----

    // 0 when every occurrence holds a value (whole ranges, not cut to the data); empty list 0.
    BedingungsErgebnis alleBelegt(const IterationState& zustand, const TemplateListe& liste);
    // 1 when every occurrence is confirmed empty; empty list 1.
    BedingungsErgebnis alleLeer(const IterationState& zustand, const TemplateListe& liste);
    // 0 at the first occurrence that holds a value; empty list 2.
    BedingungsErgebnis einerBelegt(const IterationState& zustand, const TemplateListe& liste);
    // 1 at the first confirmed empty occurrence; empty list 2.
    BedingungsErgebnis einerLeer(const IterationState& zustand, const TemplateListe& liste);
    // 1 when some evaluable occurrences hold values and others are empty; never 0.
    BedingungsErgebnis teilweiseBelegt(const IterationState& zustand, const TemplateListe& liste);
    // 0 or 1 once a second occurrence with a value is found.
    BedingungsErgebnis mehrAlsEinerBelegt(const IterationState& zustand, const TemplateListe& liste);
    // 1 when all are empty, else mehrAlsEinerBelegt.
    BedingungsErgebnis nichtGenauEinerBelegt(const IterationState& zustand, const TemplateListe& liste);
    // Instance -6 takes the instance the state's semantic value names, -4 the one
    // the template's semantic index names; USB or instance 0 match any.
    BedingungsErgebnis containerVorhanden(const std::string& container, int instanz, int usb,
                                          const IterationState& zustand, const RtIdentifierTemplate& vorlage);
    // 2 during a partial check, whatever the data holds.
    BedingungsErgebnis containerFehlt(const std::string& container, int instanz, int usb,
                                      const IterationState& zustand, const RtIdentifierTemplate& vorlage);
    BedingungsErgebnis vordruckVorhanden(const std::string& vordruck, int instanz, int usb);
    BedingungsErgebnis vordruckFehlt(const std::string& vordruck, int instanz, int usb,
                                     const RtIdentifierTemplate& vorlage);
    // 1 when the state's row holds a listed value and the row before it none.
    BedingungsErgebnis zeilenNichtAufsteigend(const IterationState& zustand, const TemplateListe& liste);

    // ---- Aggregates and comparisons ----

    QOVRationalNumber summe(const IterationState& zustand, const TemplateListe& liste);
    QOVRationalNumber minWert(const IterationState& zustand, const TemplateListe& liste);
    QOVRationalNumber maxWert(const IterationState& zustand, const TemplateListe& liste);
    // Folds of the set; 0 for an empty set.
    QOVRationalNumber minWert(const ZahlenMenge& werte) const;
    QOVRationalNumber maxWert(const ZahlenMenge& werte) const;
    // Sum of the products of the first and the last template's occurrences, taken in step.
    QOVRationalNumber summeProdukte(const IterationState& zustand, const TemplateListe& liste);
    BedingungsErgebnis vergleiche(int code, const QOVRationalNumber& a, const QOVRationalNumber& b) const;
    // 0 or 2; the flags of the dates are not looked at.
    BedingungsErgebnis vergleicheDatum(int code, const QOVDate& a, const QOVDate& b) const;
    // 0 or 2; a flagged QOVString or an empty text answers 2.
    BedingungsErgebnis vergleicheString(int code, const QOVString& a, const std::string& b) const;
    BedingungsErgebnis vergleicheString(int code, const std::string& a, const QOVString& b) const;
    BedingungsErgebnis vergleicheString(int code, const QOVString& a, const QOVString& b) const;
    BedingungsErgebnis vergleicheString(int code, const std::string& a, const std::string& b) const;
    // Code 12: 0 when the whole text does not match; other codes: 0 when it does.
    BedingungsErgebnis entsprichtMuster(int code, const QOVString& wert, const std::string& muster) const;
    bool istBestimmt(const QOVRationalNumber& wert) const;
    bool istLeerOderNichtAuswertbar(const QOVString& wert) const;
    BedingungsErgebnis datumBekannt(const QOVDate& datum) const;
    BedingungsErgebnis datumUnbekannt(const QOVDate& datum) const;

    // ---- Field values ----

    // The stored text when evaluable, else the empty text.
    std::string getText(const RtInternalIdentifier& vorkommen) const;
    QOVString getStringWert(const RtInternalIdentifier& vorkommen) const;
    QOVString getStringWert(const IterationState& zustand, const RtIdentifierTemplate& vorlage) const;
    QOVRationalNumber getZahlWert(const RtInternalIdentifier& vorkommen) const;
    QOVRationalNumber getZahlWert(const IterationState& zustand, const RtIdentifierTemplate& vorlage) const;
    // Without the evaluability test (callers test it themselves).
    QOVRationalNumber getZahlWertOhnePruefung(const RtInternalIdentifier& vorkommen) const;
    QOVDate getDatumWert(const RtInternalIdentifier& vorkommen) const;
    QOVDate getDatumWert(const IterationState& zustand, const RtIdentifierTemplate& vorlage) const;
    QOVDate getDatumBereichBeginn(const RtInternalIdentifier& vorkommen) const;
    QOVDate getDatumBereichEnde(const RtInternalIdentifier& vorkommen) const;
    QOVDate getDatumMitMuster(const RtInternalIdentifier& vorkommen, bool anfang,
                              const std::string& muster) const;
    // A pattern without a year takes the module's reference year.
    QOVDate erzeugeDatum(const std::string& text, const std::string& muster) const;
    QOVDate erzeugeDatum(const QOVRationalNumber& tag, const QOVRationalNumber& monat,
                         const QOVRationalNumber& jahr) const;
    QOVDate erzeugeDatum(const QOVRationalNumber& tag, const QOVRationalNumber& monat,
                         const QOVRationalNumber& jahrhundert, const QOVRationalNumber& jahr) const;
    // On 1 January 1970.
    QOVDate erzeugeUhrzeit(const QOVRationalNumber& stunde, const QOVRationalNumber& minute,
                           const QOVRationalNumber& sekunde) const;
    QOVDate verbindeDatumUndZeit(const QOVDate& datum, const QOVDate& zeit) const;
    QOVDate getAktuellesDatum() const;
    QOVDate getAktuellerZeitpunkt() const;
    QOVDate getMetaDatum() const;
    QOVDate getDatumOhneZeit(const QOVDate& datum) const;
    QOVDate getUhrzeit(const QOVDate& datum) const;
    QOVRationalNumber getJahr(const QOVDate& datum) const;
    QOVRationalNumber getMonat(const QOVDate& datum) const;
    QOVRationalNumber getTag(const QOVDate& datum) const;
    QOVRationalNumber getStunde(const QOVDate& datum) const;
    QOVRationalNumber getMinute(const QOVDate& datum) const;
    QOVRationalNumber getSekunde(const QOVDate& datum) const;
    QOVRationalNumber getQuartal(const QOVDate& datum) const;
    QOVRationalNumber jahreZwischen(const QOVDate& a, const QOVDate& b) const;
    QOVRationalNumber monateZwischen(const QOVDate& a, const QOVDate& b) const;
    QOVRationalNumber tageZwischen(const QOVDate& a, const QOVDate& b) const;
    QOVRationalNumber stundenZwischen(const QOVDate& a, const QOVDate& b) const;
    QOVRationalNumber minutenZwischen(const QOVDate& a, const QOVDate& b) const;
    QOVRationalNumber sekundenZwischen(const QOVDate& a, const QOVDate& b) const;
    QOVDate plusJahre(const QOVDate& datum, const QOVRationalNumber& n) const;
    QOVDate plusMonate(const QOVDate& datum, const QOVRationalNumber& n) const;
    QOVDate plusTage(const QOVDate& datum, const QOVRationalNumber& n) const;
    QOVDate plusStunden(const QOVDate& datum, const QOVRationalNumber& n) const;
    QOVDate plusMinuten(const QOVDate& datum, const QOVRationalNumber& n) const;
    QOVDate plusSekunden(const QOVDate& datum, const QOVRationalNumber& n) const;
    // Characters [von, bis) counted in UTF-8 code points; the empty text when the
    // value is empty or shorter than bis characters.
    QOVString getTeilString(const RtInternalIdentifier& vorkommen, int von, int bis) const;
    QOVRationalNumber getTeilStringAlsZahl(const RtInternalIdentifier& vorkommen, int von, int bis) const;
    QOVRationalNumber getLaenge(const RtInternalIdentifier& vorkommen) const;
    QOVRationalNumber getLaenge(const IterationState& zustand, const RtIdentifierTemplate& vorlage) const;
    QOVRationalNumber getInstanzNummer(const RtInternalIdentifier& vorkommen) const;
    QOVRationalNumber getInstanzNummer(const IterationState& zustand,
                                       const RtIdentifierTemplate& vorlage) const;
    QOVRationalNumber runden(const QOVRationalNumber& wert, int kommastellen) const;
    QOVRationalNumber runden(const RtInternalIdentifier& vorkommen, int kommastellen) const;
    QOVRationalNumber aufrunden(const QOVRationalNumber& wert, int kommastellen) const;
    QOVRationalNumber aufrunden(const RtInternalIdentifier& vorkommen, int kommastellen) const;
    QOVRationalNumber abrunden(const QOVRationalNumber& wert, int kommastellen) const;
    QOVRationalNumber abrunden(const RtInternalIdentifier& vorkommen, int kommastellen) const;
    QOVRationalNumber abs(const QOVRationalNumber& wert) const;
    QOVRationalNumber abs(const RtInternalIdentifier& vorkommen) const;
    QOVRationalNumber abs(const IterationState& zustand, const RtIdentifierTemplate& vorlage) const;

    // ---- Value-set operators ----
    // Number mode (the first template's field has a number format) compares
    // getZahlWert by value with the number set, text mode getText with the text set.

    BedingungsErgebnis istEinerVon(const RtInternalIdentifier& vorkommen, const ZahlenMenge& menge) const;
    BedingungsErgebnis istEinerVon(const IterationState& zustand, const RtIdentifierTemplate& vorlage,
                                   const ZahlenMenge& menge) const;
    BedingungsErgebnis istKeinerVon(const RtInternalIdentifier& vorkommen, const ZahlenMenge& menge) const;
    BedingungsErgebnis istKeinerVon(const IterationState& zustand, const RtIdentifierTemplate& vorlage,
                                    const ZahlenMenge& menge) const;
    BedingungsErgebnis istEinerVon(const RtInternalIdentifier& vorkommen, const QOVStringMenge& menge) const;
    BedingungsErgebnis istEinerVon(const IterationState& zustand, const RtIdentifierTemplate& vorlage,
                                   const QOVStringMenge& menge) const;
    BedingungsErgebnis istKeinerVon(const RtInternalIdentifier& vorkommen, const QOVStringMenge& menge) const;
    BedingungsErgebnis istKeinerVon(const IterationState& zustand, const RtIdentifierTemplate& vorlage,
                                    const QOVStringMenge& menge) const;
    BedingungsErgebnis keinWertInMenge(const IterationState& zustand, const TemplateListe& liste,
                                       const TextMenge& literale);
    // unsicher: turns 0 into 1; abbrechen: answers 2 at once.
    BedingungsErgebnis keinWertInMenge(const IterationState& zustand, const TemplateListe& liste,
                                       const ZahlenMenge& zahlen, const TextMenge& texte, bool zahlModus,
                                       bool unsicher, bool abbrechen = false);
    BedingungsErgebnis einWertInMenge(const IterationState& zustand, const TemplateListe& liste,
                                      const TextMenge& literale);
    BedingungsErgebnis einWertInMenge(const IterationState& zustand, const TemplateListe& liste,
                                      const ZahlenMenge& zahlen, const TextMenge& texte, bool zahlModus,
                                      bool unsicher);
    BedingungsErgebnis einWertNichtInMenge(const IterationState& zustand, const TemplateListe& liste,
                                           const TextMenge& literale);
    BedingungsErgebnis einWertNichtInMenge(const IterationState& zustand, const TemplateListe& liste,
                                           const ZahlenMenge& zahlen, const TextMenge& texte, bool zahlModus,
                                           bool unsicher, bool abbrechen = false);
    BedingungsErgebnis keinWertInWertenVon(const IterationState& zustand, const TemplateListe& geprueft,
                                           const TemplateListe& werte);
    BedingungsErgebnis einWertInWertenVon(const IterationState& zustand, const TemplateListe& geprueft,
                                          const TemplateListe& werte);
    BedingungsErgebnis einWertNichtInWertenVon(const IterationState& zustand, const TemplateListe& geprueft,
                                               const TemplateListe& werte);
    BedingungsErgebnis wertDoppelt(const IterationState& zustand, const TemplateListe& liste);
    BedingungsErgebnis istGueltigFuer(const IterationState& zustand, const RtIdentifierTemplate& vorlage,
                                      const std::string& feldtyp) const;
    BedingungsErgebnis istUngueltigFuer(const IterationState& zustand, const RtIdentifierTemplate& vorlage,
                                        const std::string& feldtyp) const;
    // The texts read as decimal texts for a number field, else the empty set.
    ZahlenMenge zahlenMenge(const TextMenge& texte, bool zahlFeld) const;
    // Collects the values of every occurrence; false when one may not be evaluated
    // or the partial check forbids the list. unsicher: some value may be missing.
    bool sammleWerte(const IterationState& zustand, const TemplateListe& liste, TextMenge& werte,
                     bool& unsicher);
    // Collects the values present; answers whether the collection is uncertain.
    bool sammleBelegteWerte(const IterationState& zustand, const TemplateListe& liste, TextMenge& werte);
    bool keinWertBelegt(const IterationState& zustand, const TemplateListe& liste);

    // ---- Counts, rows and periods ----

    QOVRationalNumber anzahlBelegt(const IterationState& zustand, const TemplateListe& liste);
    QOVRationalNumber anzahlBelegtVerschachtelt(const IterationState& zustand,
                                                const VerschachtelteTemplates& templates);
    QOVRationalNumber anzahlWert(const IterationState& zustand, const TemplateListe& liste,
                                 const std::string& wert);
    QOVRationalNumber anzahlWert(const IterationState& zustand, const TemplateListe& liste,
                                 const QOVRationalNumber& wert);
    QOVRationalNumber anzahlInstanzen(const std::string& container, int usb) const;
    QOVRationalNumber anzahlUsb() const;
    QOVRationalNumber letzteBelegteZeile(const IterationState& zustand, const TemplateListe& liste);
    BedingungsErgebnis instanzenLueckenhaft(const std::string& container, int usb) const;
    BedingungsErgebnis usbNummerierungLueckenhaft(const std::string& container) const;
    BedingungsErgebnis zeilenLueckenlos(const IterationState& zustand, const TemplateListe& liste);
    // Rows (the states of an interval over the dimensions to vary and the row) that
    // repeat another row. The sets are computed once per combination of the fixed
    // dimensions and kept by the caller; bit 0 of cacheWort marks that the caller's
    // sets hold results.
    BedingungsErgebnis zeileDoppelt(const IterationState& zustand, const TemplateListe& liste,
                                    const std::vector<int>& variierteDimensionen, IndexVektorMenge& doppelt,
                                    IndexVektorMenge& moeglichDoppelt, int& cacheWort, int tabellenParameter);
    BedingungsErgebnis zeitraeumeUeberschneiden(const IterationState& zustand, const TemplateListe& liste);
    // The anchor's period against every other listed occurrence's period.
    BedingungsErgebnis zeitraumUeberschneidet(const IterationState& zustand, const TemplateListe& anker,
                                              const TemplateListe& liste);
    BedingungsErgebnis ersteVierZeichenUngleich(const IterationState& zustand, const TemplateListe& liste);

protected:
    // Forgets what setzeVorkommenMerken kept (the store is about to change).
    void vergissVorkommen() const;

    IErgebnis* ergebnis;
    RunDataStore* daten;
    ValidationLogger* logger;
    const ValidierungsModus* modus;
    const IMetaDataValidierung* metaDaten;

private:
    const IFormatDefinition* formatVon(const std::string& name) const;
    // IMetaDataValidierung::sindFeldnamenEindeutig, read once per run (a keyed look-up there).
    bool feldnamenEindeutig() const;
    // The top container of a field (or of a path): the first path segment.
    std::string topContainerVon(const std::string& name) const;
    QOVRationalNumber aggregat(const IterationState& zustand, const TemplateListe& liste,
                               const BedingungsOperatorHelper::Combiner& combiner);
    QOVDate datumBereichTeil(const RtInternalIdentifier& vorkommen, const DatumBereichTeil& teil) const;
    bool istInMenge(const RtInternalIdentifier& vorkommen, const ZahlenMenge& zahlen, const TextMenge& texte,
                    bool zahlModus) const;
    // The occurrence walk of every operator (VorkommenDurchlauf.h): the templates of the list in order,
    // each space narrowed as eingrenzung says, every occurrence handed to the visit; the first answer
    // of a step ends the walk with it, none when the walk ran to its end.
    template <class Ergebnis>
    std::optional<Ergebnis> durchlaufe(const IterationState& zustand, const TemplateListe& liste,
                                       Eingrenzung eingrenzung, Luecken luecken,
                                       VorkommenBesuch<Ergebnis>& besuch);
    // The same for a visit alone: besuche(VorkommenFolge&, const RtInternalIdentifier&) answers
    // std::optional<Ergebnis>.
    template <class Ergebnis, class Funktion>
    requires(!std::is_base_of_v<VorkommenBesuch<Ergebnis>, std::remove_cvref_t<Funktion>>)
        std::optional<Ergebnis> durchlaufe(const IterationState& zustand, const TemplateListe& liste,
                                           Eingrenzung eingrenzung, Luecken luecken, Funktion&& besuche);
    bool ersteTemplateIstZahlFeld(const TemplateListe& liste) const;
    RtInternalIdentifier erstesVorkommen(const RtIdentifierTemplate& vorlage,
                                         const IterationState& zustand) const;
    QOVRationalNumber anzahlWertIntern(const IterationState& zustand, const TemplateListe& liste,
                                       const std::string* text, const QOVRationalNumber* zahl);

    // What the store answered for one fixed occurrence; -1: not asked yet. vorkommen is null in an
    // entry whose occurrence has not been seen since merging was switched on.
    struct GemerktesVorkommen {
        const RtInternalIdentifier* vorkommen = nullptr;
        const std::string* wert = nullptr;
        std::int8_t auswertbar[2] = {-1, -1};
        std::int8_t belegt = -1;
    };
    // The entry of the occurrence: that of the fixed occurrence given last to merkeFest, when it is
    // this one (an operator asks for the occurrence it has just walked to); null otherwise, and the
    // store answers.
    GemerktesVorkommen* gemerkt(const RtInternalIdentifier& vorkommen) const {
        return zuletztGemerkt_ != nullptr && zuletztGemerkt_->vorkommen == &vorkommen ? zuletztGemerkt_
                                                                                      : nullptr;
    }
    // Makes the entry of the template's fixed occurrence the last one (nothing while merging is off,
    // or without a fixed occurrence kept by number). Entries are found by the occurrence's number.
    void merkeFest(const RtIdentifierTemplate& vorlage) const {
        if (!vorkommenMerken_)
            return;
        const std::uint32_t nummer = vorlage.getFestNummer();
        if (nummer < gemerkt_.size() && gemerkt_[nummer].vorkommen != nullptr) {
            zuletztGemerkt_ = &gemerkt_[nummer];
            return;
        }
        trageFestEin(vorlage);
    }
    // The fixed occurrence has no entry yet.
    void trageFestEin(const RtIdentifierTemplate& vorlage) const;
    bool istAuswertbar(GemerktesVorkommen& eintrag, const RtInternalIdentifier& vorkommen,
                       bool streng) const {
        const bool mitGruppen = streng && !feldnamenEindeutig();
        const std::int8_t auswertbar = eintrag.auswertbar[mitGruppen ? 1 : 0];
        return auswertbar < 0 ? frageAuswertbar(eintrag, vorkommen, mitGruppen) : auswertbar == 1;
    }
    bool frageAuswertbar(GemerktesVorkommen& eintrag, const RtInternalIdentifier& vorkommen,
                         bool mitGruppen) const;
    // RunDataStore::getWert of an occurrence that istAuswertbar (not strictly); null when it is not.
    const std::string* auswertbarerWert(const RtInternalIdentifier& vorkommen) const;
    // Fills the entry's belegt and wert from the store at once (hatWert and getWert).
    void frageBelegung(GemerktesVorkommen& eintrag, const RtInternalIdentifier& vorkommen) const;

    DimensionMaske teilpruefungsMaske;
    boost::posix_time::ptime aktuellesDatum;
    bool vorkommenMerken_ = false;
    // The fixed occurrences with numbers from here on are not kept: the table of a run stays small
    // also in a process that has built very many templates.
    static constexpr std::uint32_t GEMERKTE_NUMMERN = 1u << 14;
    // Room for the fields a module's rules name before the table grows.
    static constexpr std::size_t ERSTE_TABELLENGROESSE = 512;
    // The entries by the number of their fixed occurrence, as far as a run has seen numbers.
    mutable std::vector<GemerktesVorkommen> gemerkt_;
    // The entry given last to merkeFest; null after forgetting.
    mutable GemerktesVorkommen* zuletztGemerkt_ = nullptr;
    // Keep the occurrences with an entry alive while merging is on: the address of an entry's
    // occurrence must not come to another occurrence, which gemerkt would take for it.
    mutable std::vector<std::shared_ptr<const RtInternalIdentifier>> gemerktHalter_;
    mutable std::optional<bool> feldnamenEindeutig_;
    // The range value datumBereichTeil split last: a rule asks for the begin and then for the end of
    // the same value. The split depends on the text, the range format and the tax year (the
    // presentation is the run's); each part's instant is read when it is first asked for.
    struct ZerlegterBereich {
        const IFormatDefinition* format = nullptr;
        int jahr = 0;
        std::string text;
        // By the part's index: the prepared text and pattern, and the instant once read.
        std::string teilWert[2];
        std::string teilMuster[2];
        std::optional<boost::posix_time::ptime> zeitpunkt[2];
    };
    // Nothing split yet while its format is null.
    mutable ZerlegterBereich zerlegterBereich_;
    // zeileDoppelt: per cache word of a caller, the combinations of the fixed
    // dimensions whose rows its sets already hold.
    std::map<const int*, std::set<std::vector<long>>> zeileDoppeltKombinationen;
};

} // namespace vindelrules_39_0
