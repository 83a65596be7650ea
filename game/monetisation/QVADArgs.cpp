// Ad event records.
#include "game/monetisation/QVADArgs.h"

#include <chrono>

#include "engine/core/Fields.h"

namespace Lurix {

// Turns an ad message from JSON text into the record for listeners. Parsing runs with exceptions
// off, so malformed text ends as nullopt just like valid JSON that is no object. FromMessage then
// copies the texts, but puts the local receive time in place of the message's own ad_date.
std::optional<QVAdBaseData> QVAdBaseData::Parse(const std::string& json) {
    const engine::Json parsed = engine::Json::parse(json, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    const auto text = [&](const char* name) {
        const auto it = parsed.find(name);
        return it != parsed.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    return QVAdBaseData{text("ad_pid"), text("ad_adtype"), text("ad_adnet"), text("ad_date"),
                        text("ad_event")};
}

std::string QVADArgs::ReceiveTime() {
    // Ticks of 100 ns since 0001-01-01, divided by 1000.
    constexpr int64_t kEpochTicks = 621355968000000000LL;
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
    // Nanoseconds become ticks first, then tenths of a millisecond: one second adds 10000.
    return std::to_string((kEpochTicks + sinceEpoch / 100) / 1000);
}

QVADArgs QVADArgs::FromMessage(const QVAdBaseData& data) {
    // Other events, such as onAdClosed, keep 0 and are told apart by the method text.
    int32_t event = 0;
    if (data.ad_event == QVADMethod::onAdShow) event = 1;
    if (data.ad_event == QVADMethod::onAdClicked) event = 2;
    return QVADArgs(data.ad_pid, data.ad_adtype, data.ad_adnet, ReceiveTime(), data.ad_event, event);
}

}  // namespace Lurix
