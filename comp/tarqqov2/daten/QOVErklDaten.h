#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "comp/tarqqov2/daten/QOVDaten.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"

namespace tarq::qov2 {

// A second private Kennnummer for one field occurrence.
class PrivateKennnummerFehler : public std::runtime_error {
public:
    explicit PrivateKennnummerFehler(const std::string& message) : std::runtime_error(message) {}
};

// The data block of one annual declaration. The thirteen Vorsatz items that are declaration
// fields live in the value map under "/Vorsatzdat/Vorsatzdaten/<item>" with indices {1, 1}, so
// that the rules runtime and printing see them like every other field; the other Vorsatz items,
// the private Kennnummern and the occurrences with an unreadable Untersachbereich are members.
class QOVErklDaten : public QOVDaten {
public:
    QOVErklDaten() : QOVDaten(std::string()) {}
    ~QOVErklDaten() override = default;

    // The short text of the occurrence ("Fiskalvertr/1.1").
    std::string getPfadName(const vindelrules_39_0::IIdentifier& identifier) const override;
    void dump(tarq::plugin2::iface::IHostLogger* logger) const override;

#define VORSATZ_FELD(name, element) virtual std::string get##name() const;
#include "comp/tarqqov2/daten/VorsatzFelder.def"
#define VORSATZ_FELD(name, element) virtual void set##name(const std::string& wert);
#include "comp/tarqqov2/daten/VorsatzFelder.def"
    // The Kennnummer recorded for the occurrence, empty when there is none.
    virtual std::string getPrivateKennnummer(const vindelrules_39_0::IIdentifier& identifier) const;

    // Throws PrivateKennnummerFehler when the occurrence has one already (the first one stays).
    void addPrivateKennnummer(const vindelrules_39_0::IIdentifier& identifier, const std::string& kennnummer);
    // Records the occurrence unless it is recorded already (the first text stays).
    void addUngueltigerUsb(const vindelrules_39_0::IIdentifier& identifier, const std::string& text);
    const std::map<QOVIdentifier, std::string>& getUngueltigeUsbs() const {
        return ungueltigeUsbs_;
    }

    const std::string& getCopyright() const {
        return copyright_;
    }
    void setCopyright(const std::string& text) {
        copyright_ = text;
    }
    const std::string& getBescheid() const {
        return bescheid_;
    }
    void setBescheid(const std::string& text) {
        bescheid_ = text;
    }
    const std::string& getArtRueckuebermittlung() const {
        return artRueckuebermittlung_;
    }
    void setArtRueckuebermittlung(const std::string& text) {
        artRueckuebermittlung_ = text;
    }
    const std::string& getSchluesselRueckuebermittlung() const {
        return schluesselRueckuebermittlung_;
    }
    void setSchluesselRueckuebermittlung(const std::string& text) {
        schluesselRueckuebermittlung_ = text;
    }
    const std::string& getAdresseRueckuebermittlung() const {
        return adresseRueckuebermittlung_;
    }
    void setAdresseRueckuebermittlung(const std::string& text) {
        adresseRueckuebermittlung_ = text;
    }
    const std::string& getTeleNummer() const {
        return teleNummer_;
    }
    void setTeleNummer(const std::string& text) {
        teleNummer_ = text;
    }
    const std::string& getVersionsnummerDatensatz() const {
        return versionsnummerDatensatz_;
    }
    void setVersionsnummerDatensatz(const std::string& text) {
        versionsnummerDatensatz_ = text;
    }

private:
    std::string copyright_;
    std::string bescheid_;
    std::string artRueckuebermittlung_;
    std::string schluesselRueckuebermittlung_;
    std::string adresseRueckuebermittlung_;
    std::string teleNummer_;
    std::string versionsnummerDatensatz_;
    std::map<QOVIdentifier, std::string> privateKennnummern_;
    std::map<QOVIdentifier, std::string> ungueltigeUsbs_;
};

// The identifier of a Vorsatz item ("StNr" gives "/Vorsatzdat/Vorsatzdaten/StNr" with {1, 1}).
QOVIdentifier vorsatzIdentifier(const std::string& element);

// A read-only view of another block for one validation run. A context (form or group) named by
// an identifier counts as present ("x"), so that every rule testing it sees it; stores fail.
class QOVErklDatenWrapper : public QOVErklDaten {
public:
    // Both are borrowed and must outlive the wrapper.
    QOVErklDatenWrapper(const QOVErklDaten& gewrappt, const vindelrules_39_0::IMetaDatenartVZApp& meta)
        : gewrappt_(gewrappt), meta_(meta) {}

    std::string getWert(const vindelrules_39_0::IIdentifier& identifier) const override;
    vindelrules_39_0::IDatenIterator* createIterator() const override { return gewrappt_.createIterator(); }
    // Throws std::runtime_error; the wrapped block stays unchanged.
    void addWert(const vindelrules_39_0::IIdentifier& identifier, std::string wert) override;
    std::string getPrivateKennnummer(const vindelrules_39_0::IIdentifier& identifier) const override {
        return gewrappt_.getPrivateKennnummer(identifier);
    }
    const std::string& getNutzdatenTicket() const override { return gewrappt_.getNutzdatenTicket(); }
    virtual std::string getGewrapptenPfadName(const vindelrules_39_0::IIdentifier& identifier) const {
        return gewrappt_.getPfadName(identifier);
    }

private:
    const QOVErklDaten& gewrappt_;
    const vindelrules_39_0::IMetaDatenartVZApp& meta_;
};

} // namespace tarq::qov2
