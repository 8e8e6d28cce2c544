#pragma once

#include <string>

namespace tarq::plugin2::iface {

class HostContext;

// The suggested values of the fields with an open enumeration. Created by the module's export; the
// host owns it and deletes it through this destructor.
class ISelectListService {
public:
    virtual ~ISelectListService() = default;
    // Appends the select-list document of one field (all fields for an empty id) to xml; returns a
    // result code (0 = done).
    virtual int getSelectList(const std::string& feldkennung, std::string& xml) = 0;
    // The service's own context; the service keeps owning it.
    virtual HostContext* getContext() const = 0;
    // The same object as getContext.
    virtual HostContext* getHostContext() const = 0;
};

} // namespace tarq::plugin2::iface
