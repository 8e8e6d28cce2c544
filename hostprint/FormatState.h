#pragma once

#include <map>
#include <string>
#include <vector>

#include "hostprint/BaseObject.h"
#include "hostprint/FormatStateVariables.h"

// The running state of one print: the global variable store, the stack of iteration contexts
// with their local stores, and the services that print classes look up by name (the data-set
// service among them).

namespace tarq::print2 {

class FormatState : public BaseObject {
public:
    static constexpr int SCOPE_GLOBAL = 1;
    static constexpr int SCOPE_LOCAL = 2;

    FormatState();
    ~FormatState() override;

    // Scope 1: the global store. Scope 2: the store of the innermost open context; absent while
    // no context is open. Any other scope is absent. False when absent (store is then emptied).
    bool getVariables(int scope, BaseIntrusivePtr<FormatStateVariables>& store) const;
    // The same store as an update view: a write changes the variable in the innermost store
    // that holds it (the enclosing contexts and the global store included), else in the store.
    bool getVariablesForUpdate(int scope, BaseIntrusivePtr<FormatStateVariables>& store) const;

    void addService(const std::string& name, BaseIntrusivePtr<BaseObject> service);
    bool getService(const std::string& name, BaseIntrusivePtr<BaseObject>& service) const;
    // The service offered under the name as the type asked for; empty when it is absent or of
    // another type.
    template <class T> BaseIntrusivePtr<T> getServiceAs(const std::string& name) const {
        BaseIntrusivePtr<BaseObject> found;
        if (!getService(name, found)) {
            return BaseIntrusivePtr<T>();
        }
        return dynamicPointerCast<T>(found);
    }

    // Opens a context inside the innermost one; its local variables end with closeContext.
    void openContext();
    void closeContext();
    std::size_t getContextDepth() const { return contexts.size(); }

    // Opens a context for its lifetime.
    class ContextScope {
    public:
        explicit ContextScope(FormatState& state_) : state(state_) { state.openContext(); }
        ~ContextScope() { state.closeContext(); }
        ContextScope(const ContextScope&) = delete;
        ContextScope& operator=(const ContextScope&) = delete;

    private:
        FormatState& state;
    };

private:
    BaseIntrusivePtr<FormatStateVariables> global;
    std::vector<BaseIntrusivePtr<FormatStateVariables>> contexts;
    std::map<std::string, BaseIntrusivePtr<BaseObject>> services;
    int nextContextId = 1;
};

} // namespace tarq::print2
