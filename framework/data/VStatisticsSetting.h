// Where the statistics records go: the log service's project, log store and region host. One
// setting for the process, with defaults in the code; config.ini may point it elsewhere
// (STATISTICS_PROJECT, STATISTICS_LOG_STORE, STATISTICS_SERVER,
// PLAY_STATISTICS_URL).
#pragma once

#include <string>

namespace Lurix {

class VStatisticsSetting {
  public:
    static VStatisticsSetting& instance();
    // Back to the defaults (tests that boot several games).
    static void ResetForTests();

    const std::string& projectName() const { return _projectName; }
    const std::string& logStore() const { return _logStore; }
    const std::string& serverAddress() const { return _serverAddress; }
    // All three set, the project and server as host-name labels (letters, digits, "-", "."), the
    // store as one path segment (also "_"): no value can change where the address points.
    bool isValid() const;
    // The back-office address prefix of the plays: http(s), ending in "/?"; empty (off) when
    // unset or of another form.
    std::string playStatisticsUrl() const;

    std::string _projectName = "zuvu";
    std::string _logStore = "database";
    std::string _serverAddress = "log.zuvu.example";
    std::string _playStatisticsUrl;
};

}  // namespace Lurix
