#pragma once

#include "vindelrules/interfaces/IErgebnis.h"

namespace vindelrules_39_0 {

// The result sink of the runtime's own checks (the sorter's formal check, the
// source check of a field mapping): passes every finding to the wrapped sink
// except the test-identification-number finding ("testIDNummer"), which is no
// fault of the data for these checks. The wrapped sink is borrowed.
class PilkErgebnisImpl : public IErgebnis {
public:
    explicit PilkErgebnisImpl(IErgebnis* inner) : inner(inner) {}
    PilkErgebnisImpl(const PilkErgebnisImpl&) = delete;
    PilkErgebnisImpl& operator=(const PilkErgebnisImpl&) = delete;
    ~PilkErgebnisImpl() override;

    void addHinweis(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                    const std::string& text, int kategorie, const IdentifierMenge& referenzen1,
                    const IdentifierMenge& referenzen2, const IdentifierMenge& referenzen3) override;
    void addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                   const std::string& text, int kategorie, const IdentifierMenge& referenzen1,
                   const IdentifierMenge& referenzen2, const IdentifierMenge& referenzen3) override;
    int getAnzahl(int kategorie) const override;

private:
    IErgebnis* inner;
};

} // namespace vindelrules_39_0
