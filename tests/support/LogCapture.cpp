// Test log capture.
#include "tests/support/LogCapture.h"

namespace testing_support {

// Collects log entries through a sink that is registered with the engine's log from construction
// to destruction. The queries scan the stored entries in the order written. The reference that
// entries() returns shows later writes and is emptied by Clear, while Messages returns copies.
struct LogCapture::Sink : engine::LogSink {
    std::vector<engine::LogEntry> entries;
    void Write(const engine::LogEntry& entry) override { entries.push_back(entry); }
    bool unfiltered() const override { return true; }
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    engine::Log::AddSink(sink_);
}
LogCapture::~LogCapture() {
    engine::Log::RemoveSink(sink_);
}

const std::vector<engine::LogEntry>& LogCapture::entries() const {
    return sink_->entries;
}

std::vector<std::string> LogCapture::Messages(engine::LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : sink_->entries) {
        if (e.level == level) out.push_back(e.message);
    }
    return out;
}

int LogCapture::Count(engine::LogLevel level, std::string_view text) const {
    int n = 0;
    for (const auto& e : sink_->entries) {
        // A line that holds the text twice counts once, and an empty text matches every line of
        // the level.
        if (e.level == level && e.message.find(text) != std::string::npos) ++n;
    }
    return n;
}

void LogCapture::Clear() {
    sink_->entries.clear();
}

}  // namespace testing_support
