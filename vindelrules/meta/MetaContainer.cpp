/*
 * Fills a container's property table in stages: the constructor stores the record's own values,
 * setzeMaxIndices and the add methods follow while the tree grows, and veroeffentlicheListen
 * stores copies of the finished lists, so later additions would be absent from them. A parent
 * needs its maximum indices before its children, since each child copies the parent's list.
 */
#include "vindelrules/meta/MetaContainer.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/meta/MetaFeld.h"
#include "vindelrules/meta/MetaRegel.h"

#include <algorithm>

namespace vindelrules_39_0 {

MetaContainer::MetaContainer(const MetaContainerDaten& daten)
    : eigenschaften_(MetaSchluesselMenge::von<DEFINIERTE_SCHLUESSEL>()),
      pfad_(daten.pfad != nullptr ? daten.pfad : "") {
    name_ = lastPathSegment(pfad_);
    eigenschaften_.setWert(KEY_Name, name_);
    eigenschaften_.setWert(KEY_PfadName, pfad_);
    if (daten.maxIndex != 0)
        eigenschaften_.setWert(KEY_MaxIndex, static_cast<long>(daten.maxIndex));
    if (daten.maxUSB != -1)
        eigenschaften_.setWert(KEY_MaxUSB, static_cast<long>(daten.maxUSB));
    // A typed null pointer, so that an any_cast to const IMetaFeld* succeeds and yields null
    // instead of failing on an empty value.
    eigenschaften_.setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
    // The address of the member, not a copy, so index fields added later are visible under this
    // key.
    eigenschaften_.setWert(KEY_IndexFields, static_cast<const std::vector<const IMetaFeld*>*>(&indexFelder_));
    // Has to happen before the first addFeld, which compares against these names.
    if (daten.indexFelder != nullptr && *daten.indexFelder != '\0')
        splitByChar(daten.indexFelder, ',', indexFeldNamen_);
}

void MetaContainer::addFeld(const MetaFeld* feld) {
    felder_.push_back(feld);
    const auto istIndexFeldName = [this](const std::string& name) {
        return std::find(indexFeldNamen_.begin(), indexFeldNamen_.end(), name) != indexFeldNamen_.end();
    };
    if (istIndexFeldName(feld->getName()) || istIndexFeldName(feld->getPfadName()))
        indexFelder_.push_back(feld);
}

void MetaContainer::addContainer(const MetaContainer* container) {
    container_.push_back(container);
}

void MetaContainer::addRegel(const MetaRegel* regel) {
    regeln_.push_back(regel);
}

void MetaContainer::setzeMaxIndices(const MetaContainer* eltern, long maxIndex) {
    // A parent with 1, 5 and a maxIndex of 0 give 1, 5, 0.
    maxIndices_ = eltern != nullptr ? eltern->getMaxIndices() : std::vector<long>();
    maxIndices_.push_back(maxIndex);
    eigenschaften_.setWert(KEY_MaxIndices, maxIndices_);
}

void MetaContainer::veroeffentlicheListen() {
    eigenschaften_.setWert(KEY_ContainerListe,
                           std::vector<const IMetaContainer*>(container_.begin(), container_.end()));
    eigenschaften_.setWert(KEY_FelderListe, std::vector<const IMetaFeld*>(felder_.begin(), felder_.end()));
    eigenschaften_.setWert(KEY_RegelListe, std::vector<const IMetaRegel*>(regeln_.begin(), regeln_.end()));
}

} // namespace vindelrules_39_0
