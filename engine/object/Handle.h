// A weak reference to an engine object that reads as null once the object is destroyed.
// Engine objects belong to the engine; everything else holds them through handles.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : ptr_(object) {
        if (object != nullptr) ref_ = object->weak_from_this();
    }
    Handle(const std::shared_ptr<T>& object) : Handle(object.get()) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.get())) {}

    // Null once the object is destroyed or gone.
    T* get() const {
        if (ptr_ == nullptr || ref_.expired() || ptr_->isDestroyed()) return nullptr;
        return ptr_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        ref_.reset();
    }

    // Two handles to destroyed objects are equal, like two nulls.
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

  private:
    std::weak_ptr<Object> ref_;
    T* ptr_ = nullptr;
};

}  // namespace engine
