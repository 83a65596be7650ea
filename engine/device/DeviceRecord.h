// The desktop stand-ins' record: every call a service is asked, one JSON object a line, in a
// file per service under <user data>/device/, so a person can see what the game reported.
#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace engine {

class DeviceRecord {
  public:
    // Appends {"service": service, "call": call, ...fields} to <user data>/device/<service>.jsonl.
    static void Write(const std::string& service, const std::string& call,
                      const Json& fields = Json::object());
    static std::string PathOf(const std::string& service);
};

}  // namespace engine
