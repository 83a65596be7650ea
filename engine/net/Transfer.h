// One request's work as the worker thread sees it: what to fetch, the progress it reports while
// running, and the result it hands back. Shared by the request (main thread) and the worker.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebForm.h"

namespace engine {

struct Transfer {
    // --- set on the main thread before the worker sees it ---
    std::string url;
    bool post = false;
    WebForm form;
    // Seconds; 0 is no limit.
    double timeoutSeconds = 0;
    // Seconds to connect; 0 is no limit.
    double connectTimeoutSeconds = 0;
    // Slower than this many bytes a second for lowSpeedSeconds ends the transfer; 0 is no limit.
    int64_t lowSpeedBytesPerSecond = 0;
    int32_t lowSpeedSeconds = 0;
    // A longer body ends the transfer with an error; 0 is no limit.
    int64_t maxBodyBytes = 0;
    // Empty: the body stays in memory; otherwise it is written to this file.
    std::string downloadPath;
    // Extra request headers, name and value.
    std::vector<std::pair<std::string, std::string>> headers;

    // --- written by the worker while it runs, read by Net::Poll ---
    std::atomic<int64_t> receivedBytes{0};
    // -1 while the size is not known.
    std::atomic<int64_t> expectedBytes{-1};
    // Set by the main thread; the worker drops the transfer.
    std::atomic<bool> cancelled{false};
    // Set by the worker when the body went over maxBodyBytes.
    bool tooLarge = false;

    // --- written by the worker before it hands the transfer back, then only read ---
    bool networkError = false;
    int64_t responseCode = 0;
    std::string error;
    std::string body;
};

}  // namespace engine
