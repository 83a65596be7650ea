// Engine log sinks and filter.
#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel filter = LogLevel::Info;
    bool standardError = true;
    std::ofstream file;
    std::vector<std::shared_ptr<LogSink>> sinks;
};

LogState& state() {
    static LogState s;
    return s;
}

std::string FormatLine(const LogEntry& e) {
    std::string line = "[";
    line += LogLevelName(e.level);
    line += "] ";
    line += e.message;
    if (!e.context.empty()) {
        line += " (";
        line += e.context;
        line += ")";
    }
    return line;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
    auto& s = state();
    std::vector<std::shared_ptr<LogSink>> sinks;
    const LogEntry entry{level, std::string(message), std::string(context)};
    const bool passes = level >= s.filter;
    {
        std::lock_guard lock(s.mutex);
        if (passes) {
            const std::string line = FormatLine(entry);
            if (s.standardError) std::cerr << line << '\n';
            if (s.file.is_open()) s.file << line << std::endl;
        }
        sinks = s.sinks;
    }
    // Sinks run outside the lock so that a sink may log or remove itself.
    for (const auto& sink : sinks) {
        if (passes || sink->unfiltered()) sink->Write(entry);
    }
}

void Log::SetFilter(LogLevel minimum) {
    std::lock_guard lock(state().mutex);
    state().filter = minimum;
}

LogLevel Log::filter() {
    std::lock_guard lock(state().mutex);
    return state().filter;
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(state().mutex);
    state().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(state().mutex);
    auto& sinks = state().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetStandardError(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().standardError = enabled;
}

bool Log::OpenFile(const std::string& path) {
    std::lock_guard lock(state().mutex);
    auto& file = state().file;
    if (file.is_open()) file.close();
    if (path.empty()) return true;
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    file.open(path, std::ios::app);
    return file.is_open();
}

void Log::StandardOutput(std::string_view line) { std::cout << line << std::endl; }

}  // namespace engine
