// The cloud log service played on 127.0.0.1 (cpp-httplib, its own thread): GET
// /logstores/<store>/track (a trailing "/" allowed) records each arriving record's query pairs in their
// order, unescaped. Faults: every answer an error status, or an answer that breaks off (no complete reply).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class LoopbackLogService {
  public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    struct Record {
        std::string logStore;
        // The query as sent, undecoded.
        std::string rawQuery;
        // Its pairs in order, keys and values unescaped; APIVersion first.
        Pairs pairs;
        // The value of a key; empty when absent.
        std::string Get(const std::string& key) const;
    };
    enum class Mode { Accept, ServerError, BreakOff };

    // Listening when the constructor returns.
    LoopbackLogService();
    ~LoopbackLogService();
    LoopbackLogService(const LoopbackLogService&) = delete;
    LoopbackLogService& operator=(const LoopbackLogService&) = delete;

    // "http://127.0.0.1:<port>": the origin a host override sends the log host to.
    std::string origin() const;
    void SetMode(Mode mode);

    // Records the service accepted, in arrival order.
    std::vector<Record> accepted() const;
    // Every request that arrived, accepted or not.
    int requestCount() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testing_support
