// While a tree is copied: the copy of each original object in it, so a component's CloneInto
// can point references into the copied tree at the copy's matching objects.
#pragma once

#include <unordered_map>

#include "engine/object/Handle.h"
#include "engine/object/Object.h"

namespace engine {

class CloneMap {
  public:
    void Add(const Object* original, Object* copy) { copies_[original] = copy; }

    // The copy of original when it lies inside the copied tree, else original itself.
    template <class T>
    T* Map(T* original) const {
        const auto it = copies_.find(original);
        return it == copies_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    Handle<T> Map(const Handle<T>& original) const {
        return Handle<T>(Map(original.get()));
    }

  private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
