// A path of cubic Bezier segments through points, each point with an in and an out handle, in
// the object's local space. Positions along it are by fraction of its length, so a tween along
// it runs at an even speed.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

struct BezierPoint {
    Vector3 position;
    // Relative to the position: the handle towards the previous point, and towards the next.
    Vector3 inHandle;
    Vector3 outHandle;
};

class BezierPath : public Component {
    ENGINE_TYPE(BezierPath, Component)
    BezierPath() = default;

    const std::vector<BezierPoint>& points() const { return points_; }
    void setPoints(std::vector<BezierPoint> points);
    void AddPoint(const BezierPoint& point);

    // In world space; fraction 0 is the first point, 1 the last (clamped).
    Vector3 PositionAt(float fraction) const;
    // In the path's local space.
    Vector3 LocalPositionAt(float fraction) const;
    // Approximate, in local units.
    float length() const;

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    Vector3 SegmentPoint(size_t segment, float t) const;
    void Measure() const;

    std::vector<BezierPoint> points_;
    // Cumulative lengths at evenly spaced parameter samples, for arc-length lookups.
    mutable std::vector<float> lengths_;
    mutable bool measured_ = false;
};

}  // namespace engine
