/*
 * Routes log lines either to a wrapped logger or, when there is none, to an output stream. The
 * choice is made anew in each write method by the null test, and the stored level flags decide
 * only on the stream path.
 */
#include "vindelrules/logging/PilkLoggerImpl.h"

#include <iostream>

namespace vindelrules_39_0 {

PilkLoggerImpl::PilkLoggerImpl(ILogger* inner) : PilkLoggerImpl(inner, std::cerr) {}

PilkLoggerImpl::PilkLoggerImpl(ILogger* inner, std::ostream& ausgabe) : ausgabe(ausgabe), inner(inner) {
    // Returning here leaves the defaults of the member declarations in force, so the flags are
    // valid on both paths.
    if (inner == nullptr)
        return;
    debugAn = inner->isDebugEnabled();
    infoAn = inner->isInfoEnabled();
    traceAn = inner->isTraceEnabled();
    warnAn = inner->isWarnEnabled();
    errorAn = inner->isErrorEnabled();
    fatalAn = inner->isFatalEnabled();
}

PilkLoggerImpl::~PilkLoggerImpl() {
    inner = nullptr;
}

void PilkLoggerImpl::schreibe(bool an, const char* praefix, const std::string& text) {
    // Reached only without a wrapped logger, so the default flags apply: warn("x") writes
    // "WARN::x", debug("x") writes nothing.
    if (!an)
        return;
    ausgabe << praefix << text << '\n';
    // A stream passed in may buffer, so each line is pushed out at once.
    ausgabe.flush();
}

void PilkLoggerImpl::debug(const std::string& text) {
    // debugAn is not consulted here; the line is forwarded even when that flag is false.
    if (inner != nullptr)
        inner->debug(text);
    else
        schreibe(debugAn, "DEBUG::", text);
}

void PilkLoggerImpl::info(const std::string& text) {
    if (inner != nullptr)
        inner->info(text);
    else
        schreibe(infoAn, "INFO::", text);
}

void PilkLoggerImpl::trace(const std::string& text) {
    if (inner != nullptr)
        inner->trace(text);
    else
        schreibe(traceAn, "TRACE::", text);
}

void PilkLoggerImpl::warn(const std::string& text) {
    if (inner != nullptr)
        inner->warn(text);
    else
        schreibe(warnAn, "WARN::", text);
}

void PilkLoggerImpl::error(const std::string& text) {
    if (inner != nullptr)
        inner->error(text);
    else
        schreibe(errorAn, "ERROR::", text);
}

void PilkLoggerImpl::fatal(const std::string& text) {
    if (inner != nullptr)
        inner->fatal(text);
    else
        schreibe(fatalAn, "FATAL::", text);
}

} // namespace vindelrules_39_0
