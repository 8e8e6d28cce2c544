#pragma once

#include <map>
#include <string>
#include <variant>

#include "hostprint/BaseObject.h"

// A map of named values that are texts, ints or unsigned ints: the export map of a fixation, the
// class variables of a fixation and the configuration variables of a component. Reading a value
// as text gives a number in decimal; reading a text as a number succeeds only for a whole
// decimal number in range.

namespace tarq::print2 {

class SimplyTypedMap : public BaseObject {
public:
    using Wert = std::variant<std::string, int, unsigned>;

    SimplyTypedMap();
    ~SimplyTypedMap() override;

    bool hasVariable(const std::string& name) const;
    bool getStringVariable(const std::string& name, std::string& value) const;
    bool getIntVariable(const std::string& name, int& value) const;
    bool getUnsignedVariable(const std::string& name, unsigned& value) const;

    // Insert or overwrite.
    void setStringVariable(const std::string& name, const std::string& value);
    void setIntVariable(const std::string& name, int value);
    void setUnsignedVariable(const std::string& name, unsigned value);
    void setVariable(const std::string& name, const Wert& value);
    bool removeVariable(const std::string& name);

    const Wert* find(const std::string& name) const;
    const std::map<std::string, Wert>& getEntries() const { return entries; }
    std::size_t size() const { return entries.size(); }

    static std::string toText(const Wert& value);
    static bool toInt(const Wert& value, int& result);
    static bool toUnsigned(const Wert& value, unsigned& result);

private:
    std::map<std::string, Wert> entries;
};

} // namespace tarq::print2
