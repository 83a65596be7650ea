// The 3D pass: sprites projected through a camera, sorted by depth.
#include "engine/world3d/WorldSprites.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/math/Quaternion.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/world3d/Billboard.h"

namespace engine {

namespace {

// The object's billboard, by the engine's type record: asked of every sprite every frame, where a
// dynamic_cast would compare type names as strings. The object's transform and the renderer
// asking are no billboards, so a plain sprite's object is looked through without a type asked.
const Billboard* BillboardOf(const SceneObject& object, const SpriteRenderer* renderer) {
    const Transform* transform = object.transform();
    for (int32_t i = 0; i < object.componentCount(); ++i) {
        const Component* c = object.GetComponentAt(i);
        if (c == nullptr || c == transform || c == renderer) continue;
        if (!c->isDestroyed() && c->GetType().Is(Billboard::StaticType())) {
            return static_cast<const Billboard*>(c);
        }
    }
    return nullptr;
}

// Whether the transform is a rect transform: a plain one, as every sprite's of the farm is, is
// known by its type alone, without walking the type's parents.
bool IsRect(const Transform& t) {
    const TypeInfo& type = t.GetType();
    return &type != &Transform::StaticType() && type.Is(RectTransform::StaticType());
}

// Whether the links hold the transform's chain as it stands, each with its position, rotation
// and scale compared bit for bit; false, they are made to. False too, and nothing kept, where a
// rect transform lies on the chain.
bool SameChain(const Transform& transform, std::vector<WorldSpriteMemo::Link>& links, bool& keepable) {
    bool same = true;
    size_t n = 0;
    keepable = true;
    for (const Transform* t = &transform; t != nullptr; t = t->parent(), ++n) {
        if (IsRect(*t)) {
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

void WorldSpriteMemo::Align(const std::vector<SpriteRenderer*>& renderers) {
    if (renderers.size() == renderers_.size() &&
        std::equal(renderers.begin(), renderers.end(), renderers_.begin())) {
        return;
    }
    std::unordered_map<const SpriteRenderer*, size_t> places;
    places.reserve(renderers_.size());
    for (size_t i = 0; i < renderers_.size(); ++i) places.emplace(renderers_[i], i);
    std::vector<Entry> entries(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        const auto found = places.find(renderers[i]);
        if (found != places.end()) entries[i] = std::move(entries_[found->second]);
    }
    entries_ = std::move(entries);
    renderers_.assign(renderers.begin(), renderers.end());
}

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
            memo->Clear();
            memo->camera_ = key;
            memo->cameraKnown_ = true;
        }
    }
    // The quads shown, in the renderers' order, and where each sorts.
    static thread_local std::vector<WorldQuad> shown;
    static thread_local std::vector<WorldSpriteMemo::SortKey> keys;
    shown.clear();
    keys.clear();
    const auto& renderers = SpriteRenderer::EnabledRenderers();
    if (memo != nullptr) memo->Align(renderers);
    const auto show = [&](const WorldQuad& quad, int32_t order) {
        keys.push_back({order, quad.depth, static_cast<uint32_t>(shown.size())});
        shown.push_back(quad);
    };
    for (size_t i = 0; i < renderers.size(); ++i) {
        const SpriteRenderer* r = renderers[i];
        WorldSpriteMemo::Entry* entry = memo != nullptr ? &memo->entries_[i] : nullptr;
        const UiSprite* sprite = r->sprite().get();
        const SceneObject* object = r->sceneObject();
        if (sprite == nullptr || r->color().a <= 0 || !object->activeInHierarchy() ||
            !camera.DrawsLayer(object->layer())) {
            // Shown again, it is projected afresh.
            if (entry != nullptr) entry->sprite = nullptr;
            continue;
        }
        const Transform* t = object->transform();
        const float unit = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
        const Vector2 size(sprite->rect.width / unit, sprite->rect.height / unit);
        const Billboard* billboard = nullptr;
        if (entry == nullptr) {
            billboard = BillboardOf(*object, r);
        } else {
            if (entry->billboardVersion != hierarchy::markedVersion) {
                entry->billboardFound = BillboardOf(*object, r);
                entry->billboardVersion = hierarchy::markedVersion;
            }
            billboard = entry->billboardFound;
        }
        if (entry != nullptr) {
            bool keepable = true;
            // A kept entry's chain held no rectangle, and nothing on it moved or went elsewhere since.
            const bool sameChain = (entry->sprite != nullptr && t->movedAt() <= entry->comparedAt) ||
                                   SameChain(*t, entry->chain, keepable);
            entry->comparedAt = Transform::moves();
            const std::array<float, 3> shape{sprite->rect.width, sprite->rect.height, unit};
            if (sameChain && entry->sprite == sprite && entry->size == shape &&
                entry->billboard == (billboard != nullptr)) {
                if (entry->visible) {
                    entry->quad.renderer = r;
                    show(entry->quad, r->sortingOrder());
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
        show(quad, r->sortingOrder());
    }
    // By sorting order, then farthest first, then in the renderers' order. Where nothing was
    // projected afresh and the same renderers show in the same orders, the quads and so their
    // order are the last call's.
    bool sameOrder = false;
    if (memo != nullptr) {
        auto& last = memo->shown_;
        sameOrder =
            memo->projected_ == 0 && last.size() == shown.size() && memo->sorted_.size() == shown.size();
        for (size_t k = 0; sameOrder && k < shown.size(); ++k) {
            sameOrder = last[k].first == shown[k].renderer && last[k].second == keys[k].order;
        }
        if (!sameOrder) {
            last.resize(shown.size());
            for (size_t k = 0; k < shown.size(); ++k) last[k] = {shown[k].renderer, keys[k].order};
        }
    }
    if (!sameOrder) {
        std::sort(keys.begin(), keys.end(),
                  [](const WorldSpriteMemo::SortKey& a, const WorldSpriteMemo::SortKey& b) {
                      if (a.order != b.order) return a.order < b.order;
                      if (a.depth != b.depth) return a.depth > b.depth;
                      return a.place < b.place;
                  });
        if (memo != nullptr) {
            memo->sorted_.resize(keys.size());
            for (size_t k = 0; k < keys.size(); ++k) memo->sorted_[k] = keys[k].place;
        }
    }
    out.reserve(shown.size());
    if (sameOrder) {
        for (const uint32_t place : memo->sorted_) out.push_back(shown[place]);
    } else {
        for (const WorldSpriteMemo::SortKey& k : keys) out.push_back(shown[k.place]);
    }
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
