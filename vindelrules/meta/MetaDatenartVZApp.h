#pragma once

#include "vindelrules/identifiers/MetaLokalePflichtInfo.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/SortInfo.h"
#include "vindelrules/meta/IXMLReader.h"
#include "vindelrules/meta/IXMLWriter.h"
#include "vindelrules/meta/MetaContainer.h"
#include "vindelrules/meta/MetaEntity.h"
#include "vindelrules/meta/MetaFeld.h"
#include "vindelrules/meta/MetaRegel.h"
#include "vindelrules/meta/MetaSchluessel.h"
#include "vindelrules/meta/MetaTabellen.h"
#include "vindelrules/meta/NamenIndex.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {

class IDaten;
class IErgebnis;
class IIdentifier;
class ILogger;
class IZuordnungsRegelwerk;
class MetaDataValidierungIntern;

// Value assignments of one field value (target text to text).
using WertZuordnungen = std::map<std::string, std::string>;

// The metadata of one data kind and tax year, built once from a rule module's
// generated tables and read-only afterwards (the setters are called right after
// construction). It owns its containers, fields, rules and the metadata
// provider of a run, and answers the module's keys.
//
// Value types: "Datenart", "LangName", "VZ" (decimal text, unset for 0),
// "AppVersion" (unset when empty), "Anwendung", "Version", "BranchUrsprung",
// "VRVersion", "VRServletname", "VRHostname" and the vXML/Anhaenge texts
// std::string; "VZFuerDatumsErgaenzung" boost::posix_time::ptime (midnight of
// 1 January of the descriptor's year); "Dezimaltrenner" char; the flags bool;
// "ContainerListe" std::vector<const IMetaContainer*> (the forms);
// "ApplikationsBedingungen" std::set<std::string>; "SortInfo" SortInfo;
// "MaxAnzahlUSB" long (unset for -1); "XMLReader" IXMLReader*, "XMLWriter"
// IXMLWriter*; "AdditivPflichtfeld" std::vector<MetaLokalePflichtInfo>.
// getWertParams: "MetaFeld", "MetaFeldEindeutig" const IMetaFeld*, "MetaContainer"
// const IMetaContainer*, "MetaRegel" const IMetaRegel* (null when not found);
// "PflichtFelder" IdentifierMenge of new RtExternalIdentifier objects that the
// caller owns (empty value when nothing can be said; a failure is also logged);
// "SortedData" IDaten* (through the DatenSortierer); "EinfuelldatenAusVorjahr",
// "DatenuebernahmeInnerhalbVonVZ" UebernahmeAntwort (Datenuebernahme);
// "ZuordnungEinfuelldaten", "ZuordnungBenoetigteZielFelder" only for a source
// data kind with a mapping rule provider, else runtime_error.
class MetaDatenartVZApp : public IMetaDatenartVZApp, public MetaDatenartVZAppSchluessel {
public:
    // Sorts a data set for "SortedData"; the sorter lives above the metadata,
    // so the rule module hands it in. The logger may be null.
    using DatenSortierer = std::function<IDaten*(const IMetaDataValidierung& meta, IDaten* daten,
                                                 IErgebnis* ergebnis, ILogger* logger)>;

    // feldTabellen and regelTabellen are null-terminated lists of tables (each
    // ending with a record whose pfad is null); any of the three may be null.
    // The tables must be consistent (every parent path a container, every form
    // name a form); exceptions of the steps (formats, the calendar) pass on.
    MetaDatenartVZApp(const MetaDatenartVZAppDaten& deskriptor, const MetaFeldDaten* const* feldTabellen,
                      const MetaRegelDaten* const* regelTabellen, const MetaContainerDaten* containerTabelle);
    ~MetaDatenartVZApp() override;
    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

    void setAdditivPflichtfeld(std::vector<MetaLokalePflichtInfo> infos);
    // Takes ownership; null is allowed.
    void setXMLReader(IXMLReader* reader);
    void setXMLWriter(IXMLWriter* writer);
    void setDatenSortierer(DatenSortierer sortierer);
    // The mapping rule provider of a source data kind (borrowed; it must
    // outlive this object) and the target data kind's metadata ("ZielDatenart",
    // borrowed), which the fill-in keys read. Either may be null; the
    // source-data-kind keys pass their check only for a source data kind with
    // a provider.
    void setZuordnungsRegelwerk(const IZuordnungsRegelwerk* regelwerk);
    void setZielDatenart(const IMetaDatenartVZApp* ziel);
    // Where failures that an answer cannot carry are logged (borrowed; without
    // one they go to the standard error stream as "ERROR::" lines).
    void setLogger(ILogger* logger);

    const std::string& getName() const override { return name_; }
    const std::set<std::string>& getSchluessel() const override { return schluesselMenge_; }
    // The keys that need a parameter throw runtime_error naming the key's
    // constant; "ZuordnungReferenzierteQuellfelder" passes the source check first.
    const boost::any& getWert(const std::string& schluessel) const override;
    boost::any getWertParams(const std::string& schluessel, const MetaParameter& parameter) const override;
    bool istZusammengesetzt() const override { return false; }
    // The record of the field getFeldZuName finds; null for a name that names no field.
    const MetaFeldEintrag* getMetaFeldEintrag(const std::string& name) const override;

