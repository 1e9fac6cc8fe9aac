// Markers: the exit arrow, the touch stick's pointer and the maker of the hate motes.
#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "frame/effects.hpp"
#include "frame/fx_common.hpp"

namespace game {

ENGINE_REGISTER(Flecha);
ENGINE_REGISTER(Puntero);
ENGINE_REGISTER(PartOdioCreator);

namespace {
constexpr double kInFrontOfWorld = -18000;
constexpr int kMotes = 30;
}  // namespace

// Every exit zone makes one, so a room built without the sprite catalogue (the level tools)
// gets arrows without a picture rather than a lookup miss for each exit.
void Flecha::on_create() {
    if (rt().sprites().has("sp_flecha")) fx::default_sprite(*this, "sp_flecha");
    image_speed = 0.1;
    depth = kInFrontOfWorld;
}

void Puntero::on_create() { fx::default_sprite(*this, "sp_puntero"); }

void Puntero::on_touch(engine::PointerEvent e, int p) {
    if (e == engine::PointerEvent::Release && p == point) rt().destroy(*this);
}

// Touch points already come in view coordinates, the overlay's own, so no view offset applies.
double Puntero::facing() const {
    const engine::Input& in = rt().input();
    return engine::point_direction(x, y, in.touch_x(point), in.touch_y(point));
}

void Puntero::on_draw_overlay() {
    rt().canvas().draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale,
                                  facing(), engine::rgba(255, 255, 255), image_alpha);
}

void PartOdioCreator::on_create() {
    for (int i = 0; i < kMotes; ++i) rt().create_kind(engine::kinds().find("PartOdio"), 0, 0);
}

}  // namespace game
