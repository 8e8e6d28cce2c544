#pragma once

#include <string>

#include "hostprint/BaseObject.h"

namespace tarq::plugin2::iface {
class IPrintDaten;
}

namespace tarq::print2 {
class DataField;
class FormatState;
} // namespace tarq::print2

namespace tarq::print2::businesslogic::formatter {

// What a formatter is given for one printed field. Everything is borrowed from the caller for
// the one call.
struct FieldContext {
    const DataField* field = nullptr;
    FormatState* state = nullptr;
    // The tax year of the print ("2020").
    std::string veranlagungszeitraum;
    // The block's print data; null when the data-set service could not be found.
    plugin2::iface::IPrintDaten* printDaten = nullptr;
};

// Turns a field's stored value into its printed text. A formatter holds no data, so one
// instance serves every field and every thread.
class Formatter : public BaseObject {
public:
    ~Formatter() override;

    // The printed text. When kzWert is given, the formatter writes the Kennzahl value into it
    // as its rule says; where a rule writes none, the caller's text stays as it was.
    virtual std::string format(const FieldContext& context, std::string* kzWert) const = 0;
};

// The text with every byte outside "0" to "9" removed (bytes of multi-byte characters too).
std::string extractDigits(const std::string& text);

} // namespace tarq::print2::businesslogic::formatter
