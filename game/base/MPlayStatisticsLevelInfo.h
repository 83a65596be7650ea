// The statistics record of one play, filled as the play starts and ends and handed to the
// statistics sender.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "game/base/ESegmengt.h"

namespace engine {
class WebRequest;
}

namespace Lurix {

struct MPlayStatisticsLevelInfo {
    int32_t levelKey = 0;
    int32_t levelIndex = 0;
    int32_t score = 0;
    int32_t diffulityPoint = 0;
    bool isWin = false;
    int32_t undoNum = 0;
    int32_t wildNum = 0;
    int32_t fiveNum = 0;
    int32_t retryTimes = 0;
    int32_t combo = 0;
    std::string firstVersionName;
    int32_t intervalDays = 0;
    float purchaseSum = 0;
    int32_t incentiveVideoValue = 0;
    std::string incentiveVideoEachGroup;
    int32_t levelTime = 0;
    int32_t remainingCard = 0;
    ESegmengt segmengt = ESegmengt::None;
};

// The back-office sender of plays: each record becomes one GET address in a queue kept for the
// process, sent one at a time; a failed address stays at the head and is tried again. Off (Send
// drops the record) while no back-office address is set.
class MPlayStatistics {
  public:
    // The address prefix, ending in "/?" (PLAY_STATISTICS_URL of config.ini); empty means no
    // back-office service.
    static std::string URL();
    static inline std::string gameName = "zuvu";
    static constexpr int32_t kCheckEveryFrames = 20;
    // Addresses kept while the service cannot be reached; past this the oldest go.
    static constexpr size_t kMaxQueued = 500;

    // Queues the play's address (all twenty parameters, values escaped).
    static void Send(const MPlayStatisticsLevelInfo& info);
    // The address of one record for the given prefix.
    static std::string Address(const std::string& prefix, const MPlayStatisticsLevelInfo& info);
    // One frame of the sender.
    static void Update(int32_t frameCount);

    static const std::deque<std::string>& queue() { return _sendQueue; }
    static bool requestInFlight() { return _request != nullptr; }
    // Forgets the queue and any request (tests that boot several games).
    static void ResetForTests();

  private:
    static inline std::deque<std::string> _sendQueue;
    static inline std::shared_ptr<engine::WebRequest> _request;
};

}  // namespace Lurix
