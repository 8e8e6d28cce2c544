/*
 * Lets heap objects carry their own reference count and delete themselves.
 */
#include "hostprint/BaseObject.h"

#include <typeinfo>

namespace tarq::print2 {

BaseObject::~BaseObject() = default;

std::string BaseObject::dump() const {
    return std::string(typeid(*this).name()) + " (Referenzen: " + std::to_string(referenceCount) + ")";
}

void BaseObject::releaseReference() const {
    // Called at count 1 or 0, this deletes the object; don't touch it afterwards.
    if (--referenceCount <= 0) {
        delete this;
    }
}

} // namespace tarq::print2
