#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <string>

namespace vindelrules_39_0 {

class IDaten;
class IIdentifier;
class ILogger;

// The logging front of one validation run: forwards plain texts and level queries to the
// caller's logger and adds the run's own traces (which rule is checked, fires or is skipped, how
// long a step took). Trace texts are built, and the clock is read, only while the wrapped
// logger's isTraceEnabled answers true, because the rule sequencer calls the timing pair around
// every rule. Without a wrapped logger every write does nothing and every query answers false.
// A handle: copies share the wrapped logger, which is borrowed for the life of the run.
class ValidationLogger {
public:
    // A point in time with microsecond ticks; keineStartzeit() when tracing was off.
    using Startzeit = boost::posix_time::ptime;

    explicit ValidationLogger(ILogger* logger = nullptr) : logger(logger) {}
    ValidationLogger(const ValidationLogger&) = default;
    ValidationLogger& operator=(const ValidationLogger&) = default;
    virtual ~ValidationLogger();

    // info "Regel <rule> wird nicht ausgewertet. " + reason, when tracing is on (written at info
    // level although tracing decides).
    virtual void logRegelNichtAusgewertet(const std::string& regel, const std::string& grund) const;
    // info "Regel 'rule' feuert fuer 'path'", when tracing is on; the path is the data's path
    // text of the occurrence (the occurrence's name when there is no data).
    virtual void logRegelFeuert(const std::string& regel, const IIdentifier& feld, const IDaten* daten) const;
    // trace "Regel 'rule' wird geprueft.", when tracing is on.
    virtual void logRegelWirdGeprueft(const std::string& regel) const;

    virtual void info(const std::string& text) const;
    virtual void trace(const std::string& text) const;
    virtual void debug(const std::string& text) const;
    virtual void error(const std::string& text) const;
    virtual void fatal(const std::string& text) const;
    virtual void warn(const std::string& text) const;

    virtual bool isDebugEnabled() const;
    virtual bool isTraceEnabled() const;
    virtual bool isInfoEnabled() const;
    virtual bool isWarnEnabled() const;
    virtual bool isErrorEnabled() const;
    virtual bool isFatalEnabled() const;

    // The current local time (RuntimeClock) when tracing is on, else keineStartzeit() without
    // reading the clock.
    virtual void getStartzeit(Startzeit& start) const;
    // trace label + ": " + microseconds since start + " microsec", when tracing is on. The label
    // is taken as it stands (a trailing blank stays before the colon). A start mark taken while
    // tracing was off gives "unbekannt" in place of the microseconds.
    virtual void protokolliereDauer(const std::string& label, const Startzeit& start) const;
    // As protokolliereDauer, with "(n)" after the label unless n is 1.
    virtual void protokolliereRegeldauer(const std::string& label, int n, const Startzeit& start) const;

    // The wrapped logger (may be null).
    ILogger* getLogger() const { return logger; }

    // The start mark of a run with tracing off: not-a-date-time, one object for the process.
    static const Startzeit& keineStartzeit();

private:
    void schreibeDauer(const std::string& label, const Startzeit& start) const;

    ILogger* logger;
};

} // namespace vindelrules_39_0
