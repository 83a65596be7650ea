// Log forms of outside data.
#include "engine/net/OutsideData.h"

#include <nlohmann/json.hpp>

#include "engine/net/Md5.h"

namespace engine {

std::string DataSummary(std::string_view data) {
    return std::to_string(data.size()) + " bytes, md5 " + Md5Hex(data);
}

std::string ShortOrSummary(std::string_view data) {
    constexpr size_t kShown = 80;
    // The limit is inclusive: 80 bytes are shown as they are, 81 become a summary.
    if (data.size() <= kShown) return std::string(data);
    return DataSummary(data);
}

std::string JsonErrorText(const std::exception& error) {
    // parse_error derives from json::exception, so it has to be tested first or its byte position
    // would be lost. The library's own message is avoided because it can quote the input.
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error)) {
        return "JSON parse error " + std::to_string(parse->id) + " at byte " + std::to_string(parse->byte);
    }
    if (const auto* json = dynamic_cast<const nlohmann::json::exception*>(&error)) {
        return "JSON error " + std::to_string(json->id);
    }
    return error.what();
}

}  // namespace engine
