// The template properties of the UI components: each setter reads the keys it knows from a
// component's "properties" object and leaves everything else as it is. Colours are [r, g, b]
// or [r, g, b, a] in 0..1; vectors are [x, y]; references to other objects are paths from the
// template's root.
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/assets/ComponentProperties.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

namespace {

// Registers, for each component type, a function that applies a template's JSON properties through
// the component's own setters. The small readers check that a key is present and has the right
// JSON type; on failure they return false and leave the output alone, so a setter behind one runs
// only for a usable value. Object references are looked up from the template's root. Within a
// function the order of the keys can matter, because some setters depend on values set before
// them. The registration runs once, while the program's globals are being initialised.
bool ReadBool(const Json& p, const char* key, bool& out) {
    if (!p.contains(key) || !p[key].is_boolean()) return false;
    out = p[key].get<bool>();
    return true;
}

bool ReadFloat(const Json& p, const char* key, float& out) {
    // The contains test must come first, since operator[] on a const JSON object needs the key to
    // exist. Whole numbers are accepted too: 3 reads as 3.0.
    if (!p.contains(key) || !p[key].is_number()) return false;
    out = p[key].get<float>();
    return true;
}

bool ReadInt(const Json& p, const char* key, int32_t& out) {
    // Stricter than ReadFloat: 14 is accepted, but 14.0 is a floating-point number in JSON and is
    // refused.
    if (!p.contains(key) || !p[key].is_number_integer()) return false;
    out = p[key].get<int32_t>();
    return true;
}

bool ReadString(const Json& p, const char* key, std::string& out) {
    if (!p.contains(key) || !p[key].is_string()) return false;
    out = p[key].get<std::string>();
    return true;
}

bool ReadVector2(const Json& p, const char* key, Vector2& out) {
    // Further elements are ignored, so [3, 4, 9] reads as (3, 4).
    if (!p.contains(key) || !p[key].is_array() || p[key].size() < 2) return false;
    const Json& v = p[key];
    if (!v[0].is_number() || !v[1].is_number()) return false;
    out = Vector2(v[0].get<float>(), v[1].get<float>());
    return true;
}

bool ReadColor(const Json& p, const char* key, Color& out) {
    if (!p.contains(key) || !p[key].is_array() || p[key].size() < 3) return false;
    const Json& v = p[key];
    // Each element is checked before out is written, so one bad element rejects the whole colour
    // and no half-read colour gets through.
    for (const auto& c : v) {
        if (!c.is_number()) return false;
    }
    // Three elements mean opaque: [1, 0.5, 0] gets alpha 1. Values aren't clamped here.
    out = Color(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                v.size() > 3 ? v[3].get<float>() : 1.0f);
    return true;
}

// A name from a fixed list; false (and out unchanged) for anything else.
template <class E, size_t N>
bool ReadName(const Json& p, const char* key, const char* const (&names)[N], E& out) {
    std::string name;
    if (!ReadString(p, key, name)) return false;
    // The position in the list becomes the enumeration's value, so "Tiled" in kImageTypes gives 2.
    // The comparison is exact, including case.
    for (size_t i = 0; i < N; ++i) {
        if (name == names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

// In the order of the enumerations.
constexpr const char* kImageTypes[] = {"Simple", "Sliced", "Tiled", "Filled"};
constexpr const char* kFillMethods[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
constexpr const char* kFitModes[] = {"Unconstrained", "MinSize", "PreferredSize"};
// Must follow TextAnchor entry by entry: "MiddleCenter" is at index 4, as in the enumeration. Text
// alignment and the child alignment of layout groups both use this list.
constexpr const char* kTextAnchors[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                        "MiddleLeft", "MiddleCenter", "MiddleRight",
                                        "LowerLeft",  "LowerCenter",  "LowerRight"};

// An empty path or "." names the root itself. A missing key gives null, which the callers take as
// "leave the reference alone", so a template can set a reference but not clear one.
SceneObject* ReadPath(const Json& p, const char* key, SceneObject& root) {
    std::string path;
    if (!ReadString(p, key, path)) return nullptr;
    if (path.empty() || path == ".") return &root;
    return root.FindChild(path);
}

template <class T, class F>
void Register(F&& apply) {
    // Stored under T's type, with apply copied into the stored function. The static_cast isn't
    // checked at run time, so the component passed in must really be a T.
    ComponentProperties::Register(T::StaticType(), [apply](Component& c, const Json& p, SceneObject& root) {
        apply(static_cast<T&>(c), p, root);
    });
}

// The variable exists only so that its initialiser runs the registrations; its value is never
// read. A new component type needs its own Register call in here.
[[maybe_unused]] const bool kRegistered = [] {
    Register<UiGraphic>([](UiGraphic& g, const Json& p, SceneObject&) {
        Color color;
        if (ReadColor(p, "color", color)) g.setColor(color);
        float alpha = 1;
        // Comes after the colour because it replaces only the alpha: colour [1, 0, 0, 0.5] with
        // alpha 0.2 ends at 0.2. The other way round, the colour would overwrite it.
        if (ReadFloat(p, "alpha", alpha)) g.setAlpha(alpha);
        bool on = true;
        if (ReadBool(p, "raycastTarget", on)) g.setRaycastTarget(on);
        std::string material;
        if (ReadString(p, "material", material)) g.setMaterial(material);
    });
    Register<Image>([](Image& image, const Json& p, SceneObject&) {
        // The starting value is just a placeholder: without a valid "type" the setter isn't called
        // and the image keeps the type it has.
        ImageType type = ImageType::Simple;
        if (ReadName(p, "type", kImageTypes, type)) image.setType(type);
        FillMethod method = FillMethod::Horizontal;
        if (ReadName(p, "fillMethod", kFillMethods, method)) image.setFillMethod(method);
        float fill = 1;
        if (ReadFloat(p, "fillAmount", fill)) image.setFillAmount(fill);
        bool on = false;
        if (ReadBool(p, "preserveAspect", on)) image.setPreserveAspect(on);
    });
    Register<RawImage>([](RawImage& image, const Json& p, SceneObject&) {
        std::string texture;
        if (ReadString(p, "texture", texture)) image.setTexture(texture);
    });
    Register<Text>([](Text& text, const Json& p, SceneObject&) {
        std::string value;
        if (ReadString(p, "font", value)) text.setFont(value);
        int32_t size = 0;
        if (ReadInt(p, "fontSize", size)) text.setFontSize(size);
        TextAnchor anchor = TextAnchor::UpperLeft;
        if (ReadName(p, "alignment", kTextAnchors, anchor)) text.setAlignment(anchor);
        // Shared by both flags. If "bold" is missing, the value left over from "richText" isn't
        // used, because the setter is skipped.
        bool on = false;
        if (ReadBool(p, "richText", on)) text.setRichText(on);
        if (ReadBool(p, "bold", on)) text.setBold(on);
        float spacing = 1;
        if (ReadFloat(p, "lineSpacing", spacing)) text.setLineSpacing(spacing);
        // Each style setter only marks the runs stale, so applying many keys causes no parsing
        // here.
        if (ReadString(p, "text", value)) text.setText(value);
    });
    Register<Selectable>([](Selectable& s, const Json& p, SceneObject& root) {
        bool on = true;
        if (ReadBool(p, "interactable", on)) s.setInteractable(on);
        if (SceneObject* target = ReadPath(p, "targetGraphic", root)) {
            // If the object is found but holds no UiGraphic, null is passed on.
            s.setTargetGraphic(target->GetComponent<UiGraphic>());
        }
        // One local serves all three colours, since a successful read replaces every component,
        // alpha included.
        Color color;
        if (ReadColor(p, "normalColor", color)) s.setNormalColor(color);
        if (ReadColor(p, "pressedColor", color)) s.setPressedColor(color);
        if (ReadColor(p, "disabledColor", color)) s.setDisabledColor(color);
    });
    Register<Toggle>([](Toggle& toggle, const Json& p, SceneObject& root) {
        // setCheckmark() shows the current state at once, and setIsOn() updates it again if the
        // state changes.
        if (SceneObject* checkmark = ReadPath(p, "checkmark", root)) toggle.setCheckmark(checkmark);
        bool on = false;
        // A new toggle starts on, so "isOn": false raises value changed, while true does nothing
        // on it.
        if (ReadBool(p, "isOn", on)) toggle.setIsOn(on);
    });
    Register<Slider>([](Slider& slider, const Json& p, SceneObject& root) {
        if (SceneObject* fill = ReadPath(p, "fillRect", root)) slider.setFillRect(fill->rectTransform());
        if (SceneObject* handle = ReadPath(p, "handleRect", root))
            slider.setHandleRect(handle->rectTransform());
        float value = 0;
        // The range and rounding are set before the value, because setValue() clamps and rounds.
        // With a maximum of 100 and a value of 40, setting the value first would clamp it to 1,
        // the default maximum.
        if (ReadFloat(p, "minValue", value)) slider.setMinValue(value);
        if (ReadFloat(p, "maxValue", value)) slider.setMaxValue(value);
        bool on = false;
        if (ReadBool(p, "wholeNumbers", on)) slider.setWholeNumbers(on);
        if (ReadFloat(p, "value", value)) slider.setValue(value);
    });
    Register<LayoutGroup>([](LayoutGroup& group, const Json& p, SceneObject&) {
        TextAnchor anchor = TextAnchor::UpperLeft;
        if (ReadName(p, "childAlignment", kTextAnchors, anchor)) group.setChildAlignment(anchor);
    });
    Register<GridLayout>([](GridLayout& grid, const Json& p, SceneObject&) {
        // Takes exactly two elements, so [100, 80, 0] is passed over, where ReadVector2 would use
        // the first two.
        if (const auto it = p.find("cellSize"); it != p.end() && it->is_array() && it->size() == 2)
            grid.setCellSize({(*it)[0].get<float>(), (*it)[1].get<float>()});
        if (const auto it = p.find("spacing"); it != p.end() && it->is_array() && it->size() == 2)
            grid.setSpacing({(*it)[0].get<float>(), (*it)[1].get<float>()});
        int32_t count = 0;
        // A count on its own also switches the grid to a fixed number of columns; no separate key
        // names the constraint. Without the count, both settings stay as they are.
        if (ReadInt(p, "constraintCount", count)) {
            grid.setConstraint(GridConstraint::FixedColumnCount);
            grid.setConstraintCount(count);
        }
    });
    Register<LinearLayout>([](LinearLayout& layout, const Json& p, SceneObject&) {
        float spacing = 0;
        if (ReadFloat(p, "spacing", spacing)) layout.setSpacing(spacing);
        bool on = false;
        if (ReadBool(p, "childForceExpandWidth", on)) layout.setChildForceExpandWidth(on);
        if (ReadBool(p, "childForceExpandHeight", on)) layout.setChildForceExpandHeight(on);
    });
    Register<SizeFitter>([](SizeFitter& fitter, const Json& p, SceneObject&) {
        // Each direction has its own key and is left alone if its name isn't in kFitModes.
        FitMode mode = FitMode::Unconstrained;
        if (ReadName(p, "horizontalFit", kFitModes, mode)) fitter.setHorizontalFit(mode);
        if (ReadName(p, "verticalFit", kFitModes, mode)) fitter.setVerticalFit(mode);
    });
    Register<Mask>([](Mask& mask, const Json& p, SceneObject&) {
        bool on = false;
        if (ReadBool(p, "showMaskGraphic", on)) mask.setShowMaskGraphic(on);
        if (ReadBool(p, "cutOut", on)) mask.setCutOut(on);
    });
    Register<CanvasGroup>([](CanvasGroup& group, const Json& p, SceneObject&) {
        // This alpha belongs to the group and multiplies that of the graphics below it; it doesn't
        // alter their own colours.
        float alpha = 1;
        if (ReadFloat(p, "alpha", alpha)) group.setAlpha(alpha);
        bool on = true;
        if (ReadBool(p, "interactable", on)) group.setInteractable(on);
        if (ReadBool(p, "blocksRaycasts", on)) group.setBlocksRaycasts(on);
        if (ReadBool(p, "ignoreParentGroups", on)) group.setIgnoreParentGroups(on);
    });
    Register<Canvas>([](Canvas& canvas, const Json& p, SceneObject&) {
        int32_t order = 0;
        if (ReadInt(p, "sortingOrder", order)) canvas.setSortingOrder(order);
        bool on = false;
        if (ReadBool(p, "overrideSorting", on)) canvas.setOverrideSorting(on);
        if (ReadBool(p, "pixelPerfect", on)) canvas.setPixelPerfect(on);
    });
    Register<CanvasScaler>([](CanvasScaler& scaler, const Json& p, SceneObject&) {
        std::string mode;
        if (ReadString(p, "scaleMode", mode)) {
            // Compared by name, not by position in a list, so the order of UiScaleMode doesn't
            // matter here. An unknown name matches none of the three and keeps the mode.
            if (mode == "ConstantPixelSize") scaler.setScaleMode(UiScaleMode::ConstantPixelSize);
            if (mode == "ScaleWithScreenSize") scaler.setScaleMode(UiScaleMode::ScaleWithScreenSize);
            if (mode == "ConstantPhysicalSize") scaler.setScaleMode(UiScaleMode::ConstantPhysicalSize);
        }
        Vector2 resolution;
        if (ReadVector2(p, "referenceResolution", resolution)) scaler.setReferenceResolution(resolution);
        float value = 0;
        if (ReadFloat(p, "matchWidthOrHeight", value)) scaler.setMatchWidthOrHeight(value);
        if (ReadFloat(p, "referencePixelsPerUnit", value)) scaler.setReferencePixelsPerUnit(value);
    });
    Register<Camera>([](Camera& camera, const Json& p, SceneObject&) {
        float value = 0;
        if (ReadFloat(p, "depth", value)) camera.setDepth(value);
        if (ReadFloat(p, "orthographicSize", value)) camera.setOrthographicSize(value);
        if (ReadFloat(p, "fieldOfView", value)) camera.setFieldOfView(value);
        if (ReadFloat(p, "farClipPlane", value)) camera.setFarClipPlane(value);
        bool on = false;
        if (ReadBool(p, "orthographic", on)) camera.setOrthographic(on);
        int32_t mask = 0;
        // Read as a signed number and then reinterpreted bit for bit, so -1 sets all 32 bits of
        // the mask.
        if (ReadInt(p, "cullingMask", mask)) camera.setCullingMask(static_cast<uint32_t>(mask));
    });
    // "timeline" is the timeline's JSON form; "updateMode" "GameTime", "UnscaledGameTime" or "Manual".
    Register<PlayableDirector>([](PlayableDirector& director, const Json& p, SceneObject&) {
        // Each component given this property gets a Timeline built from the JSON, held as const so
        // that sharing the pointer can't change it.
        if (p.contains("timeline") && p["timeline"].is_object())
            director.setTimeline(std::make_shared<const Timeline>(p["timeline"]));
        // The order must match DirectorUpdateMode, since ReadName casts the index.
        constexpr const char* kModes[] = {"GameTime", "UnscaledGameTime", "Manual"};
        DirectorUpdateMode mode = director.timeUpdateMode();
        if (ReadName(p, "updateMode", kModes, mode)) director.setTimeUpdateMode(mode);
        bool play = false;
        if (ReadBool(p, "playOnAwake", play)) director.setPlayOnAwake(play);
        float initial = 0;
        if (ReadFloat(p, "initialTime", initial)) director.setInitialTime(initial);
    });
    Register<Animator>([](Animator& animator, const Json& p, SceneObject&) {
        std::string path;
        if (ReadString(p, "controller", path)) {
            // A name that yields no controller leaves the animator's present one in place.
            if (auto controller = AnimatorController::BuiltIn(path))
                animator.setController(std::move(controller));
        }
        // Applied after "controller", so when a template has both, the inline data wins.
        if (p.contains("controllerData") && p["controllerData"].is_object()) {
            animator.setController(std::make_shared<const AnimatorController>(p["controllerData"]));
        }
        bool unscaled = false;
        if (ReadBool(p, "unscaledTime", unscaled)) {
            // An explicit false sets Normal; a missing key keeps whatever mode the animator has.
            animator.setUpdateMode(unscaled ? AnimatorUpdateMode::UnscaledTime : AnimatorUpdateMode::Normal);
        }
    });
    return true;
}();

}  // namespace

}  // namespace engine
