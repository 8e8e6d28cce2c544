#pragma once

#include "vindelrules/identifiers/DimensionMaske.h"
#include "vindelrules/identifiers/IIterationsDaten.h"
#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/interfaces/IApplikationsBed.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/run/DimensionTable.h"
#include "vindelrules/run/IndexFeldTabelle.h"
#include "vindelrules/run/RunDataStoreWerte.h"
#include "vindelrules/run/UsbNummerierung.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {

class DarstellungsInformation;
struct FeldFakten;
class IDaten;
class IMetaDataValidierung;
class ValidierungsModus;

// The memory of one validation run. The formal check fills it with the accepted
// values (by internal occurrence: unique field name, internal USB number,
// indices) and the refused occurrences; the controller and the rule operators ask
// it for values, evaluability, the rows, USBs and form instances that exist. It
// renumbers the USBs (see UsbNummerierung). Nothing is removed during a run.
// All pointers are borrowed from the run.
class RunDataStore : public IIterationsDaten {
public:
    // Display value (as delivered) and internal value (after the format's conversion).
    using WertPaar = RunDataStoreWerte::WertPaar;
    // Internal USB number to the first indices (form instances) registered.
    using UsbInstanzen = std::map<int, std::set<int>>;
    using VorkommenMenge = std::set<RtInternalIdentifier>;
    using VorkommenKarte = std::map<std::string, VorkommenMenge>;
    // The text an attribute ("->" kind) of a value gives, held by the field's
    // format (or an empty text that outlives the run); without one set the store
    // answers the empty text.
    using AttributNachschlag = const std::string& (*)(const std::string& uniqueName, const std::string& wert,
                                                      const std::string& attribut,
                                                      const IMetaDataValidierung& meta);

    RunDataStore(const IMetaDataValidierung* metaDaten, const ValidierungsModus* modus,
                 const DarstellungsInformation* darstellung);
    RunDataStore(const RunDataStore&) = delete;
    RunDataStore& operator=(const RunDataStore&) = delete;

    // Context of the run.
    void setDaten(const IDaten* daten) { daten_ = daten; }
    const IDaten* getDaten() const { return daten_; }
    void setApplikationsBedingungen(const ApplikationsBedingungen& bedingungen) {
        bedingungen_ = bedingungen;
    }
    // Null when absent.
    IApplikationsBed* findeApplikationsBedingung(const std::string& name) const;
    void setGeaenderteFelder(const IdentifierMenge& felder) { geaenderteFelder_ = felder; }
    const IdentifierMenge& getGeaenderteFelder() const { return geaenderteFelder_; }
    void setTeilpruefung() { teilpruefung_ = true; }
    bool istTeilpruefung() const { return teilpruefung_; }
    void setUsbIndexFehler(bool fehler) { usbIndexFehler_ = fehler; }
    bool hatUsbIndexFehler() const { return usbIndexFehler_; }
    void setAttributNachschlag(AttributNachschlag nachschlag) { attributNachschlag_ = nachschlag; }
    const IMetaDataValidierung* getMetaDaten() const { return metaDaten_; }
    const ValidierungsModus* getModus() const { return modus_; }
    const DarstellungsInformation* getDarstellung() const { return darstellung_; }

    // Filled by the formal check.
    // Keeps the first delivered identifier per unknown name.
    void merkeUnbekanntesFeld(const IIdentifier& geliefert);
    const std::map<std::string, RtExternalIdentifier>& getUnbekannteFelder() const {
        return unbekannteFelder_;
    }
    void merkeFormalFalsch(const IIdentifier& geliefert);
    // Inserts a pointer to each refused delivered identifier (owned by the store).
    void getFormalFalsche(IdentifierMenge& aus) const;
    const std::set<RtExternalIdentifier>& getFormalFalscheMenge() const { return formalFalsche_; }
    // Once after the formal check's loop: every refused delivered identifier is
    // marked wrong under its internal occurrence.
    void uebernehmeFormalFalsche();
    // The occurrence and its enclosing groups are not evaluable.
    void markiereFalsch(const RtInternalIdentifier& vorkommen);
    // An occurrence present without a value.
    void markiereOhneWert(const RtInternalIdentifier& vorkommen);
    // The first pair stored for an occurrence stays.
    void speichereWert(const RtInternalIdentifier& vorkommen, const std::string& anzeigeWert,
                       const std::string& internerWert);
    // Room for this many more values, so that storing them does not rehash.
    void reserviereWerte(std::size_t anzahl) { werte_.reserviere(anzahl); }
    // A value in two steps, for the formal check, which learns the internal USB numbers and the
    // key order only after its loop: legeWertAn builds the entry where the store keeps it (the
    // parts are moved there) and answers its number, without the value counting as stored;
    // speichereAngelegtenWert later gives the occurrence its internal USB number and stores the
    // value as speichereWert does (reading the metadata's facts of the field when fakten is not
    // null instead of asking by name), the first pair stored for an occurrence staying. A value laid down and
    // never stored is never seen.
    using WertNummer = std::uint32_t;
    WertNummer legeWertAn(RtInternalIdentifier&& vorkommen, std::string&& anzeigeWert,
                          std::string&& internerWert) {
        return werte_.legeAn(std::move(vorkommen), std::move(anzeigeWert), std::move(internerWert));
    }
    // The same with the occurrence built in the store's entry.
    WertNummer legeWertAn(const std::string& name, IndexFolge indizes, int usb, std::string&& anzeigeWert,
                          std::string&& internerWert) {
        return werte_.legeAn(name, std::move(indizes), usb, std::move(anzeigeWert), std::move(internerWert));
    }
    // The occurrence as it was laid down (until it is stored: with its delivered USB).
    const RtInternalIdentifier& angelegtesVorkommen(WertNummer nummer) const {
        return werte_.angelegtesVorkommen(nummer);
    }
    const std::string& angelegterInternerWert(WertNummer nummer) const {
        return werte_.angelegtesPaar(nummer).second;
    }
    void speichereAngelegtenWert(WertNummer nummer, const FeldFakten* fakten);
    // At the end of the formal check: group rows that hold data without their
    // index field get its standard value (in a partial check: marked without value).
    void ergaenzeIndexFelder();

