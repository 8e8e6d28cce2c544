/*
 * Builds the module's metadata once and answers queries through the embedded runtime object. The
 * constructor hands over the four generated tables and then applies the remaining settings with
 * setters, so the object is complete before getInstanz returns it. Both ways of access lead to
 * this one object, so a change made through the non-const validation provider shows for all its
 * users.
 */
#include "tarq_50_2020/Meta_tarq_50_2020.h"

#include "tarq_50_2020/ErlaubteZeichen.h"
#include "tarq_50_2020/MetaTabellen_tarq_50_2020.h"

#include "vindelrules/sorting/StandardSorter.h"

#include <vector>

namespace tarq_50_2020 {

namespace {

// The module's additive mandatory-field entries: it registers none.
const std::vector<vindelrules_39_0::MetaLokalePflichtInfo>& additivePflichtfelder() {
    // Static, so the reference stays valid until process end, whether or not the receiver copies
    // the list.
    static const std::vector<vindelrules_39_0::MetaLokalePflichtInfo> eintraege;
    return eintraege;
}

} // namespace

Meta_tarq_50_2020::Meta_tarq_50_2020()
    : meta_(deskriptorDaten(), feldTabellen(), regelTabellen(), containerTabelle()) {
    meta_.setXMLWriter(nullptr);
    meta_.setXMLReader(nullptr);
    meta_.setAdditivPflichtfeld(additivePflichtfelder());
    meta_.getMetaDataValidierung().setErlaubteZeichen(erlaubteZeichen());
    // The sorter lives above the metadata, so the module installs it for "SortedData".
    meta_.setDatenSortierer(vindelrules_39_0::standardDatenSortierer());
}

Meta_tarq_50_2020& Meta_tarq_50_2020::getInstanz() {
    static Meta_tarq_50_2020 instanz;
    return instanz;
}

const std::set<std::string>& Meta_tarq_50_2020::getSchluessel() const {
    return meta_.getSchluessel();
}

const std::string& Meta_tarq_50_2020::getName() const {
    return meta_.getName();
}

const boost::any& Meta_tarq_50_2020::getWert(const std::string& schluessel) const {
    return meta_.getWert(schluessel);
}

boost::any Meta_tarq_50_2020::getWertParams(const std::string& schluessel,
                                            const vindelrules_39_0::MetaParameter& parameter) const {
    return meta_.getWertParams(schluessel, parameter);
}

const vindelrules_39_0::MetaFeldEintrag*
Meta_tarq_50_2020::getMetaFeldEintrag(const std::string& name) const {
    return meta_.getMetaFeldEintrag(name);
}

vindelrules_39_0::IMetaDataValidierung& Meta_tarq_50_2020::getMetaDataValidierung() {
    return meta_.getMetaDataValidierung();
}

// The validator casts this reference back to Meta_tarq_50_2020, so an object of another class here
// would end in std::bad_cast.
vindelrules_39_0::IMetaDatenartVZApp& getMeta_tarq_50_2020() {
    return Meta_tarq_50_2020::getInstanz();
}

} // namespace tarq_50_2020
