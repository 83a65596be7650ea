// The off-screen software target.
#include "engine/render/OffscreenTarget.h"

#include <SDL_image.h>

namespace engine {

// The software renderer draws into the surface, so it must be destroyed first.
OffscreenTarget::~OffscreenTarget() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

bool OffscreenTarget::Create(int32_t width, int32_t height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "an off-screen image needs a positive size";
        return false;
    }
    // PixelAt relies on the 32 bits per pixel chosen here.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        error = std::string("cannot make the off-screen image: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        error = std::string("cannot start the software renderer: ") + SDL_GetError();
        return false;
    }
    return true;
}

// SDL batches draw calls, so the surface may lack the latest ones until this runs. PixelAt does
// not flush; call this before reading pixels.
void OffscreenTarget::Flush() {
    if (renderer_ != nullptr) SDL_RenderFlush(renderer_);
}

Pixel OffscreenTarget::PixelAt(int32_t x, int32_t y) const {
    // Before Create, or outside the image, the result is a default Pixel.
    if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    // Rows are pitch bytes apart, which may be more than four times the width.
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + static_cast<ptrdiff_t>(x) * 4, 4);
    Pixel p;
    SDL_GetRGBA(value, surface_->format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

bool OffscreenTarget::SavePng(const std::string& path, std::string& error) {
    if (surface_ == nullptr) {
        error = "no off-screen image";
        return false;
    }
    // Brings pending drawing into the surface, which is what gets written.
    Flush();
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
