// The GUI pass in the window: Dear ImGui through its SDL2 back end for input, drawn with SDL's
// geometry call. Each frame
// begins before the world's frame; what the GUI pass declared is drawn over the game's picture.
// Rectangles given in screen pixels are placed on the game's picture wherever it sits in the
// window.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gui/Gui.h"
#include "engine/render/Viewport.h"

namespace engine {

class ImGuiPass : public GuiBackend {
  public:
    ImGuiPass() = default;
    ImGuiPass(const ImGuiPass&) = delete;
    ImGuiPass& operator=(const ImGuiPass&) = delete;
    ~ImGuiPass() override;

    // fontPath: a font with the Chinese glyphs the developer texts use; the default font without it.
    bool Open(SDL_Window* window, SDL_Renderer* renderer, const std::string& fontPath, std::string& error);
    void NewFrame();
    // Ends the frame; whether anything is to be drawn (or was drawn last frame and must go).
    bool EndFrame();
    // Draws the frame's GUI onto the renderer (after the game's picture, before presenting).
    void Render();

    void BeginArea(const Rect& area, const std::string& title) override;
    void EndArea() override;
    Vector2 BeginScrollView(Vector2 scroll) override;
    void EndScrollView() override;
    void BeginHorizontal() override;
    void EndHorizontal() override;
    void Space(float pixels) override;
    void Label(const std::string& text, bool boxed) override;
    bool Toggle(bool value, const std::string& text) override;
    bool Button(const std::string& text, float minWidth) override;
    void LabelAt(const Rect& rect, const std::string& text, const Color& color, int32_t fontSize) override;

  private:
    static int OnEvent(void* self, SDL_Event* event);
    // Before a control: on the same line when it follows another in a row.
    void Place();
    Vector2 ToWindow(Vector2 screenTopLeft) const;
    bool CreateFontTexture();
    // Starts ImGui's frame at the first declaration of a game frame; false outside one.
    bool StartFrame();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* fontTexture_ = nullptr;
    bool open_ = false;
    // Between NewFrame and EndFrame; inFrame_ once ImGui's own frame started in it.
    bool armed_ = false;
    bool inFrame_ = false;
    // The last EndFrame rendered draw data for Render.
    bool rendered_ = false;
    bool drewLast_ = false;
    bool declared_ = false;
    Viewport viewport_;
    std::vector<bool> rowStarted_;
    float pendingSpace_ = 0;
    int32_t id_ = 0;
};

}  // namespace engine
