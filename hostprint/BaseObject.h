#pragma once

#include <string>
#include <utility>

// The root of every object of the print framework and of the print classes that a plug-in hands
// to it. Objects are shared through an intrusive reference count: whoever holds a
// BaseIntrusivePtr keeps the object alive, and the last one deletes it. Objects are created with
// a count of 0, so a freshly created object belongs to the first pointer that takes it.

namespace tarq::print2 {

class BaseObject {
public:
    BaseObject() = default;
    BaseObject(const BaseObject&) = delete;
    BaseObject& operator=(const BaseObject&) = delete;
    virtual ~BaseObject();

    // A one-line description of the object for diagnostics.
    virtual std::string dump() const;

    void addReference() const { ++referenceCount; }
    // Deletes the object when the last reference goes.
    void releaseReference() const;
    int getReferenceCount() const { return referenceCount; }

private:
    mutable int referenceCount = 0;
};

template <class T> class BaseIntrusivePtr {
public:
    BaseIntrusivePtr() = default;
    BaseIntrusivePtr(T* object) : pointer(object) { acquire(); }
    BaseIntrusivePtr(const BaseIntrusivePtr& other) : pointer(other.pointer) { acquire(); }
    BaseIntrusivePtr(BaseIntrusivePtr&& other) noexcept : pointer(std::exchange(other.pointer, nullptr)) {}
    template <class U> BaseIntrusivePtr(const BaseIntrusivePtr<U>& other) : pointer(other.get()) {
        acquire();
    }
    ~BaseIntrusivePtr() { release(); }

    BaseIntrusivePtr& operator=(BaseIntrusivePtr other) noexcept {
        std::swap(pointer, other.pointer);
        return *this;
    }

    T* get() const { return pointer; }
    T* operator->() const { return pointer; }
    T& operator*() const { return *pointer; }
    explicit operator bool() const { return pointer != nullptr; }
    void reset() { BaseIntrusivePtr().swap(*this); }
    void swap(BaseIntrusivePtr& other) noexcept { std::swap(pointer, other.pointer); }

private:
    void acquire() {
        if (pointer != nullptr) {
            pointer->addReference();
        }
    }
    void release() {
        if (pointer != nullptr) {
            pointer->releaseReference();
        }
    }

    T* pointer = nullptr;
};

// The object as U when it is one, else an empty pointer.
template <class U, class T> BaseIntrusivePtr<U> dynamicPointerCast(const BaseIntrusivePtr<T>& object) {
    return BaseIntrusivePtr<U>(dynamic_cast<U*>(object.get()));
}

} // namespace tarq::print2
