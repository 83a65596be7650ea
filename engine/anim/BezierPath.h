// A curve of cubic Bezier segments through points, each point with an in and an out handle, in
// the object's local space (a UI object's too); open, or closed back to its first point.
// Positions along it are by fraction of its length, so a tween along it runs at an even speed.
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
    // Sets both handles of the point at index; an index out of range changes nothing.
    void SetHandles(size_t index, const Vector3& inHandle, const Vector3& outHandle);

    // A closed curve has one more segment, from the last point back to the first.
    bool closed() const { return closed_; }
    void setClosed(bool closed);

    // In world space; fraction 0 is the first point, 1 the last (clamped).
    Vector3 PositionAt(float fraction) const;
    // In the path's local space.
    Vector3 LocalPositionAt(float fraction) const;
    // Approximate, in local units.
    float length() const;

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    size_t segmentCount() const;
    Vector3 SegmentPoint(size_t segment, float t) const;
    void Measure() const;

    std::vector<BezierPoint> points_;
    bool closed_ = false;
    // Cumulative lengths at evenly spaced parameter samples, for arc-length lookups.
    mutable std::vector<float> lengths_;
    mutable bool measured_ = false;
};

}  // namespace engine
