// Drawing speed: a 960x480 frame of 32x32 sprites with transparent parts, half of them mirrored,
// at fixed pseudo-random places, the frame cleared each time. The goal is 5000 sprites within
// 6 ms a frame in an optimised build.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/gfx/canvas.hpp"
#include "engine/gfx/text.hpp"

namespace {

using namespace engine;

// A ring with a see-through middle and corners, and a soft edge: the three kinds of texel.
Sprite ring_sprite() {
    Sprite s;
    s.number = 0;
    s.width = s.height = 32;
    s.xorigin = s.yorigin = 16;
    Image f(32, 32, 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int d2 = (x - 16) * (x - 16) + (y - 16) * (y - 16);
            if (d2 < 15 * 15 && d2 >= 6 * 6)
                f.at(x, y) = rgba(x * 8, y * 8, 128);
            else if (d2 < 16 * 16 && d2 >= 15 * 15)
                f.at(x, y) = rgba(255, 255, 255, 128);
        }
    s.frames = {f, f};
    return s;
}

void DrawSprites(benchmark::State& state) {
    SpriteBank sprites;
    sprites.add(ring_sprite());
    BackgroundBank backgrounds;
    Fonts fonts(Fonts::Source::BitmapOnly);
    Canvas canvas(sprites, backgrounds, fonts);
    struct Place {
        double x, y, xscale;
    };
    std::mt19937 rng(12345);
    std::vector<Place> places(std::size_t(state.range(0)));
    for (std::size_t i = 0; i < places.size(); ++i)
        places[i] = {double(rng() % 1000) - 20, double(rng() % 520) - 20, i % 2 ? -1.0 : 1.0};
    for (auto _ : state) {
        canvas.begin_frame(960, 480);
        for (const auto& p : places)
            canvas.draw_sprite_ext(0, 0, p.x, p.y, p.xscale, 1, 0, rgba(255, 255, 255), 1);
        benchmark::DoNotOptimize(canvas.screen().pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DrawSprites)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The outlined text of the interface: nine copies of a line, each frame.
void DrawOutlinedText(benchmark::State& state) {
    SpriteBank sprites;
    BackgroundBank backgrounds;
    Fonts fonts;
    Canvas canvas(sprites, backgrounds, fonts);
    canvas.set_font(2);
    const int offsets[9][2] = {{2, -1}, {2, 1},  {-2, -1}, {-2, 1}, {1, 2},
                               {-1, 2}, {1, -2}, {-1, -2}, {0, 0}};
    for (auto _ : state) {
        canvas.begin_frame(960, 480);
        for (int line = 0; line < 20; ++line)
            for (const auto& o : offsets) {
                canvas.set_color(o[0] == 0 ? rgba(255, 255, 255) : rgba(0, 0, 0));
                canvas.draw_text(20 + o[0], 20 + line * 22 + o[1],
                                 "Pulsa el bot\xc3\xb3n para continuar: 123/456");
            }
        benchmark::DoNotOptimize(canvas.screen().pixels.data());
    }
}
BENCHMARK(DrawOutlinedText)->Unit(benchmark::kMillisecond);

}  // namespace
