#pragma once

#include <string>

namespace tarq::plugin2::iface {

// The host's log (factory 8); it stays the host's, the module never deletes it.
class IHostLogger {
public:
    virtual ~IHostLogger() = default;
    // level 0 (finest trace) to 4 (error); text is UTF-8 and is copied.
    virtual void log(int level, const std::string& text) = 0;
};

} // namespace tarq::plugin2::iface
