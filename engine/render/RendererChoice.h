// Which SDL renderer the window draws with. Where OpenGL runs on the processor (llvmpipe,
// softpipe; a machine with no graphics device, a virtual X server), SDL's own software renderer
// draws the game's frames several times faster and keeps the rasteriser's threads and compiler
// out of memory, so it is chosen before any OpenGL is loaded into the game: the OpenGL in use is
// learnt in a short-lived child process, never in the game's own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class RendererChoice {
  public:
    // Whether the window should draw with SDL's software renderer. A driver named in
    // SDL_RENDER_DRIVER is kept: true only when it names the software renderer.
    static bool PreferSoftware();

    // Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser on the processor.
    static bool IsSoftwareGl(std::string_view glRenderer);

  private:
    // GL_RENDERER of a context made in a child process; nullopt when there is no OpenGL.
    static std::optional<std::string> ProbeGlRenderer();
    // Whether the machine has a graphics device that OpenGL could run on.
    static bool HasGraphicsDevice();
};

}  // namespace engine
