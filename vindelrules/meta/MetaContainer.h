#pragma once

#include "vindelrules/interfaces/IMetaContainer.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/IMetaRegel.h"
#include "vindelrules/meta/MetaEntity.h"
#include "vindelrules/meta/MetaSchluessel.h"
#include "vindelrules/meta/MetaTabellen.h"

#include <string>
#include <vector>

namespace vindelrules_39_0 {

class MetaFeld;
class MetaRegel;

// The metadata of one container (a form or a group inside it), built by the
// module metadata from one container record and owned by it. It points to its
// sub-containers, fields and rules without owning them.
//
// Value types: "Name", "PfadName" std::string; "MaxIndex", "MaxUSB" long (empty
// for 0 and -1); "MaxIndices" std::vector<long>; "USBIndexFeld" const IMetaFeld*;
// "IndexFields" const std::vector<const IMetaFeld*>* (this container's own list,
// filled as fields are added); "ContainerListe" std::vector<const IMetaContainer*>,
// "FelderListe" std::vector<const IMetaFeld*>, "RegelListe"
// std::vector<const IMetaRegel*> once veroeffentlicheListen has run.
class MetaContainer : public IMetaContainer, public MetaContainerSchluessel {
public:
    explicit MetaContainer(const MetaContainerDaten& daten);
    MetaContainer(const MetaContainer&) = delete;
    MetaContainer& operator=(const MetaContainer&) = delete;

    const std::set<std::string>& getSchluessel() const override { return eigenschaften_.getSchluessel(); }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& schluessel) const override {
        return eigenschaften_.getWert(schluessel);
    }

    // Also an index field when its "Name", else its "PfadName", is one of the
    // container's index-field names.
    void addFeld(const MetaFeld* feld);
    void addContainer(const MetaContainer* container);
    void addRegel(const MetaRegel* regel);
    // "MaxIndices": the parent's followed by maxIndex (0 included); maxIndex alone
    // without a parent.
    void setzeMaxIndices(const MetaContainer* eltern, long maxIndex);
    void setWert(const std::string& schluessel, const boost::any& wert) {
        eigenschaften_.setWert(schluessel, wert);
    }
    void setUSBIndexFeldPfad(std::string pfad) { usbIndexFeldPfad_ = std::move(pfad); }
    std::string getUSBIndexFeldPfad() const { return usbIndexFeldPfad_; }
    // Stores the sub-container, field and rule lists as properties; called once
    // the tree is complete.
    void veroeffentlicheListen();

    const std::string& getPfadName() const { return pfad_; }
    const std::vector<const MetaContainer*>& getUnterContainer() const { return container_; }
    const std::vector<const MetaFeld*>& getFelder() const { return felder_; }
    const std::vector<const MetaRegel*>& getRegeln() const { return regeln_; }
    const std::vector<const IMetaFeld*>& getIndexFelder() const { return indexFelder_; }
    const std::vector<std::string>& getIndexFeldNamen() const { return indexFeldNamen_; }
    const std::vector<long>& getMaxIndices() const { return maxIndices_; }

private:
    MetaEntity eigenschaften_;
    std::vector<const MetaContainer*> container_;
    std::vector<const MetaFeld*> felder_;
    std::vector<const MetaRegel*> regeln_;
    std::vector<const IMetaFeld*> indexFelder_;
    std::vector<std::string> indexFeldNamen_;
    std::string usbIndexFeldPfad_;
    std::string name_;
    std::string pfad_;
    std::vector<long> maxIndices_;
};

} // namespace vindelrules_39_0
