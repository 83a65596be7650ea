// The lookup of a module the caller's work needs (a grant, a save, a purchase, a panel to open).
// V::Module answers null in silence, which suits a module the caller can do without (a statistics
// line, a festival mark); here a missing module drops the caller's work, so an error names the
// module and the caller, once per module type and call site: a frame loop that asks again does
// not flood the log.
#pragma once

#include <memory>
#include <source_location>

#include "framework/core/V.h"

namespace engine {
class TypeInfo;
}

namespace Lurix {

// The error line of a missing required module, logged once per module type and call site.
void LogMissingModule(const engine::TypeInfo& type, const std::source_location& caller);

template <class T>
std::shared_ptr<T> RequiredModule(std::source_location caller = std::source_location::current()) {
    auto found = V::Module<T>();
    if (!found) LogMissingModule(T::StaticType(), caller);
    return found;
}

}  // namespace Lurix
