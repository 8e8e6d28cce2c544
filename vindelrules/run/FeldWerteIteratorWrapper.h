#pragma once

namespace vindelrules_39_0 {

class IDatenIterator;
class IIdentifier;
class ILogger;

// Walks the field occurrences of a run's data for the formal check: forwards the wrapped
// iterator's operations and traces them to the run's logger. Whether it traces is asked once, at
// construction, not for every value. Neither the logger (may be null) nor the iterator is owned.
class FeldWerteIteratorWrapper {
public:
    // Throws std::invalid_argument for a null iterator.
    FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator);
    virtual ~FeldWerteIteratorWrapper() = default;

    bool hatNaechstes() const;
    // The identifier of the current occurrence (owned by the data). Throws std::runtime_error,
    // logged first at error level, when the iterator stands on no occurrence.
    const IIdentifier* aktuellesElement() const;
    void weiterschalten();
    // Whether the steps are traced.
    bool verfolgt() const { return spur; }

private:
    ILogger* logger;
    IDatenIterator* iterator;
    bool spur;
};

} // namespace vindelrules_39_0
