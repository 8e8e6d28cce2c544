#pragma once

#include <stdexcept>
#include <string>

namespace vindelrules_39_0 {

class MetaEntity;

// A failure of the rules runtime that concerns the module: it carries the
// module's application, version and data kind beside the message.
class VindelRulesException : public std::runtime_error {
public:
    VindelRulesException(std::string anwendung, std::string version, std::string datenart,
                         const std::string& meldung);
    const std::string& getAnwendung() const { return anwendung_; }
    const std::string& getVersion() const { return version_; }
    const std::string& getDatenart() const { return datenart_; }
    virtual std::string getMeldung() const { return what(); }

private:
    std::string anwendung_;
    std::string version_;
    std::string datenart_;
};

// A rule cannot be evaluated for a reason that concerns the module; the caller
// of the validator turns it into its internal-error result.
class ValidatorException : public VindelRulesException {
public:
    using VindelRulesException::VindelRulesException;
};

// A value is formally invalid under the given presentation settings.
class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Presentation settings that cannot be used.
class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A metadata key that the asked entity does not define.
class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(const std::string& schluessel, const MetaEntity* entitaet);
    const std::string& getSchluessel() const { return schluessel_; }
    // Not owned; may be gone when the exception is handled far away.
    const MetaEntity* getEntitaet() const { return entitaet_; }

private:
    std::string schluessel_;
    const MetaEntity* entitaet_;
};

// The integer part of an invalid rational number was asked for.
class DivisionByZero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vindelrules_39_0
