#pragma once

#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/interfaces/IApplikationsBed.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/interfaces/IValidatorIntern.h"
#include "vindelrules/logging/ValidationLogger.h"
#include "vindelrules/run/LegalCharTester.h"
#include "vindelrules/run/RunDataStore.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

struct FeldFakten;
struct FormatPruefKontext;
class IDaten;
class IErgebnis;
class IFormatDefinition;
class ILogger;
class IMetaDataValidierung;

// The findings of the formal check, by formal error number.
enum class FormalerPruefFehler {
#define FORMALE_PRUEFUNG_FEHLER(konstante, nummer, key, still) konstante = nummer,
#include "vindelrules/run/FormalePruefungFehler.def"
#undef FORMALE_PRUEFUNG_FEHLER
};

// One validation run of a declaration against the module's rule set: the formal check of the
// delivered values fills the run data store, the mode decides whether the rules run, and the
// rule set is driven through a MainValidatorController. A full check (checkAll) covers every
// field and every rule, a partial check (check) what a set of changed fields touches. Built on
// the stack for one call and run once; the rule set, metadata, data and result sink are the
// caller's and outlive it. Exceptions of the parts it drives leave checkAll and check.
class CheckCommand {
public:
    // Throws UngueltigeDarstellungsInformationException for unusable presentation settings.
    CheckCommand(IValidatorIntern* regeln, const ValidierungsModus& modus,
                 const IMetaDataValidierung* metaDaten, ILogger* logger);
    // A formal-only run over the data with the default mode (pruefeFormal).
    CheckCommand(IValidatorIntern* regeln, const IMetaDataValidierung* metaDaten, ILogger* logger,
                 IDaten* daten);
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;
    virtual ~CheckCommand();

    void checkAll(const IDaten* daten, const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis);
    void check(const IDaten* daten, const IdentifierMenge& geaenderteFelder,
               const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis);
    // The formal check of every delivered value of the data given at construction; no rule runs.
    void pruefeFormal(const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis);

    // The formal check of the delivered values; with a relevant set (a partial check) only the
    // values it selects are tested and stored, while index and USB faults are reported for all.
    void formalePruefung(const RunDataStore::VorkommenMenge* relevant, IErgebnis* ergebnis);
    // One formal finding with the info log line; nothing when the formal check does not report
    // (hints-only runs). Every "<fieldName>" in the text becomes the occurrence's path text.
    void meldeFormalenFehler(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& schluessel,
                             const std::string& text, int kategorie);
    // The same without the info log line, category 1.
    void meldeFormalenFehlerStill(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& schluessel,
                                  const std::string& text);

    RunDataStore& getDaten() { return daten; }
    const RunDataStore& getDaten() const { return daten; }
    ValidationLogger& getLogger() { return logger; }
    const ValidierungsModus& getModus() const { return modus; }
    const DarstellungsInformation& getDarstellung() const { return darstellung; }
    int getNichtStoppendeFehler() const { return nichtStoppendeFehler; }
    int getMaxUsbGesehen() const { return maxUsbGesehen; }

protected:
    bool weiterMitRegeln(IErgebnis* ergebnis);

private:
    // An accepted value, laid down in the run data store until the loop is done, with the facts
    // of its field when the metadata keeps them (null for groups and for a provider without the
    // record).
    struct Eintrag {
        RunDataStore::WertNummer nummer;
        const FeldFakten* fakten;
    };
    // The accepted values of one formal check in the order they came, stored in key order once
    // the loop is done; the first value of an occurrence wins.
    struct Ergebnisse {
        std::vector<Eintrag> eintraege;
        // The occurrences of fields in a USB and of containers taken so far: a USB index value
        // counts only for the first value of its occurrence, so these are told at once.
        RunDataStore::VorkommenMenge frueheVorkommen;
    };
    // Key order for the occurrences laid down in the store, which do not move while the map lives.
    struct VorkommenVor {
        using is_transparent = void;
        bool operator()(const RtInternalIdentifier* a, const RtInternalIdentifier* b) const {
            return *a < *b;
        }
        bool operator()(const RtInternalIdentifier* a, const RtInternalIdentifier& b) const { return *a < b; }
        bool operator()(const RtInternalIdentifier& a, const RtInternalIdentifier* b) const { return a < *b; }
    };
    using ErgebnisKarte = std::map<const RtInternalIdentifier*, Eintrag, VorkommenVor>;
    using GruppenArbeit = std::map<std::string, std::map<RtInternalIdentifier, RunDataStore::VorkommenMenge>>;

