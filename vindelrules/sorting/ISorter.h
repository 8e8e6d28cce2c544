#pragma once

namespace vindelrules_39_0 {

class IDaten;
class IErgebnis;
class ILogger;

// Sorts the rows of the repeated groups of a declaration.
class ISorter {
public:
    virtual ~ISorter() = default;
    // Ownership of daten passes in, ownership of the answer passes out: the
    // caller owns exactly the answer afterwards and must not use daten again
    // unless the answer is daten itself (nothing was sorted). The answer is
    // either daten or a new object, and in the second case daten has been
    // deleted. When the call throws, nothing was deleted and the caller still
    // owns daten. ergebnis receives the findings of the check before sorting;
    // the logger may be null.
    virtual IDaten* sortiere(IDaten* daten, IErgebnis* ergebnis, ILogger* logger) = 0;
};

} // namespace vindelrules_39_0
