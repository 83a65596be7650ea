// The GUI pass's back end and the headless recorder.
#include "engine/gui/Gui.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

namespace {

// Gives the tools one shared back end, a GuiRecorder unless another is set, and implements that
// recorder. Each declared control goes through Add, which stamps the row's indent on it and groups
// items by frame count. Press queues a label, and the next Toggle or Button with that text
// consumes it through TakePress.
std::shared_ptr<GuiBackend>& Current() {
    static std::shared_ptr<GuiBackend> backend = std::make_shared<GuiRecorder>();
    return backend;
}

}  // namespace

GuiBackend& Gui::backend() {
    return *Current();
}

void Gui::SetBackend(std::shared_ptr<GuiBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_shared<GuiRecorder>();
}

GuiRecorder* Gui::recorder() {
    // Null when another kind of back end is in use, so callers have to check.
    return dynamic_cast<GuiRecorder*>(Current().get());
}

void GuiRecorder::Add(GuiItem item) {
    // The first control of a new frame starts that frame's pass.
    if (Time::frameCount() != frame_) {
        frame_ = Time::frameCount();
        current_.clear();
    }
    item.indent = rowIndent_;
    current_.push_back(std::move(item));
    // Copied after every item, so items() can be read in mid-pass, and a frame that declares
    // nothing leaves the previous list standing.
    last_ = current_;
}

bool GuiRecorder::TakePress(const std::string& label) {
    const auto it = std::find(pending_.begin(), pending_.end(), label);
    if (it == pending_.end()) return false;
    // Only one entry goes: a label pressed twice serves two controls, or the same control on two
    // passes.
    pending_.erase(it);
    return true;
}

void GuiRecorder::BeginArea(const Rect& area, const std::string& title) {
    rowIndent_ = 0;
    Add({GuiItemKind::Area, title, 0, false, area});
}

void GuiRecorder::BeginHorizontal() {
    // Space adds to this indent: after BeginHorizontal and Space(20), items get 20 until
    // EndHorizontal puts it back to 0.
    rowIndent_ = 0;
}

void GuiRecorder::Label(const std::string& text, bool boxed) {
    Add({boxed ? GuiItemKind::Box : GuiItemKind::Label, text, 0, false, {}});
}

bool GuiRecorder::Toggle(bool value, const std::string& text) {
    // Flipped before Add, so the recorded value is the new one that the caller gets back.
    if (TakePress(text)) value = !value;
    Add({GuiItemKind::Toggle, text, 0, value, {}});
    return value;
}

bool GuiRecorder::Button(const std::string& text, float) {
    const bool pressed = TakePress(text);
    Add({GuiItemKind::Button, text, 0, pressed, {}});
    return pressed;
}

void GuiRecorder::LabelAt(const Rect& rect, const std::string& text, const Color&, int32_t) {
    Add({GuiItemKind::LabelAt, text, 0, false, rect});
}

std::vector<std::string> GuiRecorder::Texts(GuiItemKind kind) const {
    std::vector<std::string> texts;
    for (const auto& item : last_) {
        if (item.kind == kind) texts.push_back(item.text);
    }
    return texts;
}

bool GuiRecorder::Has(GuiItemKind kind, const std::string& text) const {
    const auto texts = Texts(kind);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace engine
