// How outside data (stored archives, config values, server replies) appears in the log: by its
// length and digest, never its text, which may be huge or hold account ids.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

// "<n> bytes, md5 <32 hex digits>".
std::string DataSummary(std::string_view data);
// A short value of no secret kind (a config line, a setting) as itself; a longer one (over 80
// bytes) as its summary.
std::string ShortOrSummary(std::string_view data);
// An exception's message without the text it may quote: a JSON error gives its kind and, for a
// parse error, the byte where it stopped; another exception its own message.
std::string JsonErrorText(const std::exception& error);

}  // namespace engine
