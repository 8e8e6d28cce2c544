#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarq::plugin2::iface {

// How the tax numbers of one prefix are written in their display form, in the order the rules
// runtime reads them: four digit counts, then four texts.
struct Formatierung {
    int stellenBezirk = 0;
    int stellenFinanzamt = 0;
    int stellenPruefziffer = 0;
    int stellenUnterscheidungsnummer = 0;
    std::string vorspann;
    std::string trenner1;
    std::string trenner2;
    std::string trenner3;
};

// A check-digit procedure of tax numbers: its name and its factor and summand lists.
struct Pruefziffernverfahren {
    std::string name;
    std::vector<int> faktoren;
    std::vector<int> summanden;
};

using Textpaarliste = std::vector<std::pair<std::string, std::string>>;

// The host's reference data (tax offices, tax-number formats and check-digit procedures), handed to
// process and print; it stays the host's.
class IDefdaten {
public:
    virtual ~IDefdaten() = default;
    // Writes the display form of the tax number into formatiert; 0 = done, else the host's code.
    virtual int formatiereSteuernummer(const std::string& steuernummer, std::string& formatiert) const = 0;
    // The two name lines and the address of the tax office (its number as decimal text); 0 = found.
    // modus is the host's (the module passes 0).
    virtual int getFinanzamtAdresse(const std::string& finanzamt, std::string& name1, std::string& name2,
                                    std::string& strasse, std::string& plz, std::string& ort,
                                    int modus) const = 0;
    // Whether the host knows the four-digit tax office number.
    virtual bool istFinanzamtGueltig(int finanzamt) const = 0;
    // The Land of a two-digit prefix of a tax office number.
    virtual std::string getLandFuerPraefix(int praefix) const = 0;
    // A new record, never null; the caller owns it.
    virtual std::unique_ptr<Formatierung> getFormatierung(int praefix) const = 0;
    // A new record, never null; the caller owns it.
    virtual std::unique_ptr<Pruefziffernverfahren> getPruefziffernverfahren(int praefix, int finanzamt,
                                                                            int bezirk) const = 0;
    // Replaces the content of liste with the host's list for praefix.
    virtual void getListe(Textpaarliste& liste, int praefix) const = 0;
    virtual bool istBundeslandGueltig(const std::string& kuerzel) const = 0;
    // Texts that a generated Telenummer must not contain; valid as long as the reference data.
    virtual const std::set<std::string>& getTelenummerSperrliste() const = 0;
};

} // namespace tarq::plugin2::iface
