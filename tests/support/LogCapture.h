// Records every log line while it lives, filtered or not, for tests that assert on messages.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<engine::LogEntry>& entries() const;
    // Messages of one level, in order.
    std::vector<std::string> Messages(engine::LogLevel level) const;
    // How many lines of that level contain the text.
    int Count(engine::LogLevel level, std::string_view text) const;
    bool Contains(engine::LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    void Clear();

  private:
    struct Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace testing_support
