// Bezier path evaluation by arc length.
#include "engine/anim/BezierPath.h"

#include <algorithm>

#include "engine/math/MathUtil.h"
#include "engine/object/Transform.h"

namespace engine {

ENGINE_TYPE_DEFINE(BezierPath, "Engine.BezierPath")

namespace {
// Measure lays out its table with this step count and LocalPositionAt turns table indices back
// into curve parameters with it, so both must use the same value.
constexpr int kSamplesPerSegment = 32;
}

void BezierPath::setPoints(std::vector<BezierPoint> points) {
    points_ = std::move(points);
    // Every change to the points, handles or closedness clears this flag; without that, lookups
    // would use the lengths of the old curve.
    measured_ = false;
}

void BezierPath::AddPoint(const BezierPoint& point) {
    points_.push_back(point);
    measured_ = false;
}

void BezierPath::SetHandles(size_t index, const Vector3& inHandle, const Vector3& outHandle) {
    if (index >= points_.size()) return;
    points_[index].inHandle = inHandle;
    points_[index].outHandle = outHandle;
    measured_ = false;
}

void BezierPath::setClosed(bool closed) {
    if (closed == closed_) return;
    closed_ = closed;
    measured_ = false;
}

// Three points make two segments when open and three when closed; fewer than two points make none.
size_t BezierPath::segmentCount() const {
    if (points_.size() < 2) return 0;
    return closed_ ? points_.size() : points_.size() - 1;
}

Vector3 BezierPath::SegmentPoint(size_t segment, float t) const {
    const BezierPoint& a = points_[segment];
    // The modulo serves the closing segment: with three points, segment 2 runs from point 2 back
    // to point 0.
    const BezierPoint& b = points_[(segment + 1) % points_.size()];
    const Vector3 p0 = a.position, p1 = a.position + a.outHandle, p2 = b.position + b.inHandle,
                  p3 = b.position;
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Rebuilds the length table on the first query after a change, which is why the table is mutable.
void BezierPath::Measure() const {
    if (measured_) return;
    // The leading zero is the length at the start of the curve and keeps lengths_.back() valid
    // when there are no segments. After it, sample i of segment s sits at index s * 32 + i.
    lengths_.assign(1, 0.0f);
    for (size_t s = 0; s < segmentCount(); ++s) {
        Vector3 previous = SegmentPoint(s, 0);
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const Vector3 p = SegmentPoint(s, static_cast<float>(i) / kSamplesPerSegment);
            lengths_.push_back(lengths_.back() + Vector3::Distance(previous, p));
            previous = p;
        }
    }
    measured_ = true;
}

float BezierPath::length() const {
    Measure();
    return lengths_.back();
}

Vector3 BezierPath::LocalPositionAt(float fraction) const {
    if (points_.empty()) return {};
    // A single point has no segments, so the table would have no pair of samples to interpolate
    // between.
    if (points_.size() == 1) return points_.front().position;
    Measure();
    const float target = Clamp01(fraction) * lengths_.back();
    const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), target);
    // A target of 0 finds index 0, which has no sample before it, so the search result is raised
    // to at least 1.
    size_t sample = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - lengths_.begin()));
    sample = std::min(sample, lengths_.size() - 1);
    const float span = lengths_[sample] - lengths_[sample - 1];
    // Coinciding samples have a span of zero; taking 0 here avoids dividing by it.
    const float within = span > 0 ? (target - lengths_[sample - 1]) / span : 0;
    // The whole part of param is the segment and the rest is t within it: sample 40 reached
    // halfway gives (39 + 0.5) / 32 = 1.234, so segment 1 at t = 0.234.
    const float param = (static_cast<float>(sample - 1) + within) / kSamplesPerSegment;
    // At the very end of a two-segment curve param is 2, which is no segment; the limit turns it
    // into segment 1 at t = 1.
    const size_t segment = std::min(segmentCount() - 1, static_cast<size_t>(param));
    return SegmentPoint(segment, Clamp01(param - static_cast<float>(segment)));
}

Vector3 BezierPath::PositionAt(float fraction) const {
    return transform()->TransformPoint(LocalPositionAt(fraction));
}

void BezierPath::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& path = static_cast<BezierPath&>(copy);
    // Going through the setters marks the copy as unmeasured, so it builds its own table when
    // first asked.
    path.setPoints(points_);
    path.setClosed(closed_);
}

}  // namespace engine
