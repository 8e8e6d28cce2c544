#pragma once

#include <string>

namespace vindelrules_39_0 {

// The check of the national part of a VAT identification number of one member
// state: whether it is well formed and carries the right check digit or letter.
class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;
    // The national part is the text after the two-letter prefix, as the caller
    // cut it; any text gets an answer, nothing raises.
    virtual bool validate(const std::string& nummer) const = 0;
    // The two-letter key of the country, the same text as its key in the register.
    virtual std::string getLaenderkuerzel() const = 0;
};

} // namespace vindelrules_39_0
