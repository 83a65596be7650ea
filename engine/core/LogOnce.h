// One error line per name: content faults (a sprite no atlas holds, a binding that names nothing,
// a text key with no row) are met again every time a screen is drawn, so each is logged the first
// time only. The log stays readable and a scripted run can check every line it holds.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

class LogOnce {
  public:
    // Logs the message as an error the first time this name is met; true when it did.
    static bool Error(std::string_view name, std::string_view message, std::string_view context = {}) {
        {
            std::lock_guard lock(mutex());
            if (!names().emplace(name).second) return false;
        }
        Log::Error(message, context);
        return true;
    }
    // Forgets every name met (a test that checks the line again).
    static void Reset() {
        std::lock_guard lock(mutex());
        names().clear();
    }

  private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::set<std::string, std::less<>>& names() {
        static std::set<std::string, std::less<>> n;
        return n;
    }
};

}  // namespace engine
