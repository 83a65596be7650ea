// Timeline data and its evaluation.
#include "engine/anim/Timeline.h"

#include <algorithm>

#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace engine {

// Samples keyframed values and writes them onto the objects below a root. Construction from JSON
// goes through AddTrack, which sorts keys by time because Sample finds its segment by binary
// search. Evaluate clamps the time, then writes positions and scales track by track, rotations
// after that, and activation last. Nothing is remembered between evaluations, so time may jump in
// either direction.
float TimelineFloatTrack::Sample(float time) const {
    // A track without keys still applies when evaluated: it writes 0 to its property.
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two returns above leave a time strictly between the first and last key, so next has a
    // key before it and is not end(). At a time shared by two inner keys the search passes both,
    // so the later one's value is used.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const TimelineKey& key) { return t < key.time; });
    const auto prev = next - 1;
    const float span = next->time - prev->time;
    if (span <= 0) return next->value;
    // With keys (0, 0) and (2, 10), time 0.5 gives 0 + 10 * (0.5 / 2) = 2.5.
    return prev->value + (next->value - prev->value) * ((time - prev->time) / span);
}

bool TimelineActivationTrack::ActiveAt(float time, float duration) const {
    for (const auto& [start, end] : ranges) {
        // The second case keeps an object active on the final frame. With duration 5 and range [3,
        // 5), time 4.9 passes the first test, and time 5 passes only because both the time and the
        // range's end reach the duration.
        if (time >= start && (time < end || (time >= duration && end >= duration))) return true;
    }
    return false;
}

// Matches the exact, case-sensitive name; out is left untouched when nothing matches.
bool Timeline::ParseProperty(const std::string& name, TimelineProperty& out) {
    static const std::pair<const char*, TimelineProperty> kNames[] = {
        {"positionX", TimelineProperty::PositionX}, {"positionY", TimelineProperty::PositionY},
        {"positionZ", TimelineProperty::PositionZ}, {"rotationX", TimelineProperty::RotationX},
        {"rotationY", TimelineProperty::RotationY}, {"rotationZ", TimelineProperty::RotationZ},
        {"scaleX", TimelineProperty::ScaleX},       {"scaleY", TimelineProperty::ScaleY},
        {"scaleZ", TimelineProperty::ScaleZ},       {"scale", TimelineProperty::Scale},
    };
    for (const auto& [text, property] : kNames) {
        if (name == text) {
            out = property;
            return true;
        }
    }
    return false;
}

Timeline::Timeline(const Json& json) {
    // Anything but an object gives an empty timeline with duration 0.
    if (!json.is_object()) return;
    if (json.contains("duration") && json["duration"].is_number()) setDuration(json["duration"].get<float>());
    const auto path = [](const Json& item) {
        // A missing or non-string path becomes the empty path, which Evaluate resolves to the root
        // itself.
        return item.contains("path") && item["path"].is_string() ? item["path"].get<std::string>()
                                                                 : std::string();
    };
    // Writes a and b only once both are known to be numbers, so a rejected pair leaves them as
    // they were. Elements after the second are ignored.
    const auto pair = [](const Json& item, float& a, float& b) {
        if (!item.is_array() || item.size() < 2 || !item[0].is_number() || !item[1].is_number()) return false;
        a = item[0].get<float>();
        b = item[1].get<float>();
        return true;
    };
    if (json.contains("tracks") && json["tracks"].is_array()) {
        for (const Json& item : json["tracks"]) {
            if (!item.is_object() || !item.contains("property") || !item["property"].is_string()) continue;
            TimelineFloatTrack track;
            // An unknown property drops the whole track before its keys are read, whereas a
            // malformed key further down drops just that key.
            if (!ParseProperty(item["property"].get<std::string>(), track.property)) continue;
            track.path = path(item);
            if (item.contains("keys") && item["keys"].is_array()) {
                for (const Json& key : item["keys"]) {
                    TimelineKey k;
                    if (pair(key, k.time, k.value)) track.keys.push_back(k);
                }
            }
            AddTrack(std::move(track));
        }
    }
    if (json.contains("activations") && json["activations"].is_array()) {
        for (const Json& item : json["activations"]) {
            if (!item.is_object()) continue;
            TimelineActivationTrack track;
            track.path = path(item);
            if (item.contains("ranges") && item["ranges"].is_array()) {
                for (const Json& range : item["ranges"]) {
                    float a = 0, b = 0;
                    if (pair(range, a, b)) track.ranges.emplace_back(a, b);
                }
            }
            AddActivation(std::move(track));
        }
    }
}

