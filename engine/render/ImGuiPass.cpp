// The GUI pass in the window, on Dear ImGui.
#include "engine/render/ImGuiPass.h"

#include <imgui.h>

#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <filesystem>

#include "engine/ui/Screen.h"

namespace engine {

// Open sets open_ last, so a pass that never finished opening returns at once. The event watch
// goes first because it holds a pointer to this object.
ImGuiPass::~ImGuiPass() {
    if (!open_) return;
    SDL_DelEventWatch(&ImGuiPass::OnEvent, this);
    // A frame still open here is closed, without being rendered, before its context is destroyed.
    if (inFrame_) ImGui::EndFrame();
    if (fontTexture_) SDL_DestroyTexture(fontTexture_);
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool ImGuiPass::Open(SDL_Window* window, SDL_Renderer* renderer, const std::string& fontPath,
                     std::string& error) {
    window_ = window;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // The developer tools keep no layout between runs.
    io.IniFilename = nullptr;
    std::error_code missing;
    // The error_code overload reports a bad path as absent instead of throwing. With no font
    // added, ImGui puts its built-in one in the atlas when the pixels are requested.
    if (!fontPath.empty() && std::filesystem::exists(fontPath, missing)) {
        io.Fonts->AddFontFromFileTTF(fontPath.c_str(), 18.0f, nullptr,
                                     io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    }
    // CreateFontTexture, called in the next condition, makes its texture on this renderer.
    renderer_ = renderer;
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window) || !CreateFontTexture()) {
        error = "the GUI pass could not start on this renderer";
        ImGui::DestroyContext();
        return false;
    }
    // A watch sees events as SDL queues them, so the game's own event loop still receives every
    // one.
    SDL_AddEventWatch(&ImGuiPass::OnEvent, this);
    open_ = true;
    return true;
}

int ImGuiPass::OnEvent(void* self, SDL_Event* event) {
    // Input matters only to a GUI on the screen; without frames, queued text would only pile up.
    const auto* pass = static_cast<ImGuiPass*>(self);
    // Input mostly arrives before the frame's first declaration, while inFrame_ is still false;
    // drewLast_ lets it through to a GUI shown last frame.
    if (pass->open_ && (pass->inFrame_ || pass->drewLast_)) ImGui_ImplSDL2_ProcessEvent(event);
    return 0;
}

// A second call before EndFrame changes nothing, so id_ and declared_ are not reset halfway.
// Restarting id_ gives the nth control the same ID each frame, provided the controls come in the
// same order.
void ImGuiPass::NewFrame() {
    if (!open_ || armed_) return;
    armed_ = true;
    declared_ = false;
    id_ = 0;
}

// Only BeginArea and LabelAt start a frame; the other controls check inFrame_ and do nothing
// without one. The viewport is fitted once here, so all of a frame's declarations share one
// placement.
bool ImGuiPass::StartFrame() {
    if (!armed_) return false;
    if (inFrame_) return true;
    // The GUI's own frame starts only once something is declared: most frames declare nothing.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    viewport_ = Viewport::Fit(static_cast<float>(w), static_cast<float>(h),
                              static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    inFrame_ = true;
    return true;
}

// Returns true one frame longer than the GUI lasts: declared in frame 1 and not in 2 or 3, it
// gives true, true, false, and the second true gets the old GUI wiped.
bool ImGuiPass::EndFrame() {
    if (!armed_) return false;
    armed_ = false;
    // Taken before inFrame_ is cleared; without it Render would draw an earlier frame's data
    // again.
    rendered_ = inFrame_;
    if (inFrame_) ImGui::Render();
    inFrame_ = false;
    const bool draw = declared_ || drewLast_;
    drewLast_ = declared_;
    return draw;
}

bool ImGuiPass::CreateFontTexture() {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    fontTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!fontTexture_) return false;
    SDL_UpdateTexture(fontTexture_, nullptr, pixels, 4 * w);
    SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
    // Draw commands carry this ID, and Render casts it back to the texture.
    io.Fonts->SetTexID(static_cast<ImTextureID>(fontTexture_));
    // The texture holds the glyphs now: the atlas's pixels and the font file read for it (the
    // Chinese face, tens of megabytes) are not needed again, as the atlas is never rebuilt.
    io.Fonts->ClearTexData();
    io.Fonts->ClearInputData();
    // ImGui counts the atlas as built only while this flag is set, even though its pixels are
    // gone.
    io.Fonts->TexReady = true;
    return true;
}

// The draw lists as triangles through SDL's geometry call, each command clipped to its rectangle.
void ImGuiPass::Render() {
    if (!open_ || !rendered_) return;
    ImDrawData* data = ImGui::GetDrawData();
    if (!data || data->TotalVtxCount == 0) return;
    const ImVec2 scale = data->FramebufferScale;
    // SDL measures the clip in units of the current scale, so it is read before the scale changes
    // and put back after the scale is restored.
    SDL_Rect oldClip;
    SDL_RenderGetClipRect(renderer_, &oldClip);
    const bool hadClip = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    float oldScaleX = 1, oldScaleY = 1;
    SDL_RenderGetScale(renderer_, &oldScaleX, &oldScaleY);
    SDL_RenderSetScale(renderer_, scale.x, scale.y);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) continue;
            const ImVec2 off = data->DisplayPos;
            // z and w are the right and bottom edges, not sizes: (10, 20, 110, 70) with DisplayPos
            // at zero becomes a 100 by 50 rectangle at 10, 20.
            SDL_Rect clip{static_cast<int>(cmd.ClipRect.x - off.x), static_cast<int>(cmd.ClipRect.y - off.y),
                          static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                          static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
            // A command's indices count from its own VtxOffset, so the vertex count passed below
            // shrinks too: 1000 vertices at offset 600 leave 400.
            const ImDrawVert* v = vertices + cmd.VtxOffset;
            SDL_RenderGeometryRaw(
                renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()), reinterpret_cast<const float*>(&v->pos),
                sizeof(ImDrawVert), reinterpret_cast<const SDL_Color*>(&v->col), sizeof(ImDrawVert),
                reinterpret_cast<const float*>(&v->uv), sizeof(ImDrawVert),
                list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset), indices + cmd.IdxOffset,
                static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    SDL_RenderSetScale(renderer_, oldScaleX, oldScaleY);
    SDL_RenderSetClipRect(renderer_, hadClip ? &oldClip : nullptr);
}

