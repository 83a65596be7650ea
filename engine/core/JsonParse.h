// JSON text to a Json value, faster than Json::parse for large documents.
#pragma once

#include <string_view>

#include "engine/core/Fields.h"

namespace engine {

// Reads the text as Json::parse does (the same value, member order and errors; a repeated key
// keeps its first place and its last value), but builds every object and array once at its
// final size instead of growing it member by member.
Json ParseJson(std::string_view text);

}  // namespace engine
