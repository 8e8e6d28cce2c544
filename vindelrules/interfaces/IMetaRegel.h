#pragma once

#include "vindelrules/interfaces/IMetaEntity.h"

namespace vindelrules_39_0 {

// The metadata of a rule; getName answers the "Name" property.
class IMetaRegel : public IMetaEntity {
public:
    // A copy of getWert(schluessel); the parameters are not used.
    virtual boost::any getWertParams(const std::string& schluessel, const MetaParameter& parameter) const = 0;
};

} // namespace vindelrules_39_0