// With the viewport at x 240 and scale 1.5, a screen x of 100 lands at 390 in the window.
Vector2 ImGuiPass::ToWindow(Vector2 p) const {
    return {viewport_.x + p.x * viewport_.scale, viewport_.y + p.y * viewport_.scale};
}

// ImGui identifies a window by its title, so two areas of one title share a window.
// ImGuiCond_Always moves it back to the given rectangle every frame.
void ImGuiPass::BeginArea(const Rect& area, const std::string& title) {
    if (!StartFrame()) return;
    declared_ = true;
    const Vector2 at = ToWindow({area.x, area.y});
    ImGui::SetNextWindowPos({at.x, at.y}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({area.width * viewport_.scale, area.height * viewport_.scale}, ImGuiCond_Always);
    ImGui::Begin(title.c_str(), nullptr,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
    rowStarted_.clear();
}

void ImGuiPass::EndArea() {
    if (inFrame_) ImGui::End();
}

// ImGui does the scrolling itself; its y is divided back to screen pixels (300 at scale 1.5 gives
// 200), while x is returned as passed. The lower bound avoids dividing by zero.
Vector2 ImGuiPass::BeginScrollView(Vector2 scroll) {
    if (!inFrame_) return scroll;
    ImGui::BeginChild("scroll", {0, 0}, false);
    Vector2 now = scroll;
    now.y = ImGui::GetScrollY() / std::max(viewport_.scale, 0.001f);
    return now;
}

void ImGuiPass::EndScrollView() {
    if (inFrame_) ImGui::EndChild();
}

// Rows nest as a stack; false means that no control stands in this row yet.
void ImGuiPass::BeginHorizontal() {
    rowStarted_.push_back(false);
    pendingSpace_ = 0;
}

void ImGuiPass::EndHorizontal() {
    if (!rowStarted_.empty()) rowStarted_.pop_back();
    pendingSpace_ = 0;
}

void ImGuiPass::Space(float pixels) {
    pendingSpace_ += pixels;
}

// For a button, Space(20) and a button in a row at scale 1.5, the first call emits nothing and the
// second adds a 30 pixel gap on the same line. Outside a row, the space indents the next control.
void ImGuiPass::Place() {
    const bool inRow = !rowStarted_.empty();
    if (inRow && rowStarted_.back()) ImGui::SameLine();
    if (pendingSpace_ > 0) {
        ImGui::Dummy({pendingSpace_ * viewport_.scale, 1});
        ImGui::SameLine();
        pendingSpace_ = 0;
    }
    if (inRow) rowStarted_.back() = true;
}

void ImGuiPass::Label(const std::string& text, bool boxed) {
    if (!inFrame_) return;
    Place();
    if (boxed) {
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.85f, 0.9f, 1.0f, 1.0f));
        ImGui::TextUnformatted(text.c_str());
        ImGui::PopStyleColor();
    } else {
        ImGui::TextUnformatted(text.c_str());
    }
}

bool ImGuiPass::Toggle(bool value, const std::string& text) {
    if (!inFrame_) return value;
    Place();
    // The running number keeps controls with equal texts apart.
    ImGui::PushID(id_++);
    ImGui::Checkbox(text.c_str(), &value);
    ImGui::PopID();
    return value;
}

bool ImGuiPass::Button(const std::string& text, float minWidth) {
    if (!inFrame_) return false;
    Place();
    ImGui::PushID(id_++);
    // Zero width lets ImGui fit the text; a negative one would be measured from the right edge,
    // hence the clamp.
    const bool pressed = ImGui::Button(text.c_str(), {std::max(minWidth * viewport_.scale, 0.0f), 0});
    ImGui::PopID();
    return pressed;
}

// Needs no area around it: the foreground list is drawn over all windows. Only the rectangle's
// corner is used, so the text is neither wrapped nor clipped to it.
void ImGuiPass::LabelAt(const Rect& rect, const std::string& text, const Color& color, int32_t fontSize) {
    if (!StartFrame()) return;
    declared_ = true;
    const Vector2 at = ToWindow({rect.x, rect.y});
    const auto rgba = IM_COL32(static_cast<int>(color.r * 255), static_cast<int>(color.g * 255),
                               static_cast<int>(color.b * 255), static_cast<int>(color.a * 255));
    ImGui::GetForegroundDrawList()->AddText(ImGui::GetFont(), static_cast<float>(fontSize) * viewport_.scale,
                                            {at.x, at.y}, rgba, text.c_str());
}

}  // namespace engine
