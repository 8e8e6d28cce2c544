/*
 * Maps class names to allocators that the factory owns, and creates objects by looking up a name,
 * letting its allocator build the instance and then initialise it.
 */
#include "hostprint/ObjectFactory.h"

namespace tarq::print2 {

ObjectAllocatorBase::~ObjectAllocatorBase() = default;

void ObjectAllocatorBase::initInstance(BaseObject*) {}

ObjectFactory::ObjectFactory() = default;

ObjectFactory::~ObjectFactory() = default;

bool ObjectFactory::registerClass(std::string name, ObjectAllocatorBase* allocator) {
    // Ownership is taken before the checks, so a refused allocator is deleted on return.
    std::unique_ptr<ObjectAllocatorBase> owned(allocator);
    if (name.empty() || !owned || allocators.count(name) != 0) {
        return false;
    }
    allocators.emplace(std::move(name), std::move(owned));
    return true;
}

bool ObjectFactory::isRegistered(const std::string& name) const {
    return allocators.count(name) != 0;
}

BaseIntrusivePtr<BaseObject> ObjectFactory::createObject(const std::string& name) const {
    const auto found = allocators.find(name);
    if (found == allocators.end()) {
        return BaseIntrusivePtr<BaseObject>();
    }
    // The smart pointer holds the object before initInstance sees it; a null from createInstance
    // skips that call and is returned as an empty pointer.
    BaseIntrusivePtr<BaseObject> instance(found->second->createInstance());
    if (instance) {
        found->second->initInstance(instance.get());
    }
    return instance;
}

} // namespace tarq::print2