    // USB renumbering.
    // The occurrence for findings: path name, resolved indices, delivered USB.
    RtExternalIdentifier externerIdentifier(const RtInternalIdentifier& vorkommen) const;
    int interneNummer(const RtInternalIdentifier& vorkommen) {
        return usbNummerierung_.interneNummer(vorkommen);
    }
    int externeNummer(const RtInternalIdentifier& vorkommen) const {
        return usbNummerierung_.externeNummer(vorkommen);
    }
    void merkeUsbIndexWert(const RtInternalIdentifier& vorkommen, const std::string& wert) {
        usbNummerierung_.merkeUsbIndexWert(vorkommen, wert);
    }
    std::string nummernText(int intern) const { return usbNummerierung_.nummernText(intern); }
    bool fehltUsbIndexWert() const { return usbNummerierung_.fehltUsbIndexWert(); }
    void ersetzeDurchInterneNummern(const VorkommenMenge& ein, VorkommenMenge& aus) {
        usbNummerierung_.ersetzeDurchInterneNummern(ein, aus);
    }
    const std::map<int, int>& getExterneNummern() const { return usbNummerierung_.getExterneNummern(); }
    UsbNummerierung& getUsbNummerierung() { return usbNummerierung_; }
    const UsbNummerierung& getUsbNummerierung() const { return usbNummerierung_; }

    // Partial check.
    void setRelevanteFelder(VorkommenMenge felder) { relevanteFelder_ = std::move(felder); }
    const VorkommenMenge& getRelevanteFelder() const { return relevanteFelder_; }
    void setGruppenHuelle(VorkommenKarte huelle) { gruppenHuelle_ = std::move(huelle); }
    const VorkommenKarte& getGruppenHuelle() const { return gruppenHuelle_; }
    const VorkommenKarte& getRelevanzKarte() const { return relevanzKarte_; }
    void merkeRelevant(const RtInternalIdentifier& vorkommen);
    // Marks the groups enclosing the occurrence as relevant, level by level.
    void merkeRelevantMitGruppen(const RtInternalIdentifier& vorkommen, bool nurErsterIndex);
    void merkeZeilenMarke(const std::string& name) { zeilenMarken_[name] = true; }
    // True with an empty mask (no partial check); otherwise the name's mark.
    bool getZeilenMarke(const std::string& name, const DimensionMaske& teilpruefungsMaske) const;

    // Evaluability.
    bool istFalschMarkiert(const RtInternalIdentifier& vorkommen, bool mitGruppen) const;
    bool istAuswertbar(const RtInternalIdentifier& vorkommen, bool streng) const;
    bool istAuswertbarSemantisch(const RtInternalIdentifier& vorkommen, bool streng) const override;

