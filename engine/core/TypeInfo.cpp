// Runtime type registry.
#include "engine/core/TypeInfo.h"

#include <unordered_map>

namespace engine {
namespace {

// Keeps a name map and an ordered list of the TypeInfo objects, filled by their constructor as
// each one is built; lookups hand out pointers to those same objects, which the registry does not
// own. The map's keys are views into each object's own fullName_, so a registered TypeInfo must
// stay alive and in place.
struct Registry {
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::vector<const TypeInfo*> all;
};

// Built on first use, so types registered while other source files' statics are being initialised
// find it ready.
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

TypeInfo::TypeInfo(std::string fullName, const TypeInfo* base, Factory factory)
    : fullName_(std::move(fullName)), base_(base), factory_(factory) {
    auto& r = registry();
    // The first registration of a name wins; a second one would be a build mistake.
    if (r.byName.emplace(fullName_, this).second) r.all.push_back(this);
}

std::string_view TypeInfo::name() const {
    const auto dot = fullName_.rfind('.');
    return dot == std::string::npos ? std::string_view(fullName_)
                                    : std::string_view(fullName_).substr(dot + 1);
}

bool TypeInfo::IsSubclassOf(const TypeInfo& other) const {
    for (const TypeInfo* t = base_; t != nullptr; t = t->base_) {
        // Types are compared by address, not by name.
        if (t == &other) return true;
    }
    return false;
}

std::shared_ptr<Reflected> TypeInfo::Create() const {
    return factory_ ? factory_() : nullptr;
}

const TypeInfo* TypeInfo::Find(std::string_view fullName) {
    auto& r = registry();
    const auto it = r.byName.find(fullName);
    return it == r.byName.end() ? nullptr : it->second;
}

const std::vector<const TypeInfo*>& TypeInfo::All() {
    return registry().all;
}

const TypeInfo& Reflected::StaticType() {
    // The null base ends the walk in IsSubclassOf, and the null factory makes Create return null.
    static const TypeInfo info("System.Object", nullptr, nullptr);
    return info;
}

}  // namespace engine
