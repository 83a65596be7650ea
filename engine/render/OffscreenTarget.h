// An off-screen image with SDL's software renderer on it: frames drawn without any window
// system, saved as PNG or read back pixel by pixel.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

namespace engine {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

class OffscreenTarget {
  public:
    OffscreenTarget() = default;
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget();

    bool Create(int32_t width, int32_t height, std::string& error);
    SDL_Renderer* renderer() const { return renderer_; }
    int32_t width() const { return surface_ != nullptr ? surface_->w : 0; }
    int32_t height() const { return surface_ != nullptr ? surface_->h : 0; }
    uint32_t pixelFormat() const { return surface_ != nullptr ? surface_->format->format : 0; }

    // Finishes pending drawing; the pixels below are those drawn so far.
    void Flush();
    // Origin top-left; zeros outside the image.
    Pixel PixelAt(int32_t x, int32_t y) const;
    bool SavePng(const std::string& path, std::string& error);

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
