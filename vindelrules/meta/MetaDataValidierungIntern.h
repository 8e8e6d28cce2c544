#pragma once

#include "vindelrules/interfaces/FeldFakten.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/meta/NamenIndex.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace vindelrules_39_0 {

class IMetaContainer;
class MetaDatenartVZApp;

// The metadata provider of a run over one module metadata, which creates it at
// the end of its construction and owns it. It copies a few values and points to
// the module's tables (never copying or freeing them); everything else is one
// or two keyed lookups of the module. For the questions asked for every delivered
// value it builds, at construction, one record of facts per field name (path and
// unique name) from those same lookups. Read-only and shared by every run once
// setErlaubteZeichen has been called.
class MetaDataValidierungIntern : public IMetaDataValidierung {
public:
    MetaDataValidierungIntern(const MetaDatenartVZApp& modul, char dezimaltrenner,
                              const std::vector<std::string>* usbIndexFeldNamen, int vz,
                              const boost::posix_time::ptime* vzFuerDatumsErgaenzung, bool quelldatenart,
                              const std::unordered_map<std::string, int>* maxUSB,
                              const std::unordered_map<std::string, int>* maxZeile);

    void setErlaubteZeichen(const ErlaubteZeichenMenge& zeichen) override;
    const ErlaubteZeichenMenge& getErlaubteZeichen() const override { return erlaubteZeichen_; }
    const ErlaubteAsciiZeichen* getErlaubteAsciiZeichen() const override { return &erlaubteAscii_; }
    const std::vector<std::string>& getUSBIndexFeldNamen() const override { return *usbIndexFeldNamen_; }
    const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const override {
        return *vzFuerDatumsErgaenzung_;
    }
    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool istVZbasiert() const override;
    const std::string& getVZ() const override;
    // The module leaves an empty "AppVersion" unset: then boost::bad_any_cast.
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimaltrenner() const override { return dezimaltrenner_; }
    int getVZJahr() const override;
    const std::string& getPfadName(const std::string& name) const override;
    std::string getUniqueName(const std::string& name) const override;
    bool istFeld(const std::string& name) const override;
    bool istContainer(const std::string& pfad) const override;
    const std::vector<long>& getMaxIndices(const IMetaEntity& feld) const override;
    const std::vector<long>& getFeldMaxIndices(const std::string& uniqueName) const override;
    const std::vector<long>& getContainerMaxIndices(const std::string& pfad) const override;
    int getInterneNummer(const std::string& uniqueName) const override;
    bool istQuelldatenart() const override { return quelldatenart_; }
    bool istFeldEindeutig(const std::string& uniqueName) const override;
    bool sindFeldnamenEindeutig() const override;
    const std::vector<const IMetaFeld*>* getIndexFelder(const std::string& pfad) const override;
    bool istIndexFeld(const std::string& uniqueName) const override;
    bool hatIndexFelder() const override;
    const RtInternalIdentifierZeigerMenge&
    getReferenzierteFeldIdentifier(const std::string& regel) const override;
    // The name must name a field (invalid_argument otherwise).
    bool istExplizitPflicht(const std::string& name) const override;
    const IMetaFeld* getFeld(const std::string& name) const override;
    std::set<std::string> getEntitaetsNamen(const std::string& pfad) const override;
    std::set<std::string> getContainerNamen(const std::string& pfad) const override;
    std::set<std::string> getFeldNamen(const std::string& pfad) const override;
    int getMaxUSB(const std::string& name) const override;
    const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override;
    int getMaxZeile(const std::string& uniqueName) const override;
    const SortInfo& getSortInfo() const override;
    // Null for a name that names no field, and for a name whose lookups the record cannot
    // hold (a unique name whose USB maximum differs from its own field's: none in a module
    // whose unique names are unique).
    const FeldFakten* getFeldFakten(const std::string& name) const override;

private:
    void baueFeldFakten();

    const IMetaFeld* feldZuName(const std::string& name) const;
    const IMetaFeld* feldZuUniqueName(const std::string& uniqueName) const;
    const IMetaContainer* containerZuPfad(const std::string& pfad) const;
    const IMetaFeld& feldStrikt(const std::string& uniqueName) const;
    const IMetaContainer& containerStrikt(const std::string& pfad) const;
    const std::string& modulText(const std::string& schluessel) const;

    const MetaDatenartVZApp* modul_;
    char dezimaltrenner_;
    ErlaubteZeichenMenge erlaubteZeichen_;
    ErlaubteAsciiZeichen erlaubteAscii_;
    const std::vector<std::string>* usbIndexFeldNamen_;
    int vz_;
    const boost::posix_time::ptime* vzFuerDatumsErgaenzung_;
    bool quelldatenart_;
    const std::unordered_map<std::string, int>* maxUSB_;
    const std::unordered_map<std::string, int>* maxZeile_;
    RtInternalIdentifierZeigerMenge keineIdentifier_;
    // The module flags of the keys "IndexFields" and "Feldnamen_Eindeutig", fixed once the
    // module is built.
    bool hatIndexFelder_;
    bool feldnamenEindeutig_;
    // The records, one per name that has one (never reallocated once built), and the index that
    // the formal check asks once for every delivered value, with its path, by the field's own
    // texts.
    std::vector<FeldFakten> fakten_;
    NamenIndex<FeldFakten> faktenZuName_;
};

} // namespace vindelrules_39_0
