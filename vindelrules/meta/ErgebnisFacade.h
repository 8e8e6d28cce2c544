#pragma once

#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/interfaces/IErgebnis.h"

#include <string>
#include <vector>

namespace vindelrules_39_0 {

// The runtime's own sink of findings, for checks that it runs without a
// caller's sink (a single value, a formal-only run): keeps every finding in
// the order of arrival; the owner reads them directly.
class ErgebnisFacade : public IErgebnis {
public:
    // Kinds of an entry.
    static constexpr int FEHLER = 0;
    static constexpr int HINWEIS = 1;

    struct Eintrag {
        std::string meldungsId;
        int art;
        std::string regel;
        std::string text;
        RtInternalIdentifier feld;
        int kategorie;
    };

    // The three sets of referenced occurrences are not kept.
    void addHinweis(const std::string& regel, const std::string& meldungsId, const IIdentifier& feld,
                    const std::string& text, int kategorie, const IdentifierMenge&, const IdentifierMenge&,
                    const IdentifierMenge&) override;
    void addFehler(const std::string& regel, const std::string& meldungsId, const IIdentifier& feld,
                   const std::string& text, int kategorie, const IdentifierMenge&, const IdentifierMenge&,
                   const IdentifierMenge&) override;
    // Errors and hints of the category alike (getAnzahlFuer with an empty text).
    int getAnzahl(int kategorie) const override;
    // The entries of the category; the text is not looked at.
    virtual int getAnzahlFuer(const std::string& text, int kategorie) const;

    const std::vector<Eintrag>& getEintraege() const { return eintraege; }

private:
    void fuegeHinzu(int art, const std::string& regel, const std::string& meldungsId, const IIdentifier& feld,
                    const std::string& text, int kategorie);

    std::vector<Eintrag> eintraege;
};

} // namespace vindelrules_39_0
