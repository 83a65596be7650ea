// Percent-escaping for the parts of URLs the game builds from data: components, path segments
// and form fields. Escapes use upper-case hex.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Everything but the unreserved characters A-Z a-z 0-9 - . _ ~ is escaped ("a b/c" -> "a%20b%2Fc").
std::string EscapeUriComponent(std::string_view text);
// As a component, but the characters a path segment may hold stay (! $ & ' ( ) * + , ; = : @);
// "/" is escaped, since it would end the segment.
std::string EscapePathSegment(std::string_view text);
// application/x-www-form-urlencoded: space as "+", A-Z a-z 0-9 * - . _ kept, the rest escaped.
std::string UrlFormEncode(std::string_view text);
// "name=value&name=value", each side form-encoded.
std::string UrlFormEncode(const std::vector<std::pair<std::string, std::string>>& fields);
// Undoes percent-escapes; a "%" not followed by two hex digits stays as it is. "+" stays "+".
std::string UnescapeUri(std::string_view text);

}  // namespace engine
