// PNG reading and writing. Pixels travel as ARGB8888, the layout of Image, so no channel is
// reordered by hand.
#include "engine/gfx/png.hpp"

#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {

struct SurfaceFreer {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

}  // namespace

bool save_png(const Image& image, const std::string& path) {
    if (image.empty() || image.pixels.size() != std::size_t(image.width) * image.height)
        return false;
    // SDL only reads the pixels here; the surface borrows them.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(image.pixels.data()), image.width, image.height, 32,
        image.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_ARGB8888));
    return s && IMG_SavePNG(s.get(), path.c_str()) == 0;
}

std::optional<Image> load_png(const std::string& path) {
    SurfacePtr raw(IMG_Load(path.c_str()));
    if (!raw) return std::nullopt;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || argb->w <= 0 || argb->h <= 0) return std::nullopt;
    Image out(argb->w, argb->h);
    if (SDL_LockSurface(argb.get()) != 0) return std::nullopt;
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&out.pixels[std::size_t(y) * out.width],
                    static_cast<const Uint8*>(argb->pixels) + std::size_t(y) * argb->pitch,
                    std::size_t(out.width) * sizeof(Pixel));
    SDL_UnlockSurface(argb.get());
    return out;
}

}  // namespace engine
