// Resources shipped inside the application rather than in bundles, found by name (the file
// name without folder or extension). Each layer registers its own; a load makes the object once
// and hands the same one back until it is destroyed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

class BuiltinResources {
  public:
    using Factory = std::function<Object*()>;

    static void Register(std::string name, Factory factory);
    // Null when nothing of that name is registered or the factory gives nothing.
    static Object* Load(std::string_view name);
    template <class T>
    static T* Load(std::string_view name) {
        return dynamic_cast<T*>(Load(name));
    }
};

}  // namespace engine
