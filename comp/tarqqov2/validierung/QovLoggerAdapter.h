#pragma once

#include "vindelrules/interfaces/ILogger.h"

#include <string>

namespace tarq::plugin2::iface {
class HostContext;
class IEinstellungen;
} // namespace tarq::plugin2::iface

namespace tarq::qov2 {

// The rules runtime's logger over the host logger: every text goes to the host with "QOV  " in
// front; debug and info at level 1, trace at 0, warn at 3, error and fatal at 4. Debug and trace
// output follow the host setting EINSTELLUNG_RUNTIME_DEBUG; the other levels are always on.
// One adapter serves one run on one thread.
class QovLoggerAdapter : public vindelrules_39_0::ILogger {
public:
    // The settings object of the service's context, when the host offers one; it stays the host's.
    explicit QovLoggerAdapter(plugin2::iface::HostContext* hostContext);

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;
    // False without a settings object or when the setting is not found.
    bool isDebugEnabled() const override;
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return isDebugEnabled(); }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

private:
    const plugin2::iface::IEinstellungen* einstellungen;
};

} // namespace tarq::qov2
