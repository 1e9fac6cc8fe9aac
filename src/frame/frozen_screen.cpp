// The console's frozen screen: a dark cover, the menu frame, the blinking controller and the two
// lines that ask for it back, and whose session it is.
#include "frame/frozen_screen.hpp"

#include "engine/core/room.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/draw_state.hpp"
#include "engine/gfx/sprite.hpp"
#include "frame/border_text.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"

namespace game {

// Covers the view with a nearly opaque black sheet and draws the controller, its two lines and the
// session's owner on top. Creation fetches the texts and plays the sound once, each step only
// advances the controller's frame, and the overlay drawing builds the whole screen from back to
// front. Nothing is drawn in the world pass.
ENGINE_REGISTER(FrozenScreen);

namespace {
constexpr double kTitleY = 110, kPadY = 240, kHintY = 330;
constexpr double kTitleWidth = 420, kHintWidth = 480, kLineSep = 24;
constexpr double kMargin = 10;
}  // namespace

void FrozenScreen::on_create() {
    // Over the pause screen and every other overlay.
    depth = -1'000'000;
    txt_disc = systext_get("ctrll_disc");
    txt_disc_p = systext_get("ctrll_disc_p");
    txt_session = systext_get("session_of");
    play_FX(S_Ventana);
}

// At 0.05 a step the controller moves on one frame every 20 steps.
void FrozenScreen::on_step() { sub += kPadFrameSpeed; }

void FrozenScreen::on_draw_overlay() {
    engine::Canvas& c = rt().canvas();
    // Held to the end of the function, which changes colour, alpha, font and alignment without
    // putting them back by hand.
    engine::DrawStateGuard keep(c);
    auto sprite = [&](const char* name) { return rt().sprites().number_of(name); };
    const engine::Pixel white = engine::rgba(255, 255, 255);
    const double w = rt().view().width, mid = w / 2;
    c.set_color(engine::rgba(0, 0, 0));
    c.set_alpha(kCoverAlpha);
    c.draw_rectangle(0, 0, w, engine::kOverlayHeight, false);
    // Ends the cover's 0.92, which would otherwise still be set when the texts are drawn.
    c.set_alpha(1);
    c.draw_sprite_ext(sprite("sp_menusel"), 0, mid, 0, 1, 1, 0, white, 1);
    c.draw_sprite_ext(sprite("sp_xboxcontroller"), sub, mid, kPadY, 1, 1, 0, white, 1);
    c.set_halign(engine::HAlign::Center);
    c.set_valign(engine::VAlign::Middle);
    c.set_font(int(global.trueFont0));
    draw_border_ext(mid, kTitleY, txt_disc, kLineSep, kTitleWidth);
    c.set_font(int(global.trueFont2));
    c.set_valign(engine::VAlign::Top);
    draw_border_ext(mid, kHintY, txt_disc_p, kLineSep, kHintWidth);
    // A negative picture number leaves out the session line as well as the picture.
    if (global.spr_gamerpicture >= 0) {
        const int picture = int(global.spr_gamerpicture);
        c.draw_sprite_ext(picture, 0, kMargin, kMargin, kPictureScale, kPictureScale, 0, white, 1);
        const engine::Sprite* s = rt().sprites().get(picture);
        // The picture is taken as square, since only its width is read. A width of 256 gives a
        // side of 64, so the text starts at x 79 with its middle at y 42; without a sprite it
        // starts at 15, 10.
        const double side = s ? s->width * kPictureScale : 0;
        c.set_halign(engine::HAlign::Left);
        c.set_valign(engine::VAlign::Middle);
        draw_border(kMargin * 1.5 + side, kMargin + side / 2,
                    txt_session + " " + global.display_name);
    }
}

}  // namespace game
