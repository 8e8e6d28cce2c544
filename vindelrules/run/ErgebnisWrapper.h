#pragma once

#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/interfaces/IErgebnis.h"

#include <string>
#include <vector>

namespace vindelrules_39_0 {

// Sits between a run and the caller's result sink while the run is recorded as
// a test case: keeps a copy of every finding and passes it on unchanged. The
// finding is recorded before the inner sink is called, so a finding whose
// delivery throws still shows in the record. The inner sink is borrowed.
class ErgebnisWrapper : public IErgebnis {
public:
    struct Eintrag {
        std::string regel;
        std::string fehlerId;
        RtExternalIdentifier feld;
        std::string text;
        int kategorie;
        // true for addFehler, false for addHinweis.
        bool istFehler;
    };

    explicit ErgebnisWrapper(IErgebnis* inner) : inner(inner) {}
    ErgebnisWrapper(const ErgebnisWrapper&) = delete;
    ErgebnisWrapper& operator=(const ErgebnisWrapper&) = delete;

    void addHinweis(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                    const std::string& text, int kategorie, const IdentifierMenge& referenzen1,
                    const IdentifierMenge& referenzen2, const IdentifierMenge& referenzen3) override;
    void addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                   const std::string& text, int kategorie, const IdentifierMenge& referenzen1,
                   const IdentifierMenge& referenzen2, const IdentifierMenge& referenzen3) override;
    // The inner sink's count.
    int getAnzahl(int kategorie) const override;

    const std::vector<Eintrag>& getEintraege() const { return eintraege; }

private:
    IErgebnis* inner;
    std::vector<Eintrag> eintraege;
};

} // namespace vindelrules_39_0
