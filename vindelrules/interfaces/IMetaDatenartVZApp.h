#pragma once

#include "vindelrules/interfaces/IMetaEntity.h"

namespace vindelrules_39_0 {

// In IMetaFeld.h.
struct MetaFeldEintrag;

// The metadata of one data kind and tax year (the module as a whole).
class IMetaDatenartVZApp : public IMetaEntity {
public:
    // Keys whose answer depends on arguments ("MetaFeld", "MetaContainer", ...);
    // any other key answers a copy of getWert.
    virtual boost::any getWertParams(const std::string& schluessel, const MetaParameter& parameter) const = 0;
    // Whether the metadata is assembled from several modules; no implementation
    // of this system is.
    virtual bool istZusammengesetzt() const = 0;
    // The record of the field that getWertParams("MetaFeld", {name}) answers for a name (path or
    // unique name), kept once with the metadata; null when the provider keeps no such record for
    // the name (and always for a name that names no field): the caller then asks the keyed
    // lookups.
    virtual const MetaFeldEintrag* getMetaFeldEintrag(const std::string& name) const {
        (void)name;
        return nullptr;
    }
};

} // namespace vindelrules_39_0
