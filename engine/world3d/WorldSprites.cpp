// The 3D pass: sprites projected through a camera, sorted by depth.
#include "engine/world3d/WorldSprites.h"

#include <algorithm>
#include <cstring>

#include "engine/math/Quaternion.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/world3d/Billboard.h"

namespace engine {

namespace {

// The object's billboard, by the engine's type record: asked of every sprite every frame, where a
// dynamic_cast would compare type names as strings.
const Billboard* BillboardOf(const SceneObject& object) {
    for (int32_t i = 0; i < object.componentCount(); ++i) {
        const Component* c = object.GetComponentAt(i);
        if (c != nullptr && !c->isDestroyed() && c->GetType().Is(Billboard::StaticType())) {
            return static_cast<const Billboard*>(c);
        }
    }
    return nullptr;
}

// Whether the links hold the transform's chain as it stands, each with its position, rotation
// and scale compared bit for bit; false, they are made to. False too, and nothing kept, where a
// rect transform lies on the chain.
bool SameChain(const Transform& transform, std::vector<WorldSpriteMemo::Link>& links, bool& keepable) {
    bool same = true;
    size_t n = 0;
    keepable = true;
    for (const Transform* t = &transform; t != nullptr; t = t->parent(), ++n) {
        if (t->GetType().Is(RectTransform::StaticType())) {
            keepable = false;
            links.clear();
            return false;
        }
        const Vector3 p = t->localPosition();
        const Quaternion& q = t->localRotation();
        const Vector3& s = t->localScale();
        const std::array<float, 10> pose{p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z};
        if (n == links.size()) {
            links.push_back({t, pose});
            same = false;
        } else if (links[n].transform != t ||
                   std::memcmp(links[n].pose.data(), pose.data(), sizeof(pose)) != 0) {
            links[n] = {t, pose};
            same = false;
        }
    }
    if (n != links.size()) {
        links.resize(n);
        same = false;
    }
    return same;
}

}  // namespace

void CollectWorldSprites(const Camera& camera, std::vector<WorldQuad>& out, WorldSpriteMemo* memo) {
    out.clear();
    if (camera.orthographic()) return;
    const Transform* eye = camera.transform();
    const Quaternion eyeTurn = eye->rotation();
    const Quaternion toView = Quaternion::Inverse(eyeTurn);
    const Vector3 eyePosition = eye->position();
    const Vector3 right = eyeTurn * Vector3::right();
    const Vector3 up = eyeTurn * Vector3::up();
    const float width = camera.pixelWidth(), height = camera.pixelHeight();
    if (memo != nullptr) {
        ++memo->calls_;
        memo->projected_ = 0;
        const WorldSpriteMemo::CameraKey key{eyePosition.x,
                                             eyePosition.y,
                                             eyePosition.z,
                                             eyeTurn.x,
                                             eyeTurn.y,
                                             eyeTurn.z,
                                             eyeTurn.w,
                                             camera.orthographic() ? 1.0f : 0.0f,
                                             camera.orthographicSize(),
                                             camera.fieldOfView(),
                                             camera.nearClipPlane(),
                                             camera.farClipPlane(),
                                             width,
                                             height};
        if (!memo->cameraKnown_ || memo->camera_ != key) {
            memo->entries_.clear();
            memo->camera_ = key;
            memo->cameraKnown_ = true;
        }
    }
    struct Keyed {
        WorldQuad quad;
        int32_t order;
        size_t sequence;
    };
    static thread_local std::vector<Keyed> keyed;
    keyed.clear();
    const auto& renderers = SpriteRenderer::EnabledRenderers();
    for (size_t i = 0; i < renderers.size(); ++i) {
        const SpriteRenderer* r = renderers[i];
        const UiSprite* sprite = r->sprite().get();
        if (sprite == nullptr || r->color().a <= 0) continue;
        const SceneObject* object = r->sceneObject();
        if (!object->activeInHierarchy() || !camera.DrawsLayer(object->layer())) continue;
        const Transform* t = object->transform();
        const float unit = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
        const Vector2 size(sprite->rect.width / unit, sprite->rect.height / unit);
        const Billboard* billboard = BillboardOf(*object);
        WorldSpriteMemo::Entry* entry = nullptr;
        if (memo != nullptr) {
            entry = &memo->entries_[r];
            entry->lastCall = memo->calls_;
            bool keepable = true;
            const bool sameChain = SameChain(*t, entry->chain, keepable);
            const std::array<float, 3> shape{sprite->rect.width, sprite->rect.height, unit};
            if (sameChain && entry->sprite == sprite && entry->size == shape &&
                entry->billboard == (billboard != nullptr)) {
                if (entry->visible) {
                    entry->quad.renderer = r;
                    keyed.push_back(Keyed{entry->quad, r->sortingOrder(), i});
                }
                continue;
            }
            entry->sprite = keepable ? sprite : nullptr;
            entry->size = shape;
            entry->billboard = billboard != nullptr;
            entry->visible = false;
            if (!keepable) entry = nullptr;
        }
        if (memo != nullptr) ++memo->projected_;
        // Flat sprites about their centre; billboards stand on their bottom edge's middle.
        const Vector2 lo(-0.5f * size.x, billboard != nullptr ? 0.0f : -0.5f * size.y);
        const Vector2 local[4] = {lo, Vector2(lo.x + size.x, lo.y), lo + size, Vector2(lo.x, lo.y + size.y)};
        Vector3 world[4];
        if (billboard != nullptr) {
            const Vector3 origin = t->position();
            const Vector3 scale = t->lossyScale();
            for (int c = 0; c < 4; ++c)
                world[c] = origin + right * (local[c].x * scale.x) + up * (local[c].y * scale.y);
        } else {
            const Matrix4x4 m = t->localToWorldMatrix();
            for (int c = 0; c < 4; ++c) world[c] = m.MultiplyPoint3x4(Vector3(local[c], 0));
        }
        WorldQuad quad;
        quad.renderer = r;
        bool visible = true;
        Vector3 centre;
        // The corners in the camera's view, as WorldToViewportPoint turns them.
        Vector3 view[4];
        for (int c = 0; c < 4 && visible; ++c) {
            centre += world[c] * 0.25f;
            view[c] = toView * (world[c] - eyePosition);
            if (view[c].z < camera.nearClipPlane() || view[c].z > camera.farClipPlane()) visible = false;
        }
        if (!visible) continue;
        for (int c = 0; c < 4; ++c) {
            quad.world[c] = world[c];
            const Vector3 v = camera.ViewToViewport(view[c]);
            quad.corners[c] = Vector2(v.x * width, v.y * height);
        }
        quad.depth = (toView * (centre - eyePosition)).z;
        if (entry != nullptr) {
            entry->visible = true;
            entry->quad = quad;
        }
        keyed.push_back(Keyed{quad, r->sortingOrder(), i});
    }
    // Sprites gone, hidden or moved under a rectangle drop what was kept of them.
    if (memo != nullptr && memo->entries_.size() > keyed.size()) {
        const uint64_t call = memo->calls_;
        std::erase_if(memo->entries_, [call](const auto& e) { return e.second.lastCall != call; });
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.quad.depth != b.quad.depth) return a.quad.depth > b.quad.depth;
        return a.sequence < b.sequence;
    });
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.push_back(k.quad);
}

namespace {

// Whether p lies inside the convex quad a b c d (either winding).
bool Inside(const Vector2 (&q)[4], Vector2 p) {
    bool positive = false;
    bool negative = false;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = q[i];
        const Vector2 b = q[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        positive = positive || cross > 0;
        negative = negative || cross < 0;
    }
    return !(positive && negative);
}

}  // namespace

const SpriteRenderer* PickWorldSprite(const Camera& camera, Vector2 screenPoint) {
    std::vector<WorldQuad> quads;
    CollectWorldSprites(camera, quads);
    for (auto it = quads.rbegin(); it != quads.rend(); ++it) {
        if (Inside(it->corners, screenPoint)) return it->renderer;
    }
    return nullptr;
}

}  // namespace engine
