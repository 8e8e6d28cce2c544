#pragma once

#include "vindelrules/interfaces/IApplikationsBed.h"
#include "vindelrules/interfaces/IIdentifier.h"

#include <string>
#include <vector>

namespace vindelrules_39_0 {

class ErgebnisWrapper;
class IDaten;
class ILogger;
class IMetaDataValidierung;
class ValidierungsModus;

// Scope guard around a recorded validation run: when it is destroyed (after the
// run, or while an exception leaves it) and the logger's debug output is on, it
// writes the run as one "Testfall" XML text to the debug log: method, changed
// fields, application conditions, presentation settings, mode, the delivered
// fields and every finding the wrapper recorded. The destructor never throws.
// The record is well-formed XML whatever the data holds: every attribute value
// is escaped (see testfallAttributWert). All pointers are borrowed.
class TestfallAusgabe {
public:
    TestfallAusgabe(const ErgebnisWrapper* ergebnis, const IDaten* daten,
                    const IdentifierMenge& geaenderteFelder, const ApplikationsBedingungen& bedingungen,
                    const ValidierungsModus* modus, ILogger* logger, const IMetaDataValidierung* metaDaten,
                    bool checkAll);
    TestfallAusgabe(const TestfallAusgabe&) = delete;
    TestfallAusgabe& operator=(const TestfallAusgabe&) = delete;
    ~TestfallAusgabe();

    // "Validierungsergebnis (" + Anwendung + "_" + Datenart + "_" + (VZ or AppVersion) + " " + Version + "):
    // ".
    std::string ueberschrift() const;
    // The record text, without line breaks.
    std::string testfallText() const;

private:
    const ErgebnisWrapper* ergebnis;
    const IDaten* daten;
    IdentifierMenge geaenderteFelder;
    ApplikationsBedingungen bedingungen;
    const ValidierungsModus* modus;
    ILogger* logger;
    const IMetaDataValidierung* metaDaten;
    bool checkAll;
};

// The path text of an occurrence in the record, for example /[]/A[1]/B[2]/C[3]
// for /A/B/C with indices 1, 2, 3 and no USB, /[]/A[1]/B[]/C[4] with indices 1, 4.
std::string testfallPfadText(const std::string& name, const std::vector<int>& indices, int usb);

// An attribute value of the record: the five XML special characters as their
// entities, tab, line feed and carriage return as character references, and
// every other control character and every byte that is not part of a valid
// UTF-8 sequence as "?", so that no input can break the document.
std::string testfallAttributWert(const std::string& text);

} // namespace vindelrules_39_0
