/*
 * Stores variables in a chain of nested contexts, where reads search outward and the nearest store
 * wins. A store object is either plain, with its own values and enclosing store, or an update view
 * that redirects to another store through target. The view differs only in storeFor, which decides
 * where a write lands.
 */
#include "hostprint/FormatStateVariables.h"

namespace tarq::print2 {

FormatStateVariables::FormatStateVariables(int contextId_, BaseIntrusivePtr<FormatStateVariables> enclosing_)
    : contextId(contextId_), enclosing(std::move(enclosing_)) {}

// store must not be null. contextId is declared before viewOf and so is initialized first, while
// store has not yet been moved from. target unwraps a single level, so store should be a plain
// store and not a view itself.
FormatStateVariables::FormatStateVariables(UpdateTag, BaseIntrusivePtr<FormatStateVariables> store)
    : contextId(store->getContextId()), viewOf(std::move(store)) {}

BaseIntrusivePtr<FormatStateVariables>
FormatStateVariables::updateView(BaseIntrusivePtr<FormatStateVariables> store) {
    return BaseIntrusivePtr<FormatStateVariables>(new FormatStateVariables(UpdateTag{}, std::move(store)));
}

FormatStateVariables::~FormatStateVariables() = default;

const SimplyTypedMap::Wert* FormatStateVariables::lookup(const std::string& name) const {
    for (const FormatStateVariables* store = &target(); store != nullptr; store = store->enclosing.get()) {
        if (const SimplyTypedMap::Wert* found = store->values.find(name)) {
            return found;
        }
    }
    return nullptr;
}

SimplyTypedMap& FormatStateVariables::storeFor(const std::string& name) {
    FormatStateVariables& own = target();
    // A plain store writes to itself, even if an outer store has the name; the outer variable is
    // then hidden, not changed.
    if (!viewOf) {
        return own.values;
    }
    // If the global store holds "n" and the local one does not, a view's write changes the global
    // "n".
    for (FormatStateVariables* store = &own; store != nullptr; store = store->enclosing.get()) {
        if (store->values.hasVariable(name)) {
            return store->values;
        }
    }
    return own.values;
}

bool FormatStateVariables::hasVariable(const std::string& name) const {
    return lookup(name) != nullptr;
}

bool FormatStateVariables::getStringVariable(const std::string& name, std::string& value) const {
    const SimplyTypedMap::Wert* found = lookup(name);
    if (found == nullptr) {
        return false;
    }
    value = SimplyTypedMap::toText(*found);
    return true;
}

bool FormatStateVariables::getIntVariable(const std::string& name, int& value) const {
    const SimplyTypedMap::Wert* found = lookup(name);
    // The nearest variable decides: if its value cannot be read as a number, the result is false,
    // and outer stores are not tried.
    return found != nullptr && SimplyTypedMap::toInt(*found, value);
}

bool FormatStateVariables::getUnsignedVariable(const std::string& name, unsigned& value) const {
    const SimplyTypedMap::Wert* found = lookup(name);
    return found != nullptr && SimplyTypedMap::toUnsigned(*found, value);
}

void FormatStateVariables::setStringVariable(const std::string& name, const std::string& value) {
    storeFor(name).setStringVariable(name, value);
}

void FormatStateVariables::setIntVariable(const std::string& name, int value) {
    storeFor(name).setIntVariable(name, value);
}

void FormatStateVariables::setUnsignedVariable(const std::string& name, unsigned value) {
    storeFor(name).setUnsignedVariable(name, value);
}

int FormatStateVariables::getContextId() const {
    return target().contextId;
}

std::string FormatStateVariables::dump() const {
    return "FormatStateVariables Kontext " + std::to_string(getContextId()) + " mit " +
           std::to_string(target().values.size()) + " Variablen";
}

} // namespace tarq::print2
