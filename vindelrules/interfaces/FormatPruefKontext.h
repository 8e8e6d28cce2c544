#pragma once

#include <string>

namespace vindelrules_39_0 {

class DarstellungsInformation;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

// What a format check receives for one field value. The pointers are borrowed
// from the run (or from a single-value check of the field metadata).
struct FormatPruefKontext {
    // The field text to check.
    std::string wert;
    // The occurrence a finding is recorded for.
    const IIdentifier* identifier = nullptr;
    // Where findings go.
    IErgebnis* ergebnis = nullptr;
    // Findings are not recorded; the check still answers 1 or 2.
    bool keineMeldung = false;
    const DarstellungsInformation* darstellung = nullptr;
    // The host's tax-number definitions; may be null.
    const IDefdatenSteuernummer* defdaten = nullptr;
    ValidationLogger* logger = nullptr;
    // Supplies the field's path name for messages.
    const IDaten* daten = nullptr;
    // Take message texts from the reworded lookup (set for source data kinds).
    bool alternativeTexte = false;
};

} // namespace vindelrules_39_0
