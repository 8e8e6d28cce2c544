#pragma once

#include <string>

#include "hostprint/BaseObject.h"
#include "hostprint/SimplyTypedMap.h"

// One variable store of a print: the global store (scope 1) or the local store of one iteration
// context (scope 2: a form, a block, a row group, a field, ...). Local stores nest as the
// running data nests; a lookup goes out from the store through the enclosing contexts to the
// global store. Writing puts the value into the store itself, so it ends with its context,
// except through an update view (FormatState::getVariablesForUpdate), which changes a variable
// in the innermost store that already holds it.

namespace tarq::print2 {

class FormatStateVariables : public BaseObject {
public:
    // A global store (no enclosing store) or a context inside enclosing.
    FormatStateVariables(int contextId, BaseIntrusivePtr<FormatStateVariables> enclosing);
    // An update view over the store.
    static BaseIntrusivePtr<FormatStateVariables> updateView(BaseIntrusivePtr<FormatStateVariables> store);
    ~FormatStateVariables() override;

    bool hasVariable(const std::string& name) const;
    bool getStringVariable(const std::string& name, std::string& value) const;
    bool getIntVariable(const std::string& name, int& value) const;
    bool getUnsignedVariable(const std::string& name, unsigned& value) const;

    void setStringVariable(const std::string& name, const std::string& value);
    void setIntVariable(const std::string& name, int value);
    void setUnsignedVariable(const std::string& name, unsigned value);

    // 0 for the global store, a number unique within the print for every context.
    int getContextId() const;
    // The values held by this store itself, without the enclosing ones.
    const SimplyTypedMap& getOwnValues() const { return target().values; }
    FormatStateVariables* getEnclosing() const { return target().enclosing.get(); }

    std::string dump() const override;

private:
    struct UpdateTag {};
    FormatStateVariables(UpdateTag, BaseIntrusivePtr<FormatStateVariables> store);

    const FormatStateVariables& target() const { return viewOf ? *viewOf : *this; }
    FormatStateVariables& target() { return viewOf ? *viewOf : *this; }
    const SimplyTypedMap::Wert* lookup(const std::string& name) const;
    // The store that a write goes to.
    SimplyTypedMap& storeFor(const std::string& name);

    int contextId;
    BaseIntrusivePtr<FormatStateVariables> enclosing;
    SimplyTypedMap values;
    BaseIntrusivePtr<FormatStateVariables> viewOf;
};

} // namespace tarq::print2
