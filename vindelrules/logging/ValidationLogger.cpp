/*
 * Puts a null-tolerant layer over a borrowed logger and adds rule and timing traces to it. Plain
 * texts go straight through, while the run's own traces first ask isTraceEnabled, which also
 * proves that the logger exists. Timing needs two calls in order: getStartzeit fills a mark that
 * the caller keeps, and protokolliereDauer or protokolliereRegeldauer later turns it into a
 * duration.
 */
#include "vindelrules/logging/ValidationLogger.h"

#include "vindelrules/common/RuntimeClock.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/interfaces/ILogger.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <cstdint>

namespace vindelrules_39_0 {

ValidationLogger::~ValidationLogger() {
    logger = nullptr;
}

void ValidationLogger::logRegelNichtAusgewertet(const std::string& regel, const std::string& grund) const {
    // The level test covers the null case too, so the logger can be dereferenced without a second
    // check.
    if (isTraceEnabled())
        logger->info("Regel <" + regel + "> wird nicht ausgewertet. " + grund);
}

void ValidationLogger::logRegelFeuert(const std::string& regel, const IIdentifier& feld,
                                      const IDaten* daten) const {
    if (!isTraceEnabled())
        return;
    // The path is looked up only after the early return, which spares a run without tracing the
    // cost of it.
    const std::string pfad = daten != nullptr ? daten->getPfadName(feld) : feld.getName();
    logger->info("Regel '" + regel + "' feuert fuer '" + pfad + "'");
}

void ValidationLogger::logRegelWirdGeprueft(const std::string& regel) const {
    if (isTraceEnabled())
        logger->trace("Regel '" + regel + "' wird geprueft.");
}

// No level is tested here; whether the line is written is left to the wrapped logger.
void ValidationLogger::info(const std::string& text) const {
    if (logger != nullptr)
        logger->info(text);
}

void ValidationLogger::trace(const std::string& text) const {
    if (logger != nullptr)
        logger->trace(text);
}

void ValidationLogger::debug(const std::string& text) const {
    if (logger != nullptr)
        logger->debug(text);
}

void ValidationLogger::error(const std::string& text) const {
    if (logger != nullptr)
        logger->error(text);
}

void ValidationLogger::fatal(const std::string& text) const {
    if (logger != nullptr)
        logger->fatal(text);
}

void ValidationLogger::warn(const std::string& text) const {
    if (logger != nullptr)
        logger->warn(text);
}

bool ValidationLogger::isDebugEnabled() const {
    return logger != nullptr && logger->isDebugEnabled();
}

// A missing logger answers false, and the trace methods rely on that before they use the pointer.
bool ValidationLogger::isTraceEnabled() const {
    return logger != nullptr && logger->isTraceEnabled();
}

bool ValidationLogger::isInfoEnabled() const {
    return logger != nullptr && logger->isInfoEnabled();
}

bool ValidationLogger::isWarnEnabled() const {
    return logger != nullptr && logger->isWarnEnabled();
}

bool ValidationLogger::isErrorEnabled() const {
    return logger != nullptr && logger->isErrorEnabled();
}

bool ValidationLogger::isFatalEnabled() const {
    return logger != nullptr && logger->isFatalEnabled();
}

// The static is built on the first call, so it does not depend on the initialisation order of
// other files.
const ValidationLogger::Startzeit& ValidationLogger::keineStartzeit() {
    static const Startzeit keine(boost::posix_time::not_a_date_time);
    return keine;
}

void ValidationLogger::getStartzeit(Startzeit& start) const {
    // The mark is overwritten in both cases, so a variable used again for the next step keeps no
    // old time.
    start = isTraceEnabled() ? RuntimeClock::localNow() : keineStartzeit();
}

// std::to_string writes an integer without any grouping of the global locale.
void ValidationLogger::schreibeDauer(const std::string& label, const Startzeit& start) const {
    std::string dauer = "unbekannt";
    // A mark taken with tracing off is not-a-date-time, and a difference with it would yield no
    // usable number, so the word stays.
    if (!start.is_special()) {
        // From 12:00:00.000000 to 12:00:00.001500 gives 1500. A clock set back in between gives a
        // negative number.
        const std::int64_t mikro = (RuntimeClock::localNow() - start).total_microseconds();
        dauer = std::to_string(mikro);
    }
    // The pointer is used unchecked: callers must have seen isTraceEnabled answer true first.
    logger->trace(label + ": " + dauer + " microsec");
}

void ValidationLogger::protokolliereDauer(const std::string& label, const Startzeit& start) const {
    if (isTraceEnabled())
        schreibeDauer(label, start);
}

void ValidationLogger::protokolliereRegeldauer(const std::string& label, int n,
                                               const Startzeit& start) const {
    if (!isTraceEnabled())
        return;
    // Label "R" taking 250 microseconds gives "R: 250 microsec" for n = 1 and "R(3): 250 microsec"
    // for n = 3; 0 is written as "(0)".
    schreibeDauer(n == 1 ? label : label + "(" + std::to_string(n) + ")", start);
}

} // namespace vindelrules_39_0
