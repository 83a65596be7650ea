// The window's renderer: which OpenGL renderers count as drawing on the processor, and a driver
// named by the user is kept.
#include "engine/render/RendererChoice.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::RendererChoice;

TEST(RendererChoiceTest, SoftwareRasterisersAreToldFromGraphicsHardware) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(RendererChoice::IsSoftwareGl(c.renderer), c.software) << c.renderer;
}

TEST(RendererChoiceTest, ADriverNamedByTheUserIsKept) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    EXPECT_TRUE(RendererChoice::PreferSoftware());
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    EXPECT_FALSE(RendererChoice::PreferSoftware());
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

}  // namespace
