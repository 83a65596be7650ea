// A registry of components of one type, found by their object's tag or name, exactly or
// ignoring case. The first manager of a type to be enabled is its instance. A component type
// derives its own manager class from RefereeManager<T> and declares it with ENGINE_TYPE.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

namespace Qel::Wyx::Referee {

class RefereeManagerBase : public engine::Component {
    ENGINE_TYPE(RefereeManagerBase, engine::Component)

  public:
    RefereeManagerBase() = default;

  protected:
    // Ordinal, by bytes; ignoring case folds ASCII letters only.
    static bool Same(std::string_view a, std::string_view b, bool ignoreCase) {
        if (!ignoreCase) return a == b;
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    }
};

template <class T>
class RefereeManager : public RefereeManagerBase {
  public:
    static RefereeManager* Instance() { return instance_; }

    std::vector<T*> References;

    void Add(T* reference) { References.push_back(reference); }
    void Remove(T* reference) {
        const auto it = std::find(References.begin(), References.end(), reference);
        if (it != References.end()) References.erase(it);
    }
    T* FindByTag(std::string_view tag, bool ignoreCase) const {
        return First([&](const T* r) { return Same(r->sceneObject()->tag(), tag, ignoreCase); });
    }
    std::vector<T*> FindAllByTag(std::string_view tag, bool ignoreCase) const {
        return All([&](const T* r) { return Same(r->sceneObject()->tag(), tag, ignoreCase); });
    }
    T* FindByName(std::string_view name, bool ignoreCase) const {
        return First([&](const T* r) { return Same(r->sceneObject()->name(), name, ignoreCase); });
    }
    std::vector<T*> FindAllByName(std::string_view name, bool ignoreCase) const {
        return All([&](const T* r) { return Same(r->sceneObject()->name(), name, ignoreCase); });
    }

  protected:
    void Enabled() override {
        if (!instance_) instance_ = this;
    }
    void Destroyed() override {
        if (instance_ == this) instance_ = nullptr;
    }

  private:
    template <class P>
    T* First(P match) const {
        for (T* r : References) {
            if (r && match(r)) return r;
        }
        return nullptr;
    }
    template <class P>
    std::vector<T*> All(P match) const {
        std::vector<T*> out;
        for (T* r : References) {
            if (r && match(r)) out.push_back(r);
        }
        return out;
    }
    static inline RefereeManager* instance_ = nullptr;
};

// A component that registers itself with its manager when enabled; subclasses say how.
class RefereeBehaviour : public engine::Component {
    ENGINE_TYPE(RefereeBehaviour, engine::Component)

  public:
    RefereeBehaviour() = default;

  protected:
    // Unless replaced, each logs that it is not implemented.
    void Enabled() override;
    void Disabled() override;
};

}  // namespace Qel::Wyx::Referee
