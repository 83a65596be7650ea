// Machine facts from /proc and /sys, quality levels, layer collisions.
#include "engine/platform/SystemInfo.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/utsname.h>

namespace engine {
namespace {

// The number after "name" and a colon on the first line that starts with name.
std::optional<double> ReadProcValue(const char* path, const std::string& name) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test;
        // a longer key beginning with name would pass it too.
        if (line.rfind(name, 0) != 0) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::istringstream value(line.substr(colon + 1));
        double v = 0;
        // Extraction stops at the unit, so "MemTotal: 16384000 kB" gives 16384000. A matching line
        // without a number does not end the search.
        if (value >> v) return v;
    }
    return std::nullopt;
}

int32_t ReadFrequency() {
    // The highest frequency the first processor reaches, else the one it runs at now.
    std::ifstream max("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    long long khz = 0;
    // The kernel gives this value in kHz: 3600000 becomes 3600 MHz. A missing file or a zero falls
    // through to /proc/cpuinfo.
    if (max >> khz && khz > 0) return static_cast<int32_t>(khz / 1000);
    return static_cast<int32_t>(ReadProcValue("/proc/cpuinfo", "cpu MHz").value_or(0));
}

std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    // A file that cannot be opened leaves line empty, which deviceModel() takes as its cue to ask
    // uname.
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

}  // namespace

std::string SystemInfo::deviceModel() {
    // The test is whether a value is held, not whether it is empty, so an empty model set by a
    // test is returned as it is.
    if (!model_) {
        model_ = ReadFirstLine("/sys/class/dmi/id/product_name");
        utsname names{};
        if (model_->empty() && uname(&names) == 0) model_ = names.machine;
    }
    return *model_;
}

std::string SystemInfo::operatingSystem() {
    if (!system_) {
        utsname names{};
        system_ =
            uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : std::string("Linux");
    }
    return *system_;
}

int32_t SystemInfo::processorFrequency() {
    if (!frequency_) frequency_ = ReadFrequency();
    return *frequency_;
}

int32_t SystemInfo::processorCount() {
    // hardware_concurrency() may return 0 when the count is not known; callers get at least 1.
    if (!count_) count_ = std::max(1, static_cast<int32_t>(std::thread::hardware_concurrency()));
    return *count_;
}

int32_t SystemInfo::systemMemorySize() {
    if (!memory_)
        memory_ = static_cast<int32_t>(ReadProcValue("/proc/meminfo", "MemTotal").value_or(0) / 1024);
    return *memory_;
}

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> kNames = {"Very Low", "Low",       "Medium",
                                                    "High",     "Very High", "Ultra"};
    return kNames;
}

void QualitySettings::SetQualityLevel(int32_t level) {
    // With six names the range is 0 to 5: 9 becomes 5 and -3 becomes 0.
    level_ = std::clamp(level, 0, static_cast<int32_t>(names().size()) - 1);
}

void Physics::IgnoreLayerCollision(int32_t a, int32_t b, bool ignore, PhysicsSpace space) {
    // This guards both the row index and the shift below, which is undefined for a bit outside 0
    // to 31.
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return;
    auto& ignored = ignored_[static_cast<size_t>(space)];
    // Each row holds one layer's 32 partners as bits. Ignoring 3 and 5 sets bit 5 of row 3 and bit
    // 3 of row 5; keeping both in step lets the query read one row, whichever layer is named
    // first.
    const auto set = [ignore](uint32_t& row, int32_t bit) {
        if (ignore) {
            row |= (1u << bit);
        } else {
            row &= ~(1u << bit);
        }
    };
    set(ignored[a], b);
    set(ignored[b], a);
}

bool Physics::GetIgnoreLayerCollision(int32_t a, int32_t b, PhysicsSpace space) {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return false;
    return (ignored_[static_cast<size_t>(space)][a] >> b) & 1u;
}

}  // namespace engine
