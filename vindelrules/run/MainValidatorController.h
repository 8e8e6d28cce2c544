#pragma once

#include "vindelrules/run/RuntimeController.h"

#include <exception>
#include <string>
#include <string_view>

namespace vindelrules_39_0 {

class CheckCommand;
class RtExternalIdentifier;

// The controller a validation run builds and hands to every rule body: the
// rule API of RuntimeController plus the rule that is running and how its
// findings are reported. A rule body names its rule (setzeRegel), reports
// every state where its condition holds (meldeFehler) and turns a runtime
// error into one evaluation finding (meldeAuswertungsfehler). Reporting
// resolves the placeholders of the message, builds the finding's occurrence
// (with the delivered USB number) and its referenced fields, and hands the
// finding to the result sink as an error (rule kind 0) or a hint (any other
// kind). All pointers are borrowed from the run.
class MainValidatorController : public RuntimeController {
public:
    MainValidatorController(IErgebnis* ergebnis, RunDataStore* daten, ValidationLogger* logger,
                            const ValidierungsModus* modus, const IMetaDataValidierung* metaDaten,
                            CheckCommand* command);
    ~MainValidatorController() override;

    // Logs "Regel <path> wird nicht ausgewertet. " + grund (with tracing on).
    void regelNichtAusgewertet(const std::string& grund) override;

    // regelPfad: container path + "/" + rule id; regelArt 0 Fehler, otherwise Hinweis. Called once per
    // rule run: the path is copied into the text kept for the run, whose buffer is reused.
    void setzeRegel(std::string_view regelPfad, int regelArt, bool ohneUsbIndex);
    // The same without the copy: the controller refers to the caller's text, which must stay
    // alive and unchanged until the next setzeRegel (a rule table's text kept for the process).
    void setzeRegelMitFestemPfad(const std::string& regelPfad, int regelArt, bool ohneUsbIndex);
    // fuegeFehlerEin with category 1.
    void meldeFehler(const std::string& feld, const IterationState& zustand, const std::string& regelNummer,
                     const std::string& meldung);
    // The same with the anchor field's occurrence at the state built before (erzeugeInternalIdentifier of
    // feld and zustand), for a rule that reports at one state again and again.
    void meldeFehler(const std::string& feld, const RtInternalIdentifier& anker,
                     const IterationState& zustand, const std::string& regelNummer,
                     const std::string& meldung);
    // Reports "Es trat ein Fehler beim Auswerten der Datenprüfung auf: " + what, category 1, with the
    // rule's kind. Never throws a runtime_error itself: it runs inside the handler of a rule body,
    // and a failure there would end the whole run. The error text is taken literally ("$" in it is
    // no placeholder).
    void meldeAuswertungsfehler(const std::string& feld, const IterationState& zustand,
                                const std::string& regelNummer, const std::exception& fehler);
    // Reports one finding on the anchor field's occurrence at the state.
    void fuegeFehlerEin(const std::string& feld, const IterationState& zustand,
                        const std::string& regelNummer, int kategorie, const std::string& meldung);
    // The message with every "$token$" resolved against the state. A placeholder that points
    // outside the state or names an index that cannot be determined gives "?"; a token that is
    // no placeholder and no field reference throws runtime_error.
    std::string ersetzePlatzhalter(const IterationState& zustand, const std::string& meldung) const;
    // 0 when the named application condition holds, 2 when not; ValidatorException when it is
    // missing or fails.
    BedingungsErgebnis pruefeApplikationsbedingung(const std::string& name,
                                                   const RtInternalIdentifier& vorkommen);
    // Reports a formal error of the field's occurrence at the state (text of the formal error
    // number) and marks the occurrence as not evaluable for the later rules.
    void meldeFormalfehler(const std::string& feld, const IterationState& zustand,
                           const std::string& schluessel, int nummer, int kategorie);
    // Trace "Regel '" + text + "' wird geprueft.".
    void protokolliereRegelpruefung(const std::string& text);

    const std::string& getRegelPfad() const { return *regelPfad; }
    int getRegelArt() const { return regelArt; }

private:
    std::string loeseAuf(const IterationState& zustand, const std::string& token) const;
    std::string indexPlatzhalter(const IterationState& zustand, const std::string& token,
                                 const std::string& feldname) const;
    std::string referenzPlatzhalter(const IterationState& zustand, const std::string& token,
                                    const std::string& referenz) const;
    // anker: the anchor's occurrence when the caller has built it, else null.
    // The anchor's occurrence as the result names it; with references the field must be one of
    // the rule set's.
    RtExternalIdentifier ankerIdentifier(const std::string& feld, const RtInternalIdentifier& anker,
                                         bool mitReferenzen) const;
    void melde(const std::string& feld, const RtInternalIdentifier* anker, const IterationState& zustand,
               const std::string& regelNummer, int kategorie, const std::string& text, bool mitReferenzen,
               bool& gemeldet);

    // The path of the running rule: pfadKopie, or the caller's text of setzeRegelMitFestemPfad.
    std::string pfadKopie;
    const std::string* regelPfad = &pfadKopie;
    bool ohneUsbIndex = false;
    int regelArt = 0;
    CheckCommand* command;
};

} // namespace vindelrules_39_0
