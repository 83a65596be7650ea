// Records, on a template, which view class it belongs to and which named objects fill that
// view's fields. Templates give the references as paths from the template root ("" or "." for
// the root itself); copies of the template point at their own objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace Lurix {

class VViewMarker : public engine::Component {
    ENGINE_TYPE(VViewMarker, engine::Component)

    VViewMarker() = default;

    std::string className;
    std::vector<std::string> fieldNameList;
    // Parallel to the names.
    std::vector<engine::Handle<engine::Object>> fieldValueList;

    // The reference recorded under that name, or null.
    engine::Object* Find(std::string_view fieldName) const;

  protected:
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;
};

}  // namespace Lurix
