// Sprite re-binding from loaded atlases.
#include "framework/resources/VSpriteAtlasCollector.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentProperties.h"
#include "framework/core/V.h"
#include "framework/resources/VSpriteAtlasPool.h"

namespace Lurix {

// Puts sprites from a loaded atlas back onto widgets by name. Each widget list runs parallel to a
// list of sprite names, so position is what links a widget to its sprite; buttons and toggles use
// three names each. The lists are filled from template properties or copied from another collector
// on cloning, and RecoverSprites then walks them for the atlas it is given. Every helper that
// builds or copies a widget list keeps empty slots, because dropping one would shift all later
// widgets onto the wrong names.
ENGINE_TYPE_DEFINE(VSpriteAtlasCollector, "Lurix.VSpriteAtlasCollector")

namespace {

// The atlas must not be null; RecoverSprites checks that once for all lookups. A sprite that came
// through the pool is left to the pool, while one taken straight from the atlas is destroyed here.
engine::UiSpritePtr SpriteOf(engine::SpriteAtlas* atlas, const std::string& name) {
    if (name.empty()) return nullptr;
    if (const auto pool = V::Pool<VSpriteAtlasPool>()) {
        engine::Sprite* sprite = pool->GetSprite(atlas, name);
        return sprite ? sprite->uiSprite() : nullptr;
    }
    // Before the pools exist (the entry's own first loading panel): straight from the atlas, keeping
    // only the widget form.
    engine::Sprite* sprite = atlas->GetSprite(name);
    if (sprite == nullptr) return nullptr;
    // Taken before the sprite object is destroyed, since the object cannot be asked afterwards.
    engine::UiSpritePtr widgetSprite = sprite->uiSprite();
    engine::Object::DestroyImmediate(sprite);
    return widgetSprite;
}

std::string NameAt(const std::vector<std::string>& names, size_t i) {
    // A name list may be shorter than its widget list; the bounds check covers every index the
    // callers compute.
    return i < names.size() ? names[i] : "";
}

template <class Widget>
void RebindStates(std::vector<engine::Handle<Widget>>& widgets, const std::vector<std::string>& names,
                  engine::SpriteAtlas* atlas) {
    // Widget i owns names 3i to 3i+2, so widget 2 reads entries 6, 7 and 8. A widget that is gone
    // is skipped but still uses up its three names.
    for (size_t i = 0; i < widgets.size(); ++i) {
        Widget* widget = widgets[i].get();
        if (widget == nullptr) continue;
        engine::Selectable::SpriteState state;
        state.highlighted = SpriteOf(atlas, NameAt(names, 3 * i));
        state.pressed = SpriteOf(atlas, NameAt(names, 3 * i + 1));
        state.disabled = SpriteOf(atlas, NameAt(names, 3 * i + 2));
        // The whole state is replaced, so a state whose sprite was not found is set to null
        // instead of keeping its old one.
        widget->setSpriteState(std::move(state));
    }
}

template <class T>
void Remap(std::vector<engine::Handle<T>>& out, const std::vector<engine::Handle<T>>& in,
           const engine::CloneMap& map) {
    out.clear();
    // One output per input, in the same order, so the copied name lists still fit.
    for (const auto& h : in) out.emplace_back(map.Map(h.get()));
}

// Template properties: the name lists, and the widgets as paths from the template's root.
template <class T>
std::vector<engine::Handle<T>> Widgets(const engine::Json& properties, const char* key,
                                       engine::SceneObject& root) {
    std::vector<engine::Handle<T>> out;
    const auto it = properties.find(key);
    // A missing key or a value that is not an array means no widgets of this kind.
    if (it == properties.end() || !it->is_array()) return out;
    for (const auto& path : *it) {
        engine::SceneObject* object = path.is_string() ? root.FindChild(path.get<std::string>()) : nullptr;
        // An empty path stands for the template's root itself, which is not one of its own
        // children.
        if (object == nullptr && path.is_string() && path.get<std::string>().empty()) object = &root;
        // A path that leads nowhere, or an entry that is not a string, still adds an empty handle
        // to hold its place.
        out.emplace_back(object ? object->GetComponent<T>() : nullptr);
    }
    return out;
}

std::vector<std::string> Names(const engine::Json& properties, const char* key) {
    std::vector<std::string> out;
    // A missing key is read as an empty array.
    engine::JsonValue<std::vector<std::string>>::Read(out, properties.value(key, engine::Json::array()));
    return out;
}

// The constant exists for its initializer, which registers the property reader during static
// initialization, before any template asks for it by type.
[[maybe_unused]] const bool kPropertiesRegistered = [] {
    engine::ComponentProperties::Register(
        VSpriteAtlasCollector::StaticType(),
        [](engine::Component& component, const engine::Json& p, engine::SceneObject& root) {
            // The cast is unchecked and relies on the reader being registered for exactly this
            // type.
            auto& c = static_cast<VSpriteAtlasCollector&>(component);
            c.spriteAtlas = Names(p, "spriteAtlas");
            // A template that leaves this out gets true.
            c.includeChildren = p.value("includeChildren", true);
            c.spRenderers = Widgets<engine::SpriteRenderer>(p, "spRenderers", root);
            c.spriteRendererSpriteNames = Names(p, "spriteRendererSpriteNames");
            c.images = Widgets<engine::Image>(p, "images", root);
            c.imageSpriteNames = Names(p, "imageSpriteNames");
            c.particleRenderers = Widgets<engine::ParticleSystemRenderer>(p, "particleRenderers", root);
            c.particleRendererSpriteNames = Names(p, "particleRendererSpriteNames");
            c.buttons = Widgets<engine::Button>(p, "buttons", root);
            c.buttonSpriteNames = Names(p, "buttonSpriteNames");
            c.toggles = Widgets<engine::Toggle>(p, "toggles", root);
            c.toggleSpriteNames = Names(p, "toggleSpriteNames");
        });
    return true;
}();

}  // namespace

void VSpriteAtlasCollector::RecoverSprites(engine::SpriteAtlas* atlas) {
    if (atlas == nullptr) return;
    for (size_t i = 0; i < spRenderers.size(); ++i) {
        // The widget changes only when the sprite was found and the widget still exists; otherwise
        // it keeps the sprite it has. The handle is tested again here because a widget can be
        // destroyed while its slot remains.
        if (auto sprite = SpriteOf(atlas, NameAt(spriteRendererSpriteNames, i)); sprite && spRenderers[i]) {
            spRenderers[i]->setSprite(std::move(sprite));
        }
    }
    for (size_t i = 0; i < images.size(); ++i) {
        if (auto sprite = SpriteOf(atlas, NameAt(imageSpriteNames, i)); sprite && images[i]) {
            images[i]->setSprite(std::move(sprite));
        }
    }
    for (size_t i = 0; i < particleRenderers.size(); ++i) {
        if (auto sprite = SpriteOf(atlas, NameAt(particleRendererSpriteNames, i));
            sprite && particleRenderers[i])
            particleRenderers[i]->setSprite(std::move(sprite));
    }
    // Selectables go through the three-name layout, not the one name per widget used above.
    RebindStates(buttons, buttonSpriteNames, atlas);
    RebindStates(toggles, toggleSpriteNames, atlas);
}

void VSpriteAtlasCollector::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    engine::Component::CloneInto(copy, map);
    // The copy must itself be a collector, as the cast does not check it.
    auto& c = static_cast<VSpriteAtlasCollector&>(copy);
    c.spriteAtlas = spriteAtlas;
    c.includeChildren = includeChildren;
    // Widget handles are translated to their counterparts in the clone, while names are copied
    // unchanged. Copying the handles as they are would make the clone rebind the original's
    // widgets.
    Remap(c.spRenderers, spRenderers, map);
    c.spriteRendererSpriteNames = spriteRendererSpriteNames;
    Remap(c.images, images, map);
    c.imageSpriteNames = imageSpriteNames;
    Remap(c.particleRenderers, particleRenderers, map);
    c.particleRendererSpriteNames = particleRendererSpriteNames;
    Remap(c.buttons, buttons, map);
    c.buttonSpriteNames = buttonSpriteNames;
    Remap(c.toggles, toggles, map);
    c.toggleSpriteNames = toggleSpriteNames;
}

}  // namespace Lurix