    // fakten: the facts of the field; gespeichert: the metadata's record of it, null when the
    // facts were gathered by key.
    void pruefeFeld(const IIdentifier& feld, const FeldFakten& fakten, const FeldFakten* gespeichert,
                    const std::optional<RunDataStore::VorkommenKarte>& auswahl, Ergebnisse& ergebnisse,
                    IErgebnis* ergebnis);
    void pruefeContainer(const IIdentifier& feld, Ergebnisse& ergebnisse, IErgebnis* ergebnis);
    // Index count and bounds against the maxima; false after the first finding.
    bool pruefeIndizes(const IIdentifier& feld, const std::vector<long>& maxima, IErgebnis* ergebnis);
    // maximum: the field's USB maximum.
    bool pruefeUsb(const IIdentifier& feld, int maximum, IErgebnis* ergebnis);
    // 0 valid, 1 refused, 2 reported but not stopping a run. kontext.wert holds the value; the
    // rest of the context is filled here for the format's check. enumeration: the format's
    // "Feldtyp" is "Enumeration".
    int pruefeWert(FormatPruefKontext& kontext, const IIdentifier& feld, const IFormatDefinition* format,
                   bool enumeration, IErgebnis* ergebnis);
    // The value after the format's conversion; a conversion that fails is a ValidatorException.
    std::string interneDarstellung(const IFormatDefinition& format, const std::string& wert,
                                   const IIdentifier& feld);
    // The occurrence is the field's (by its unique name), built where the store keeps it.
    // gespeichert: the metadata's record of the field (null when there is none).
    void trageEin(Ergebnisse& ergebnisse, const IIdentifier& feld, std::string&& anzeige,
                  std::string&& intern, const FeldFakten& fakten, const FeldFakten* gespeichert);
    void ergaenzeGruppen(ErgebnisKarte& ergebnisse,
                         const std::optional<RunDataStore::VorkommenKarte>& auswahl);
    void melde(IErgebnis* ergebnis, const IIdentifier& feld, FormalerPruefFehler fehler,
               const std::string& text);
    std::string fehlerText(FormalerPruefFehler fehler) const;

    RunDataStore::VorkommenMenge relevanteVorkommen(const IdentifierMenge& geaenderteFelder);
    void sammleFelderUnter(const RtInternalIdentifier& container, bool zeilenMarke,
                           RunDataStore::VorkommenMenge& relevant);
    TeilvalidierungsAusloeser ausloeserUndRelevanz(const RunDataStore::VorkommenMenge& relevant);
    RunDataStore::VorkommenKarte gruppenHuelle(GruppenArbeit arbeit) const;
    RunDataStore::VorkommenMenge
    vollstaendigeGruppen(const std::string& name,
                         std::map<RtInternalIdentifier, RunDataStore::VorkommenMenge> gruppen) const;
    RunDataStore::VorkommenMenge zeilenZusammenfassung(const std::string& name,
                                                       const RunDataStore::VorkommenMenge& gruppen) const;
    long zeilenAnzahl(const std::string& gruppe) const;
    void pruefeUsbIndex(const RunDataStore::VorkommenMenge& relevant);

    ValidationLogger logger;
    ValidierungsModus modus;
    DarstellungsInformation darstellung;
    IValidatorIntern* regeln;
    const IMetaDataValidierung* metaDaten;
    RunDataStore daten;
    LegalCharTester zeichenPruefer;
    bool formalMelden;
    int nichtStoppendeFehler = 0;
    int maxUsbGesehen = -1;
    // Whether the formal check traces every value; asked once per check.
    bool spurJeWert = false;
    const IDefdatenSteuernummer* defdatenSteuernummer;
};

// The validation command a rule module builds for each call of its validator.
class ValidationCommand : public CheckCommand {
public:
    using CheckCommand::CheckCommand;
    ~ValidationCommand() override;
};

} // namespace vindelrules_39_0