    IMetaDataValidierung& getMetaDataValidierung();
    const IMetaDataValidierung& getMetaDataValidierung() const;

    // Typed lookups; null when there is none.
    const MetaFeld* getFeldZuNummer(int interneNr) const;
    // Every field, in no particular order.
    std::vector<const MetaFeld*> getAlleFelder() const;
    const MetaFeld* getFeldZuPfad(const std::string& pfad) const;
    const MetaFeld* getFeldZuUniqueName(const std::string& uniqueName) const;
    // A name beginning with "/" as path, any other as unique name.
    const MetaFeld* getFeldZuName(const std::string& name) const;
    const MetaContainer* getContainer(const std::string& pfad) const;
    const MetaRegel* getRegel(const std::string& pfadOderName) const;
    // Not owned by the caller.
    const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const;

    // The "Name" of the form container of the identifier's field (looked up
    // by unique name, then by path); empty when there is no such field.
    std::string getVordruckName(const IIdentifier& identifier) const;
    std::string getVordruckName(const std::string& feldname) const;
    // The assignments stored under pfad + ";" + wert; an empty map when none.
    const WertZuordnungen& getWertZuordnungen(const std::string& pfad, const std::string& wert) const;

    const std::vector<const MetaContainer*>& getVordrucke() const { return vordrucke_; }
    const std::vector<const MetaFeld*>& getPflichtfelder() const { return pflichtfelder_; }
    // The fields of the form with a form-mandatory list; empty for other names.
    const std::vector<const MetaFeld*>& getVordruckPflichtfelder(const std::string& vordruck) const;
    bool istQuelldatenart() const { return quelldatenart_; }

private:
    void baueContainer(const MetaContainerDaten* tabelle);
    void baueFelder(const MetaFeldDaten* const* tabellen, bool feldnamenEindeutig);
    const IFormatDefinition* formatVon(const MetaFeldDaten& daten);
    void baueRegeln(const MetaRegelDaten* const* tabellen);
    void setzeEigenschaften(const MetaDatenartVZAppDaten& deskriptor);
    void pruefeQuelle(const std::string& schluessel) const;
    boost::any pflichtFelder(const MetaParameter& parameter) const;
    boost::any sortiereDaten(const MetaParameter& parameter) const;
    MetaContainer* vordruckVon(const std::string& pfad) const;
    void meldeFehler(const std::string& text) const;

    std::string name_;
    MetaEntity eigenschaften_;
    // The mapping rule provider of a source data kind; the 2020 VAT module has
    // none, so there the source-data-kind keys always fail their check.
    const IZuordnungsRegelwerk* regelwerk_ = nullptr;
    // One format per format type and record of the field tables, shared by the fields that name
    // it: a format is immutable once built.
    std::map<std::pair<std::int32_t, const FormatDefinitionDaten*>, std::unique_ptr<IFormatDefinition>>
        formatZuDaten_;
    std::unordered_map<std::string, const IFormatDefinition*> formate_;
    std::unordered_map<std::string, std::unique_ptr<MetaContainer>> containerZuPfad_;
    std::vector<const MetaContainer*> vordrucke_;
    std::map<std::string, MetaContainer*> vordruckZuName_;
    std::map<std::string, std::vector<const MetaFeld*>> felderZuVordruck_;
    std::set<std::string> applikationsBedingungen_;
    bool hatIndexFelder_ = false;
    std::vector<std::string> usbIndexFeldNamen_;
    // getFeldZuName's records by every name it answers for (each field's path and unique name,
    // viewed in the field's own texts). The reader and the steps ask it for every value: a compact
    // table whose probes for a short unique name compare integers only.
    NamenIndex<MetaFeldEintrag> eintragZuName_;
    std::map<int, const MetaFeld*> felderZuNummer_;
    std::unordered_map<std::string, std::unique_ptr<MetaFeld>> felderZuPfad_;
    std::unordered_map<std::string, const MetaFeld*> felderZuUniqueName_;
    std::map<std::string, std::unique_ptr<MetaRegel>> regelnZuPfad_;
    std::map<std::string, const MetaRegel*> regelnZuName_;
    std::map<std::string, std::string> pfadZuUniqueName_;
    std::map<std::string, std::vector<const MetaFeld*>> vordruckPflichtfelder_;
    std::vector<const MetaFeld*> pflichtfelder_;
    bool quelldatenart_ = false;
    bool zweiteDatenartKennung_ = false;
    std::map<std::string, WertZuordnungen> wertZuordnungen_;
    boost::posix_time::ptime vzFuerDatumsErgaenzung_;
    std::unordered_map<std::string, int> maxUSB_;
    std::unordered_map<std::string, int> maxZeile_;
    std::set<std::string> schluesselMenge_;
    SortInfo sortInfo_;
    std::unique_ptr<IXMLReader> xmlReader_;
    std::unique_ptr<IXMLWriter> xmlWriter_;
    DatenSortierer sortierer_;
    ILogger* logger_ = nullptr;
    // Last, so that it goes first: it points into the members above.
    std::unique_ptr<MetaDataValidierungIntern> provider_;
};

} // namespace vindelrules_39_0
