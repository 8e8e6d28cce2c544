#pragma once

#include <string>
#include <utility>

namespace vindelrules_39_0 {

class IDefdatenSteuernummer;

// The answer of a conversion between the entered and the stored form of a
// predefined-type value; meldung is empty when the conversion succeeded.
struct KonvertierungsErgebnis {
    std::string wert;
    std::string meldung;

    explicit KonvertierungsErgebnis(std::string wertText, std::string meldungText = std::string())
        : wert(std::move(wertText)), meldung(std::move(meldungText)) {}
};

// The answer of the check of a predefined-type value: either a verifier's error
// id (ergebnis 1, vomVerifier true) or a final answer without verifier.
struct PruefErgebnis {
    int fehlerId = 0;
    int ergebnis = 0;
    bool vomVerifier = false;

    static PruefErgebnis vonVerifier(int fehlerId) { return PruefErgebnis{fehlerId, 1, true}; }
    // ergebnis: what the field format's check answers (0 valid, else the result
    // of the formal error already reported).
    static PruefErgebnis endgueltig(int ergebnis) { return PruefErgebnis{0, ergebnis, false}; }
};

// The verifier of one predefined field type (tax number, IBAN, ...). The
// reference data may be null.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;
    // The error id of the value, 0 when it is valid.
    virtual int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const = 0;
    // Entered form to stored form.
    virtual KonvertierungsErgebnis convert(const std::string& wert,
                                           const IDefdatenSteuernummer* defdaten) const = 0;
    // Stored form to entered form.
    virtual KonvertierungsErgebnis convertBack(const std::string& wert,
                                               const IDefdatenSteuernummer* defdaten) const = 0;
};

} // namespace vindelrules_39_0
