#pragma once

#include "vindelrules/interfaces/IErgebnis.h"

#include <string>

namespace tarq::plugin2::iface {
class ISteuerfall;
}

namespace vindelrules_39_0 {
class IDaten;
class IMetaDatenartVZApp;
} // namespace vindelrules_39_0

namespace tarq::qov2 {

class Bearbeitungsergebnis;
class QOVErklDaten;
struct RegelpruefungsEintrag;

// The rules runtime's result sink over the request's result: every finding becomes one record of
// the error or hint list, in the order the runtime reports them, and is counted. In a test case an
// error "testIDNummer" (an identification number admitted for test operation only) is dropped.
// One adapter serves one run on one thread.
class QovErgebnisAdapter : public vindelrules_39_0::IErgebnis {
public:
    // The findings refer to daten (the block or a read-only view of it); none of the four is owned.
    QovErgebnisAdapter(const plugin2::iface::ISteuerfall* steuerfall, const vindelrules_39_0::IDaten* daten,
                       const vindelrules_39_0::IMetaDatenartVZApp* meta, Bearbeitungsergebnis* ergebnis);

    void addHinweis(const std::string& regel, const std::string& fehlerId,
                    const vindelrules_39_0::IIdentifier& feld, const std::string& text, int kategorie,
                    const vindelrules_39_0::IdentifierMenge&, const vindelrules_39_0::IdentifierMenge&,
                    const vindelrules_39_0::IdentifierMenge&) override;
    void addFehler(const std::string& regel, const std::string& fehlerId,
                   const vindelrules_39_0::IIdentifier& feld, const std::string& text, int kategorie,
                   const vindelrules_39_0::IdentifierMenge&, const vindelrules_39_0::IdentifierMenge&,
                   const vindelrules_39_0::IdentifierMenge&) override;
    // The errors of category 0 or 1; 0 for any other category (such errors are recorded only).
    int getAnzahl(int kategorie) const override;
    // A record names no referenced fields.
    bool liestReferenzen() const override { return false; }

    // The same without the referenced fields; the fourth argument is not used.
    void addHinweis(const std::string& regel, const std::string& fehlerId,
                    const vindelrules_39_0::IIdentifier& feld, const std::string& unbenutzt,
                    const std::string& text, int kategorie);
    void addFehler(const std::string& regel, const std::string& fehlerId,
                   const vindelrules_39_0::IIdentifier& feld, const std::string& unbenutzt,
                   const std::string& text, int kategorie);

    int getAnzahlHinweise() const { return hinweise; }

private:
    // Writes the finding into the record the result has appended for it.
    void fuelle(RegelpruefungsEintrag& eintrag, const std::string& regel, const std::string& fehlerId,
                const vindelrules_39_0::IIdentifier& feld, const std::string& text) const;
    void fehler(const std::string& regel, const std::string& fehlerId,
                const vindelrules_39_0::IIdentifier& feld, const std::string& text, int kategorie);
    void hinweis(const std::string& regel, const std::string& fehlerId,
                 const vindelrules_39_0::IIdentifier& feld, const std::string& text);

    bool feldnamenEindeutig;
    bool testfall;
    const vindelrules_39_0::IDaten* daten;
    Bearbeitungsergebnis* ergebnis;
    int hinweise = 0;
    int fehler0 = 0;
    int fehler1 = 0;
    // Derived from daten once: its ticket and, for declaration data, its private Kennnummern.
    std::string ticket;
    const QOVErklDaten* erklDaten;
};

} // namespace tarq::qov2