void Timeline::AddTrack(TimelineFloatTrack track) {
    // The sort is stable so that keys with equal times keep their given order, which lets two of
    // them form a step: with (0, 0), (1, 5), (1, 9), (2, 9) the value climbs towards 5 and is 9
    // from time 1 on.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const TimelineKey& a, const TimelineKey& b) { return a.time < b.time; });
    tracks_.push_back(std::move(track));
}

void Timeline::Evaluate(SceneObject& root, float time) const {
    // clamp needs its lower bound not to exceed the upper one; setDuration ensures that by
    // refusing negative durations.
    time = std::clamp(time, 0.0f, duration_);
    // Tracks of one object are applied together: its rotation is built from all its axes.
    struct Pending {
        Transform* transform;
        bool rotated = false;
        Vector3 euler;
    };
    std::vector<Pending> pending;
    for (const TimelineFloatTrack& track : tracks_) {
        SceneObject* object = track.path.empty() ? &root : root.FindChild(track.path);
        // Paths are looked up on each evaluation, so a track whose object is absent is skipped now
        // and takes effect once the object can be found.
        if (object == nullptr || object->transform() == nullptr) continue;
        Transform* t = object->transform();
        const float v = track.Sample(time);
        // Read afresh for each track, so a positionY track keeps what a positionX track on the
        // same object has just written. When two tracks drive the same value, the later one in the
        // list wins.
        Vector3 p = t->localPosition();
        Vector3 s = t->localScale();
        switch (track.property) {
            case TimelineProperty::PositionX:
                p.x = v;
                break;
            case TimelineProperty::PositionY:
                p.y = v;
                break;
            case TimelineProperty::PositionZ:
                p.z = v;
                break;
            case TimelineProperty::ScaleX:
                s.x = v;
                break;
            case TimelineProperty::ScaleY:
                s.y = v;
                break;
            case TimelineProperty::ScaleZ:
                s.z = v;
                break;
            case TimelineProperty::Scale:
                s = Vector3(v, v, v);
                break;
            case TimelineProperty::RotationX:
            case TimelineProperty::RotationY:
            case TimelineProperty::RotationZ: {
                // One entry per transform gathers its axes, whichever order the tracks come in.
                auto it = std::find_if(pending.begin(), pending.end(),
                                       [t](const Pending& e) { return e.transform == t; });
                if (it == pending.end()) it = pending.insert(pending.end(), Pending{t, false, Vector3()});
                it->rotated = true;
                if (track.property == TimelineProperty::RotationX) it->euler.x = v;
                if (track.property == TimelineProperty::RotationY) it->euler.y = v;
                if (track.property == TimelineProperty::RotationZ) it->euler.z = v;
                // Skips the position and scale writes below; the rotation is set after the loop.
                continue;
            }
        }
        t->setLocalPosition(p);
        t->setLocalScale(s);
    }
    for (const Pending& e : pending) {
        if (e.rotated) e.transform->setLocalEulerAngles(e.euler);
    }
    for (const TimelineActivationTrack& track : activations_) {
        SceneObject* object = track.path.empty() ? &root : root.FindChild(track.path);
        // This lookup needs no transform. If several activation tracks name one object, the last
        // one decides.
        if (object != nullptr) object->SetActive(track.ActiveAt(time, duration_));
    }
}

}  // namespace engine
