// The engine log: info, warning, error and exception lines, a level filter, and sinks
// (standard error, a file, test captures). A message or context longer than kMaxLineBytes is
// cut there (at a character boundary) and marked, so outside data cannot flood the log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel : uint8_t { Info = 0, Warning = 1, Error = 2, Exception = 3 };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
    // Name of the scene object the line is tied to, when there is one.
    std::string context;
};

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
    // A sink that sees every line, also those the filter drops (test captures).
    virtual bool unfiltered() const { return false; }
};

class Log {
  public:
    static constexpr size_t kMaxLineBytes = 4096;

    static void Write(LogLevel level, std::string_view message, std::string_view context = {});
    static void Info(std::string_view message, std::string_view context = {}) {
        Write(LogLevel::Info, message, context);
    }
    static void Warning(std::string_view message, std::string_view context = {}) {
        Write(LogLevel::Warning, message, context);
    }
    static void Error(std::string_view message, std::string_view context = {}) {
        Write(LogLevel::Error, message, context);
    }
    static void Exception(std::string_view message, std::string_view context = {}) {
        Write(LogLevel::Exception, message, context);
    }

    // Lines below this level do not reach the filtered sinks.
    static void SetFilter(LogLevel minimum);
    static LogLevel filter();

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    // Standard error is a sink from the start; a headless benchmark may turn it off.
    static void SetStandardError(bool enabled);
    // Appends the log to a file as well (creating its folder); an empty path closes it. Every
    // file line starts with the local time; opening writes a start line naming the build's
    // version and the process, whatever the filter, so that runs can be told apart.
    static bool OpenFile(const std::string& path);

    // A line on the standard output, outside the log and its filter.
    static void StandardOutput(std::string_view line);
};

}  // namespace engine
