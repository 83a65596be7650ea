// A timeline: plain data of keyframed float tracks (a transform value of an object found by its
// path below the timeline's player) and activation tracks (an object shown only inside given time
// ranges), over a duration. Evaluating at a time applies every track; times outside 0..duration
// clamp to it. Made in code or from a template's JSON.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

class SceneObject;

enum class TimelineProperty : uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    // All three scale axes at once.
    Scale,
};

struct TimelineKey {
    float time = 0;
    float value = 0;
};

struct TimelineFloatTrack {
    // Below the player's object; empty for the object itself.
    std::string path;
    TimelineProperty property = TimelineProperty::PositionX;
    // In time order; linear between keys, held before the first and after the last.
    std::vector<TimelineKey> keys;

    float Sample(float time) const;
};

struct TimelineActivationTrack {
    std::string path;
    // [start, end) ranges in which the object is active; the end of the timeline counts as inside
    // a range that reaches it.
    std::vector<std::pair<float, float>> ranges;

    bool ActiveAt(float time, float duration) const;
};

class Timeline {
  public:
    Timeline() = default;
    // {"duration": s, "tracks": [{"path", "property": "rotationY", "keys": [[t, v], ...]}],
    //  "activations": [{"path", "ranges": [[start, end], ...]}]}. Unknown properties and
    //  malformed keys are skipped; keys are sorted by time.
    explicit Timeline(const Json& json);

    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds < 0 ? 0 : seconds; }
    const std::vector<TimelineFloatTrack>& tracks() const { return tracks_; }
    void AddTrack(TimelineFloatTrack track);
    const std::vector<TimelineActivationTrack>& activations() const { return activations_; }
    void AddActivation(TimelineActivationTrack track) { activations_.push_back(std::move(track)); }

    // Applies the state at that time to the objects below root. Rotation tracks of one object set
    // its local rotation from the animated axes, the others 0, so an angle past 90 degrees is
    // never read back from a quaternion.
    void Evaluate(SceneObject& root, float time) const;

    // "rotationY" and the like; false for an unknown name.
    static bool ParseProperty(const std::string& name, TimelineProperty& out);

  private:
    float duration_ = 0;
    std::vector<TimelineFloatTrack> tracks_;
    std::vector<TimelineActivationTrack> activations_;
};

using TimelinePtr = std::shared_ptr<const Timeline>;

}  // namespace engine
