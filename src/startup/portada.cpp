// Portada, a plain title: the game's letter logo, "press Z" and the version; Z goes on to the
// load screen (room 4).
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/keys.hpp"
#include "startup/startup.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"

namespace game {

ENGINE_REGISTER(Portada);

namespace {
constexpr int kLoadScreenRoom = 4;

// "Press %0%" with the accept key in its place.
std::string pulsa_z() {
    std::string s = systext_get("press");
    if (const auto at = s.find("%0%"); at != std::string::npos) s.replace(at, 3, "Z");
    return s;
}
}  // namespace

void Portada::on_create() { mitad = rt().view().width / 2.0; }

void Portada::on_key_press(int key) {
    if (key == engine::key::z) rt().goto_room(kLoadScreenRoom);
}

void Portada::on_draw_overlay() {
    auto& c = rt().canvas();
    const engine::Pixel white = engine::rgba(255, 255, 255);
    c.set_smoothing(true);
    c.draw_sprite_ext(rt().sprites().number_of("sp_logo_letra"), 0, mitad, 200, 1, 1, 0, white, 1);
    c.set_smoothing(false);
    c.set_color(white);
    c.set_halign(engine::HAlign::Center);
    c.set_font(int(global.trueFont2));
    c.draw_text(mitad, 370, pulsa_z());
    c.set_halign(engine::HAlign::Right);
    c.set_font(int(global.trueFont4));
    c.set_color(engine::rgba(160, 160, 160));
    c.draw_text(rt().view().width - 8, engine::kOverlayHeight - 20, global.mos_version);
    c.set_halign(engine::HAlign::Left);
}

}  // namespace game
