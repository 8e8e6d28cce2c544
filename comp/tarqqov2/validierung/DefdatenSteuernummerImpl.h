#pragma once

#include "vindelrules/interfaces/IDefdatenSteuernummer.h"

#include <string>
#include <vector>

namespace tarq::plugin2::iface {
class IDefdaten;
}

namespace tarq::qov2 {

// The host's display format of the tax numbers of one prefix, copied into the runtime's form.
class FormatierungImpl : public vindelrules_39_0::IFormatierung {
public:
    int getStellenBezirk() const override { return stellenBezirk; }
    int getStellenFinanzamt() const override { return stellenFinanzamt; }
    int getStellenPruefziffer() const override { return stellenPruefziffer; }
    int getStellenUnterscheidungsnummer() const override { return stellenUnterscheidungsnummer; }
    const std::string& getVorspann() const override { return vorspann; }
    const std::string& getTrenner1() const override { return trenner1; }
    const std::string& getTrenner2() const override { return trenner2; }
    const std::string& getTrenner3() const override { return trenner3; }

    int stellenBezirk = 0;
    int stellenFinanzamt = 0;
    int stellenPruefziffer = 0;
    int stellenUnterscheidungsnummer = 0;
    std::string vorspann;
    std::string trenner1;
    std::string trenner2;
    std::string trenner3;
};

// The address of a tax office as the host wrote it; a text the host did not write is empty.
class FinanzamtAdresseImpl : public vindelrules_39_0::IFinanzamtAdresse {
public:
    const std::string& getStrasse() const override { return strasse; }
    const std::string& getPlz() const override { return plz; }
    const std::string& getOrt() const override { return ort; }
    const std::string& getName() const override { return name; }

    std::string strasse;
    std::string plz;
    std::string ort;
    std::string name;
};

class PruefziffernverfahrenDefinitionImpl : public vindelrules_39_0::IPruefziffernverfahrenDefinition {
public:
    const std::string& getName() const override { return name; }
    const std::vector<int>& getFaktoren() const override { return faktoren; }
    const std::vector<int>& getSummanden() const override { return summanden; }

    std::string name;
    std::vector<int> faktoren;
    std::vector<int> summanden;
};

// The host's reference data for one validation run, in the rules runtime's interface. Every query
// asks the host anew and refills its answer member, so an answer stays valid until the next query
// of the same kind on this object. A host that answers a record query with no record makes the
// query throw std::runtime_error naming it (the runtime's queries answer references).
class DefdatenSteuernummerImpl : public vindelrules_39_0::IDefdatenSteuernummer {
public:
    // Borrowed; it must outlive this object.
    explicit DefdatenSteuernummerImpl(const plugin2::iface::IDefdaten& defdaten);

    const vindelrules_39_0::IFormatierung& getFormatierung(int praefix) const override;
    bool istFinanzamtGueltig(int finanzamt) const override;
    const vindelrules_39_0::IPruefziffernverfahrenDefinition&
    getPruefziffernverfahren(int praefix, int finanzamt, int bezirk) const override;
    const vindelrules_39_0::IFinanzamtAdresse& getFinanzamtAdresse(int finanzamt) const override;
    std::string getLandFuerPraefix(int praefix) const override;
    // The host's list query.
    const Musterliste& getNegativmuster(int praefix) const override;
    bool istBundeslandGueltig(const std::string& kuerzel) const override;

private:
    const plugin2::iface::IDefdaten& defdaten;
    mutable Musterliste liste;
    mutable FormatierungImpl formatierung;
    mutable FinanzamtAdresseImpl adresse;
    mutable PruefziffernverfahrenDefinitionImpl verfahren;
};

} // namespace tarq::qov2
