// A camera: where the view is from and what it takes in. Orthographic (half-height in world
// units) or perspective (vertical field of view), draw order by depth, and the conversions
// between world, viewport and screen points that the UI and hit tests need. The view looks
// along the transform's forward axis; the camera's own scale is ignored.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/DrawnVersion.h"

namespace engine {

enum class CameraClear : uint8_t { Skybox, SolidColor, DepthOnly, Nothing };

struct Ray {
    Vector3 origin;
    // Unit length.
    Vector3 direction = Vector3::forward();
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
    ENGINE_TYPE(Camera, Component)
    Camera() = default;

    float depth() const { return depth_; }
    void setDepth(float depth) { drawn::Set(depth_, depth); }
    CameraClear clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClear flags) { drawn::Set(clearFlags_, flags); }
    // Bit n set: objects on layer n are drawn.
    uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(uint32_t mask) { drawn::Set(cullingMask_, mask); }
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float distance) { drawn::Set(near_, distance); }
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float distance) { drawn::Set(far_, distance); }
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool orthographic) { drawn::Set(orthographic_, orthographic); }
    // Half the view's height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { drawn::Set(orthographicSize_, size); }
    // Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { drawn::Set(fieldOfView_, degrees); }
    bool occlusionCulling() const { return occlusionCulling_; }
    void setOcclusionCulling(bool on) { occlusionCulling_ = on; }
    bool allowHdr() const { return allowHdr_; }
    void setAllowHdr(bool on) { allowHdr_ = on; }
    bool allowMsaa() const { return allowMsaa_; }
    void setAllowMsaa(bool on) { allowMsaa_ = on; }
    bool allowDynamicResolution() const { return allowDynamicResolution_; }
    void setAllowDynamicResolution(bool on) { allowDynamicResolution_ = on; }

    // The whole screen.
    float pixelWidth() const;
    float pixelHeight() const;
    float aspect() const;
    bool DrawsLayer(int32_t layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }

    // Viewport: (0, 0) bottom-left to (1, 1) top-right; z is the distance along the view.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    // Enabled cameras on active objects, lowest depth first (draw order).
    static std::vector<Camera*> AllCameras();
    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();

  protected:
    void Enabled() override;
    void Disabled() override;
    void CloneInto(Component& copy, const CloneMap& map) const override;

  public:
    // Camera-space point (x right, y up, z forward) to viewport: WorldToViewportPoint once the
    // point is turned into the camera's view, for a caller that turned it already.
    Vector3 ViewToViewport(const Vector3& view) const;

  private:
    float depth_ = 0;
    CameraClear clearFlags_ = CameraClear::Skybox;
    uint32_t cullingMask_ = 0xFFFFFFFFu;
    float near_ = 0.3f;
    float far_ = 1000;
    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    bool occlusionCulling_ = true;
    bool allowHdr_ = true;
    bool allowMsaa_ = true;
    bool allowDynamicResolution_ = false;
};

}  // namespace engine
