#pragma once

#include "vindelrules/interfaces/IMetaEntity.h"

namespace vindelrules_39_0 {

// The metadata of one data kind and tax year (the module as a whole).
class IMetaDatenartVZApp : public IMetaEntity {
public:
    // Keys whose answer depends on arguments ("MetaFeld", "MetaContainer", ...);
    // any other key answers a copy of getWert.
    virtual boost::any getWertParams(const std::string& schluessel, const MetaParameter& parameter) const = 0;
    // Whether the metadata is assembled from several modules; no implementation
    // of this system is.
    virtual bool istZusammengesetzt() const = 0;
};

} // namespace vindelrules_39_0
