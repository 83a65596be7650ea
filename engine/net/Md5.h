// MD5 digests as upper-case hex, the form bundle manifests and the services use.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

std::string Md5Hex(std::span<const uint8_t> bytes);
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
