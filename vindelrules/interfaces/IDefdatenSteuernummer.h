#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {

// How the tax numbers of one prefix are written in their display form: the
// digit counts of the parts and the texts around them.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;
    // Digits of the district.
    virtual int getStellenBezirk() const = 0;
    // Tax office digits shown in the display form (the last ones of the four).
    virtual int getStellenFinanzamt() const = 0;
    // Digits of the check digit; the verifiers do not read it.
    virtual int getStellenPruefziffer() const = 0;
    // Digits of the distinguishing number before the check digit.
    virtual int getStellenUnterscheidungsnummer() const = 0;
    // Text before the tax office digits.
    virtual const std::string& getVorspann() const = 0;
    // Text between tax office digits and district.
    virtual const std::string& getTrenner1() const = 0;
    // Text between district and distinguishing number.
    virtual const std::string& getTrenner2() const = 0;
    // Text between distinguishing number and check digit.
    virtual const std::string& getTrenner3() const = 0;
};

// Address of a tax office as the host knows it.
class IFinanzamtAdresse {
public:
    virtual ~IFinanzamtAdresse() = default;
    virtual const std::string& getStrasse() const = 0;
    virtual const std::string& getPlz() const = 0;
    virtual const std::string& getOrt() const = 0;
    virtual const std::string& getName() const = 0;
};

// A check-digit procedure of tax numbers: its name and the factor and summand
// lists it is computed with.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;
    virtual const std::string& getName() const = 0;
    virtual const std::vector<int>& getFaktoren() const = 0;
    virtual const std::vector<int>& getSummanden() const = 0;
};

// The host's reference data for tax numbers as the rules runtime sees it. The
// objects returned by reference are refilled from the host on every call, so
// each stays valid only until the next call of the same operation (an
// implementation keeps them in mutable members).
class IDefdatenSteuernummer {
public:
    using Musterliste = std::vector<std::pair<std::string, std::string>>;

    virtual ~IDefdatenSteuernummer() = default;
    // Display format of the tax numbers of a two-digit prefix.
    virtual const IFormatierung& getFormatierung(int praefix) const = 0;
    // Whether the host knows the four-digit tax office number.
    virtual bool istFinanzamtGueltig(int finanzamt) const = 0;
    // The check-digit procedure that applies to a prefix, tax office and district.
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int praefix, int finanzamt,
                                                                             int bezirk) const = 0;
    virtual const IFinanzamtAdresse& getFinanzamtAdresse(int finanzamt) const = 0;
    // The state (Land) of a two-digit tax office prefix.
    virtual std::string getLandFuerPraefix(int praefix) const = 0;
    // Forbidden tax-number patterns of a prefix: the first text of each pair is
    // a pattern that a valid tax number must not match.
    virtual const Musterliste& getNegativmuster(int praefix) const = 0;
    // Whether the host accepts the state code.
    virtual bool istBundeslandGueltig(const std::string& kuerzel) const = 0;
};

} // namespace vindelrules_39_0