    // Values.
    // The internal value (through the attribute look-up when the occurrence has
    // an attribut); the empty text when none.
    const std::string& getWert(const RtInternalIdentifier& vorkommen) const;
    // The display value; the empty text when none.
    const std::string& getAnzeigeWert(const RtInternalIdentifier& vorkommen) const;
    bool hatWert(const RtInternalIdentifier& vorkommen) const;
    // hatWert and getWert in one lookup: null when the occurrence has no value, otherwise the text
    // getWert answers (which may be empty, as through an attribute).
    const std::string* belegterWert(const RtInternalIdentifier& vorkommen) const;
    // The positional occurrence of a semantic one (-5 where the value names no row).
    RtInternalIdentifier loeseSemantischAuf(const RtInternalIdentifier& vorkommen) const;
    // The row of the group named by the index value; ReservierterIndex::UNBESTIMMT when none.
    int semantischerIndex(const std::string& gruppenPfad, const std::vector<int>& praefix,
                          const std::string& wert) const;
    // The occurrence of the index field of the group a semantic occurrence names.
    RtInternalIdentifier gruppenIndexFeld(const RtInternalIdentifier& vorkommen) const;
    std::vector<std::string> semantischeWerte(const std::vector<std::string>& gruppenPfade,
                                              const std::vector<long>& zustandsIndizes) const override;

    // Extent of the data.
    int getMaxZeile() const override { return maxZeile_; }
    int getMaxWert(int dimension) const override;
    // 1 for a position beyond those seen.
    int getMaxIndex(int position) const;
    int getMaxUsb() const { return maxUsb_; }
    int getAnzahlUsb() const;
    const std::map<std::string, UsbInstanzen>& getContainerRegister() const { return containerRegister_; }
    // Null when the top container has no occurrence.
    const UsbInstanzen* findeContainer(const std::string& topContainer) const;
    bool hatContainer(const std::string& topContainer) const;
    int getAnzahlInstanzen(const std::string& topContainer, int usb) const;
    // 0 when none of them is registered.
    int getMaxUsbVon(const std::vector<std::string>& topContainer) const;
    IDimensionTable& getDimensionTable() override { return dimensionen_; }
    const std::set<RtInternalIdentifier>* relevanteVorkommen(const std::string& name) const override;
    const IndexFeldTabelle& getIndexFeldTabelle() const { return semantikRegister_; }

private:
    // externerIdentifier of an occurrence without a semantic index.
    RtExternalIdentifier externerIdentifierAufgeloest(const RtInternalIdentifier& aufgeloest) const;
    const WertPaar* findeWert(const RtInternalIdentifier& vorkommen) const;
    // eindeutig: the occurrence names a field by its unique name; mitUsb: its name has a USB.
    void bucheEin(const RtInternalIdentifier& vorkommen, bool eindeutig, bool mitUsb,
                  const std::string& topContainer);
    // What storing a value notes besides the value itself; fakten: the metadata's facts of the
    // field, null to ask the metadata by name.
    void bucheWert(const RtInternalIdentifier& vorkommen, const std::string& internerWert,
                   const FeldFakten* fakten);
    // The internal value of the pair, or its attribut's text.
    const std::string& wertAus(const WertPaar& paar, const RtInternalIdentifier& vorkommen) const;
    void merkeIndexFeldOhneWert(const RtInternalIdentifier& vorkommen);
    std::string topContainerVon(const std::string& name) const;

    std::map<std::string, bool> zeilenMarken_;
    std::string leererWert_;
    RunDataStoreWerte werte_;
    std::set<RtInternalIdentifier> falschMarkiert_;
    std::set<RtExternalIdentifier> formalFalsche_;
    std::map<std::string, RtExternalIdentifier> unbekannteFelder_;
    int maxZeile_ = 0;
    std::map<std::string, UsbInstanzen> containerRegister_;
    // The form instances of the top container and USB booked last (null before the first): the
    // values come in key order, so that consecutive ones mostly share them.
    std::set<int>* letzteInstanzen_ = nullptr;
    std::string letzterContainer_;
    int letzteUsb_ = 0;
    // The first index added to those instances last, when one was.
    bool mitLetzterInstanz_ = false;
    int letzteInstanz_ = 0;
    const IDaten* daten_ = nullptr;
    ApplikationsBedingungen bedingungen_;
    IdentifierMenge geaenderteFelder_;
    const IMetaDataValidierung* metaDaten_;
    const ValidierungsModus* modus_;
    const DarstellungsInformation* darstellung_;
    VorkommenMenge relevanteFelder_;
    UsbNummerierung usbNummerierung_;
    int maxUsb_ = 0;
    bool hatUsbFelder_ = false;
    IndexFeldTabelle semantikRegister_;
    bool teilpruefung_ = false;
    bool usbIndexFehler_ = false;
    VorkommenKarte relevanzKarte_;
    VorkommenKarte gruppenHuelle_;
    std::set<RtInternalIdentifier> falschGruppen_;
    std::vector<int> maxIndex_;
    DimensionTable dimensionen_;
    AttributNachschlag attributNachschlag_ = nullptr;
};

// The path P before its (i + 1)-th "/" counted from the second character on; the
// whole of P when it has fewer. For /A/B/C: 0 gives /A, 1 gives /A/B.
std::string pfadSchnitt(const std::string& pfad, int i);

} // namespace vindelrules_39_0
