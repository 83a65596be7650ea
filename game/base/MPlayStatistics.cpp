// Back-office sender of plays.
#include <utility>

#include "engine/net/UriEscape.h"
#include "engine/net/WebRequest.h"
#include "framework/core/V.h"
#include "framework/data/VStatisticsSetting.h"
#include "game/base/MPlayStatisticsLevelInfo.h"

namespace Lurix {
namespace {

// Turns play records into GET addresses and sends them in order, one request at a time. Send only
// appends to the queue; Update starts a request for the head and settles it on a later call. The
// head stays queued while its request runs, and both the trimming in Send and the pop in Update
// rely on that. The timeout keeps an unanswered request from holding up the queue for good.
constexpr double kRequestTimeoutSeconds = 20;

}  // namespace

std::string MPlayStatistics::Address(const std::string& prefix, const MPlayStatisticsLevelInfo& info) {
    const auto n = [](auto v) { return std::to_string(v); };
    const std::pair<const char*, std::string> params[] = {
        {"game_name=", gameName},
        {"stcs_type=", "level_end"},
        {"i_param1=", n(info.levelKey)},
        {"i_param2=", n(info.levelIndex)},
        {"i_param3=", n(info.score)},
        {"i_param4=", n(info.diffulityPoint)},
        {"str_param7=", info.isWin ? "win" : "lose"},
        {"str_param8=", info.firstVersionName},
        {"i_param9=", n(info.undoNum)},
        {"str_param10=", info.incentiveVideoEachGroup},
        {"i_param11=", n(info.wildNum)},
        {"i_param12=", n(info.fiveNum)},
        {"i_param13=", n(info.retryTimes)},
        {"str_param14=", n(static_cast<int32_t>(info.segmengt))},
        {"i_param15=", n(info.combo)},
        {"f_param5=", n(info.purchaseSum)},
        {"i_param16=", n(info.intervalDays)},
        {"str_param19=", n(info.incentiveVideoValue)},
        {"i_param17=", n(info.levelTime)},
        {"i_param18=", n(info.remainingCard)},
    };
    std::string out = prefix;
    bool first = true;
    for (const auto& [name, value] : params) {
        // The prefix already ends in its question mark, so separators start with the second
        // parameter.
        if (!first) out += '&';
        first = false;
        out += name;
        // Only the values are escaped, so an ampersand inside a version name cannot split the
        // query.
        out += engine::EscapeUriComponent(value);
    }
    return out;
}

std::string MPlayStatistics::URL() {
    return VStatisticsSetting::instance().playStatisticsUrl();
}

void MPlayStatistics::Send(const MPlayStatisticsLevelInfo& info) {
    const std::string prefix = URL();
    if (prefix.empty()) return;
    // With 501 addresses and a request running, index 1 is dropped, because Update pops index 0
    // when that request succeeds; with none running, index 0 is dropped.
    _sendQueue.push_back(Address(prefix, info));
    // The head may be in flight; the oldest waiting ones go.
    while (_sendQueue.size() > kMaxQueued) _sendQueue.erase(_sendQueue.begin() + (_request ? 1 : 0));
}

void MPlayStatistics::Update(int32_t frameCount) {
    if (_request) {
        // Completion is looked at only on frames divisible by kCheckEveryFrames: a request done on
        // frame 41 is settled on frame 60.
        if (frameCount % kCheckEveryFrames != 0 || !_request->isDone()) return;
        if (_request->isNetworkError() || _request->isHttpError()) {
            // The address is not popped here, so the next call starts a new request for it.
            V::LogError("后台统计发送失败: " + _request->error());
        } else if (!_sendQueue.empty()) {
            _sendQueue.pop_front();
        }
        _request->Dispose();
        _request.reset();
        return;
    }
    if (_sendQueue.empty()) return;
    _request = engine::WebRequest::Get(_sendQueue.front());
    _request->setTimeout(kRequestTimeoutSeconds);
    _request->Send();
}

void MPlayStatistics::ResetForTests() {
    if (_request) _request->Dispose();
    _request.reset();
    _sendQueue.clear();
}

}  // namespace Lurix
