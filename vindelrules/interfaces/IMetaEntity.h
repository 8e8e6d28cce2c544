#pragma once

#include <boost/any.hpp>

#include <set>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

// A keyed property bag: the module, its fields, containers and rules all answer
// their properties through this interface. A key that the entity does not define
// raises SchluesselNichtDefiniertException; a defined key without a value
// answers an empty value.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;
    virtual const std::set<std::string>& getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;
    virtual const boost::any& getWert(const std::string& schluessel) const = 0;
};

// Parameters of the keyed queries that need arguments.
using MetaParameter = std::vector<boost::any>;

} // namespace vindelrules_39_0
