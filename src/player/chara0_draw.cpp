// How Chara0 is drawn: her shadow on the ground (not while climbing, falling or lying in the
// scenes' special pose), then her pose lifted by the hop height.
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "player/chara0.hpp"

namespace game {

void Chara0::on_draw() {
    auto& rt = engine::rt();
    auto& canvas = rt.canvas();
    const int lying = rt.sprites().number_of("sp_muerto");
    if (sprite_index != lying && escalar == 0 && cayendo == 0)
        canvas.draw_sprite_ext(rt.sprites().number_of("sp_sombra"), 0, x, y, 1, 1, 0,
                               engine::from_bgr(0xFFFFFF), a);
    const double frame = sub == -1 ? image_index : sub;
    canvas.draw_sprite_ext(sprite_index, frame, x, y - ysal, xs, ys, r, engine::from_bgr(c), a);
}

}  // namespace game
