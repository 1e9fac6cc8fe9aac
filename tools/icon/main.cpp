// orvane-icon: the desktop icon, drawn by the game's own art generator. It draws a logo sprite of
// the catalogue (the game's flame logo unless told otherwise) four times its size, keeps its
// emblem (the first band of rows from the top, above the lettering) on a square, and shrinks
// that to each size asked for:
//     orvane-icon [--sprite NAME] CATALOGUE.json OUTROOT ICON_NAME SIZE...
// writes OUTROOT/SIZExSIZE/apps/ICON_NAME.png, the hicolor theme's layout.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/art/art.hpp"
#include "assets/art/catalogue.hpp"
#include "engine/gfx/image.hpp"
#include "engine/gfx/png.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Image;
using engine::Pixel;

// Drawn large, the emblem keeps round curves when shrunk to the icon sizes.
constexpr int kDrawScale = 4;

struct Box {
    int x0, y0, x1, y1;  // inclusive
};

bool row_is_clear(const Image& img, int y) {
    for (int x = 0; x < img.width; ++x)
        if (engine::pixel_a(img.at(x, y)) != 0) return false;
    return true;
}

// The first run of rows holding any pixel, and the columns those rows use.
bool emblem_box(const Image& img, Box& out) {
    int y0 = 0;
    while (y0 < img.height && row_is_clear(img, y0)) ++y0;
    if (y0 == img.height) return false;
    int y1 = y0;
    while (y1 + 1 < img.height && !row_is_clear(img, y1 + 1)) ++y1;
    int x0 = img.width, x1 = -1;
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < img.width; ++x)
            if (engine::pixel_a(img.at(x, y)) != 0) x0 = std::min(x0, x), x1 = std::max(x1, x);
    out = {x0, y0, x1, y1};
    return true;
}

// The box, centred on a transparent square with a small margin all round.
Image on_square(const Image& img, const Box& b) {
    const int w = b.x1 - b.x0 + 1, h = b.y1 - b.y0 + 1;
    const int side = std::max(w, h) * 17 / 16;
    Image square(side, side);
    const int ox = (side - w) / 2, oy = (side - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) square.at(ox + x, oy + y) = img.at(b.x0 + x, b.y0 + y);
    return square;
}

// Area average with premultiplied alpha, so that the transparent surround darkens no edge.
Image shrunk(const Image& src, int size) {
    Image out(size, size);
    for (int ty = 0; ty < size; ++ty)
        for (int tx = 0; tx < size; ++tx) {
            const int sx0 = tx * src.width / size, sy0 = ty * src.height / size;
            const int sx1 = std::max(sx0 + 1, (tx + 1) * src.width / size);
            const int sy1 = std::max(sy0 + 1, (ty + 1) * src.height / size);
            std::uint64_t a = 0, r = 0, g = 0, bl = 0, n = 0;
            for (int y = sy0; y < sy1; ++y)
                for (int x = sx0; x < sx1; ++x, ++n) {
                    const Pixel p = src.get(x, y);
                    const int pa = engine::pixel_a(p);
                    a += pa;
                    r += std::uint64_t(engine::pixel_r(p)) * pa;
                    g += std::uint64_t(engine::pixel_g(p)) * pa;
                    bl += std::uint64_t(engine::pixel_b(p)) * pa;
                }
            if (a == 0) continue;
            out.at(tx, ty) = engine::rgba(int(r / a), int(g / a), int(bl / a), int(a / n));
        }
    return out;
}

int usage() {
    std::cerr << "usage: orvane-icon [--sprite NAME] CATALOGUE.json OUTROOT ICON_NAME SIZE...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string sprite = "sp_logo_letra";
    if (args.size() >= 2 && args[0] == "--sprite") {
        sprite = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 4) return usage();
    std::vector<int> sizes;
    for (std::size_t i = 3; i < args.size(); ++i) {
        const int size = std::atoi(args[i].c_str());
        if (size < 16 || size > 1024 || std::to_string(size) != args[i]) return usage();
        sizes.push_back(size);
    }

    std::ifstream in(args[0], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    art::Catalogue catalogue;
    if (!in || !art::parse_sprite_table(text.str(), catalogue, std::cerr)) {
        std::cerr << "orvane-icon: cannot read the sprite table " << args[0] << '\n';
        return 1;
    }
    const auto found = std::find_if(catalogue.sprites.begin(), catalogue.sprites.end(),
                                    [&](const art::SpriteRecord& r) { return r.name == sprite; });
    if (found == catalogue.sprites.end()) {
        std::cerr << "orvane-icon: no sprite " << sprite << " in " << args[0] << '\n';
        return 1;
    }
    art::SpriteRecord record = *found;
    record.width *= kDrawScale, record.height *= kDrawScale;
    record.xorigin *= kDrawScale, record.yorigin *= kDrawScale;
    record.mask = {};
    const engine::Sprite drawn = art::draw_sprite(record);
    Box box{};
    if (drawn.frames.empty() || !emblem_box(drawn.frames.front(), box)) {
        std::cerr << "orvane-icon: sprite " << sprite << " draws nothing\n";
        return 1;
    }
    const Image square = on_square(drawn.frames.front(), box);
    for (const int size : sizes) {
        const fs::path dir =
            fs::path(args[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        fs::create_directories(dir, ec);
        const fs::path file = dir / (args[2] + ".png");
        if (!engine::save_png(shrunk(square, size), file.string())) {
            std::cerr << "orvane-icon: cannot write " << file.string() << '\n';
            return 1;
        }
    }
    return 0;
}
