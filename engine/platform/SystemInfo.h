// Facts about the machine (processor speed and count, memory), read once from the system and
// overridable by tests; the quality levels; the physics layer-collision matrix as data.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SystemInfo {
  public:
    // Processor frequency in MHz; 0 when the system does not say.
    static int32_t processorFrequency();
    static int32_t processorCount();
    // Installed memory in MB.
    static int32_t systemMemorySize();

    // The machine's product name as its firmware gives it, else its processor architecture.
    static std::string deviceModel();
    // The kernel's name and release ("Linux 6.1.0-18-amd64").
    static std::string operatingSystem();

    static void setProcessorFrequency(std::optional<int32_t> mhz) { frequency_ = mhz; }
    static void setProcessorCount(std::optional<int32_t> count) { count_ = count; }
    static void setSystemMemorySize(std::optional<int32_t> megabytes) { memory_ = megabytes; }
    static void setDeviceModel(std::optional<std::string> model) { model_ = std::move(model); }
    static void setOperatingSystem(std::optional<std::string> system) { system_ = std::move(system); }
    static void Reset() {
        frequency_.reset();
        count_.reset();
        memory_.reset();
        model_.reset();
        system_.reset();
    }

  private:
    static inline std::optional<int32_t> frequency_;
    static inline std::optional<int32_t> count_;
    static inline std::optional<int32_t> memory_;
    static inline std::optional<std::string> model_;
    static inline std::optional<std::string> system_;
};

// Named quality levels, lowest first; the game picks one at start-up.
class QualitySettings {
  public:
    static const std::vector<std::string>& names();
    static int32_t level() { return level_; }
    // Out-of-range levels are clamped.
    static void SetQualityLevel(int32_t level);
    static void Reset() { level_ = static_cast<int32_t>(names().size()) - 1; }

  private:
    static inline int32_t level_ = 5;
};

// Which pairs of the 32 layers collide, for the 3D and the 2D physics apart; all pairs do until
// told otherwise.
enum class PhysicsSpace { ThreeD = 0, TwoD = 1 };

class Physics {
  public:
    static constexpr int32_t kLayers = 32;
    static void IgnoreLayerCollision(int32_t a, int32_t b, bool ignore = true,
                                     PhysicsSpace space = PhysicsSpace::ThreeD);
    static bool GetIgnoreLayerCollision(int32_t a, int32_t b, PhysicsSpace space = PhysicsSpace::ThreeD);
    static void Reset() {
        for (auto& matrix : ignored_) matrix.fill(0);
    }

  private:
    static inline std::array<std::array<uint32_t, kLayers>, 2> ignored_{};
};

}  // namespace engine
