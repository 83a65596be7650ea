// Built-in resources by name.
#include "engine/assets/BuiltinResources.h"

#include <map>

#include "engine/object/Handle.h"
#include "engine/object/Object.h"

namespace engine {
namespace {

// Maps names to factories, makes an object when its name is first loaded, and keeps a handle
// through which later loads return the same one.
struct Resource {
    BuiltinResources::Factory factory;
    Handle<Object> loaded;
};

std::map<std::string, Resource, std::less<>>& resources() {
    static std::map<std::string, Resource, std::less<>> map;
    return map;
}

}  // namespace

void BuiltinResources::Register(std::string name, Factory factory) {
    // A name registered again gets the new factory and an empty handle, so the next load makes a
    // new object.
    resources()[std::move(name)] = Resource{std::move(factory), nullptr};
}

Object* BuiltinResources::Load(std::string_view name) {
    const auto it = resources().find(name);
    if (it == resources().end()) return nullptr;
    if (Object* loaded = it->second.loaded.get()) return loaded;
    Object* made = it->second.factory ? it->second.factory() : nullptr;
    // A null result leaves the handle empty, so the next load asks the factory again.
    it->second.loaded = Handle<Object>(made);
    return made;
}

}  // namespace engine
