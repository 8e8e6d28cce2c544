#pragma once

#include "vindelrules/interfaces/ILogger.h"

#include <string>

namespace tarq::plugin2::iface {
class HostContext;
} // namespace tarq::plugin2::iface

namespace tarq::qov2 {

// The rules runtime's logger over the host logger: every text goes to the host with "QOV  " in
// front; debug and info at level 1, trace at 0, warn at 3, error and fatal at 4. Debug and trace
// output follow the host setting EINSTELLUNG_RUNTIME_DEBUG as it stands when the adapter is built;
// the other levels are always on. One adapter serves one run on one thread: the runtime asks for
// the trace switch about a thousand times a run, so the setting is read once and not on each
// question (each read takes the host's settings lock, which every concurrent run shares).
class QovLoggerAdapter : public vindelrules_39_0::ILogger {
public:
    // Reads the switch from the settings object of the service's context, when the host offers one.
    explicit QovLoggerAdapter(plugin2::iface::HostContext* hostContext);

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;
    // False without a settings object or when the setting is not found.
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return debugAn; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

private:
    bool debugAn;
};

} // namespace tarq::qov2
