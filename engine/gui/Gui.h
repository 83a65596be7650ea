// The immediate-mode GUI pass of the developer tools (the debug panel, the frame-rate display):
// controls are declared afresh on every GUI pass and report what the user did with them. The
// window draws them with Dear ImGui; headless the default back end, a recorder, lists what each
// pass declared and can press a button or flip a toggle by its label.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// Rectangles are in screen pixels with the origin at the top left, as GUI layouts read.
class GuiBackend {
  public:
    virtual ~GuiBackend() = default;
    virtual void BeginArea(const Rect& area, const std::string& title) = 0;
    virtual void EndArea() = 0;
    // The scroll position after the user's scrolling.
    virtual Vector2 BeginScrollView(Vector2 scroll) = 0;
    virtual void EndScrollView() = 0;
    virtual void BeginHorizontal() = 0;
    virtual void EndHorizontal() = 0;
    virtual void Space(float pixels) = 0;
    // boxed: drawn on a box, as list entries are.
    virtual void Label(const std::string& text, bool boxed) = 0;
    // The new value.
    virtual bool Toggle(bool value, const std::string& text) = 0;
    // Whether it was pressed in this pass.
    virtual bool Button(const std::string& text, float minWidth) = 0;
    // Text at a fixed place, outside any area.
    virtual void LabelAt(const Rect& rect, const std::string& text, const Color& color, int32_t fontSize) = 0;
};

enum class GuiItemKind : uint8_t { Area, Label, Box, Toggle, Button, LabelAt };

struct GuiItem {
    GuiItemKind kind = GuiItemKind::Label;
    std::string text;
    // Leading space of the row it is in, in pixels.
    float indent = 0;
    // Toggles: the value shown.
    bool value = false;
    Rect rect;
};

class GuiRecorder : public GuiBackend {
  public:
    void BeginArea(const Rect& area, const std::string& title) override;
    void EndArea() override {}
    Vector2 BeginScrollView(Vector2 scroll) override { return scroll; }
    void EndScrollView() override {}
    void BeginHorizontal() override;
    void EndHorizontal() override { rowIndent_ = 0; }
    void Space(float pixels) override { rowIndent_ += pixels; }
    void Label(const std::string& text, bool boxed) override;
    bool Toggle(bool value, const std::string& text) override;
    bool Button(const std::string& text, float minWidth) override;
    void LabelAt(const Rect& rect, const std::string& text, const Color& color, int32_t fontSize) override;

    // What the last pass declared, in order.
    const std::vector<GuiItem>& items() const { return last_; }
    // Texts of the last pass's items of one kind.
    std::vector<std::string> Texts(GuiItemKind kind) const;
    bool Has(GuiItemKind kind, const std::string& text) const;
    // The next control with that label to be declared is pressed (a button) or flipped (a toggle).
    void Press(const std::string& label) { pending_.push_back(label); }
    bool pressPending() const { return !pending_.empty(); }

  private:
    void Add(GuiItem item);
    bool TakePress(const std::string& label);
    std::vector<GuiItem> current_;
    std::vector<GuiItem> last_;
    std::vector<std::string> pending_;
    int32_t frame_ = -1;
    float rowIndent_ = 0;
};

class Gui {
  public:
    static GuiBackend& backend();
    // Null puts a fresh recorder back.
    static void SetBackend(std::shared_ptr<GuiBackend> backend);
    // The recorder, when that is the back end in use.
    static GuiRecorder* recorder();
};

}  // namespace engine
