#pragma once

#include <map>
#include <memory>
#include <string>

#include "hostprint/BaseObject.h"

// Creates the classes that a print template names. A plug-in registers its print classes by
// name before a print; while the framework reads the template it asks the factory for a new
// instance whenever it meets such a name.

namespace tarq::print2 {

class ObjectAllocatorBase {
public:
    ObjectAllocatorBase() = default;
    ObjectAllocatorBase(const ObjectAllocatorBase&) = delete;
    ObjectAllocatorBase& operator=(const ObjectAllocatorBase&) = delete;
    virtual ~ObjectAllocatorBase();

    // A new object, owned by the caller (reference count 0).
    virtual BaseObject* createInstance() = 0;
    // Called by the factory on every new instance before it is handed out; does nothing here.
    virtual void initInstance(BaseObject* instance);
};

// The allocator of one class: a new, default-constructed T.
template <class T> class ObjectAllocator : public ObjectAllocatorBase {
public:
    BaseObject* createInstance() override { return new T(); }
};

class ObjectFactory {
public:
    ObjectFactory();
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;
    ~ObjectFactory();

    // Registers the allocator under the name; the factory owns it from now on (also when the
    // registration is refused). Returns false, keeping the first registration, when the name is
    // taken or empty, or the allocator is null.
    bool registerClass(std::string name, ObjectAllocatorBase* allocator);

    template <class T> bool registerClass(std::string name) {
        return registerClass(std::move(name), new ObjectAllocator<T>());
    }

    bool isRegistered(const std::string& name) const;

    // A new instance of the class registered under the name; empty when there is none.
    BaseIntrusivePtr<BaseObject> createObject(const std::string& name) const;

private:
    std::map<std::string, std::unique_ptr<ObjectAllocatorBase>> allocators;
};

} // namespace tarq::print2
