#pragma once

#include "vindelrules/verifiers/IUstIdNrValidator.h"

#include <map>
#include <memory>
#include <string>

namespace vindelrules_39_0 {

// The process-wide register of the country checks of VAT identification
// numbers, keyed by the exact two-letter prefix (Greece is "EL").
class UstIdNrValidatorRegister {
public:
    // The one register, created and filled on first use.
    static const UstIdNrValidatorRegister& getInstance();

    // The check registered under exactly this key, or null.
    const IUstIdNrValidator* getValidator(const std::string& laenderkuerzel) const;

    UstIdNrValidatorRegister(const UstIdNrValidatorRegister&) = delete;
    UstIdNrValidatorRegister& operator=(const UstIdNrValidatorRegister&) = delete;

private:
    UstIdNrValidatorRegister();
    void registriere(std::unique_ptr<IUstIdNrValidator> validator);

    std::map<std::string, std::unique_ptr<IUstIdNrValidator>> validatoren_;
};

} // namespace vindelrules_39_0
