#pragma once

#include "vindelrules/interfaces/ILogger.h"

#include <iosfwd>

namespace vindelrules_39_0 {

// The logger of the runtime's own checks. With a wrapped logger every line goes
// to it (the wrapped logger decides whether to write); without one, a line of an
// enabled level is written to the standard error stream as prefix + text, for
// example "WARN::text". The level flags are taken once from the wrapped logger
// at construction (later changes are not seen); without one warn, error and
// fatal are on, debug, info and trace off. The wrapped logger is borrowed.
class PilkLoggerImpl : public ILogger {
public:
    explicit PilkLoggerImpl(ILogger* inner);
    // Writes to the given stream in place of the standard error stream (for tests).
    PilkLoggerImpl(ILogger* inner, std::ostream& ausgabe);
    PilkLoggerImpl(const PilkLoggerImpl&) = delete;
    PilkLoggerImpl& operator=(const PilkLoggerImpl&) = delete;
    ~PilkLoggerImpl() override;

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return infoAn; }
    bool isTraceEnabled() const override { return traceAn; }
    bool isWarnEnabled() const override { return warnAn; }
    bool isErrorEnabled() const override { return errorAn; }
    bool isFatalEnabled() const override { return fatalAn; }

private:
    void schreibe(bool an, const char* praefix, const std::string& text);

    std::ostream& ausgabe;
    bool debugAn = false;
    bool infoAn = false;
    bool traceAn = false;
    bool warnAn = true;
    bool errorAn = true;
    bool fatalAn = true;
    ILogger* inner;
};

} // namespace vindelrules_39_0
