/*
 * Holds the variable stores and services of one print. Contexts form a stack whose stores each
 * point to the one below, the lowest to the global store, so opening and closing must be strictly
 * nested.
 */
#include "hostprint/FormatState.h"

namespace tarq::print2 {

FormatState::FormatState() : global(new FormatStateVariables(0, BaseIntrusivePtr<FormatStateVariables>())) {}

FormatState::~FormatState() = default;

bool FormatState::getVariables(int scope, BaseIntrusivePtr<FormatStateVariables>& store) const {
    if (scope == SCOPE_GLOBAL) {
        store = global;
    } else if (scope == SCOPE_LOCAL && !contexts.empty()) {
        store = contexts.back();
    } else {
        store.reset();
    }
    return static_cast<bool>(store);
}

bool FormatState::getVariablesForUpdate(int scope, BaseIntrusivePtr<FormatStateVariables>& store) const {
    if (!getVariables(scope, store)) {
        return false;
    }
    // The view wraps the plain store just fetched; reads behave as before, only the target of
    // writes changes.
    store = FormatStateVariables::updateView(store);
    return true;
}

void FormatState::addService(const std::string& name, BaseIntrusivePtr<BaseObject> service) {
    services[name] = std::move(service);
}

bool FormatState::getService(const std::string& name, BaseIntrusivePtr<BaseObject>& service) const {
    const auto found = services.find(name);
    if (found == services.end()) {
        service.reset();
        return false;
    }
    service = found->second;
    // A name registered with an empty pointer counts as absent.
    return static_cast<bool>(service);
}

void FormatState::openContext() {
    BaseIntrusivePtr<FormatStateVariables> enclosing = contexts.empty() ? global : contexts.back();
    // Ids only count up and are not reused: after closing context 2, the next one opened is 3.
    contexts.emplace_back(new FormatStateVariables(nextContextId++, std::move(enclosing)));
}

void FormatState::closeContext() {
    if (!contexts.empty()) {
        contexts.pop_back();
    }
}

} // namespace tarq::print2
