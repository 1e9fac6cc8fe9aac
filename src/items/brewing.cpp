// The yellow potion's brewing: the recipe test, the offer scene and its chooser.
#include "items/brewing.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/border_text.hpp"
#include "frame/ctrl.hpp"
#include "items/bd_objetos.hpp"
#include "platform/achievements.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"

namespace game {

// Carries the yellow potion from the offer to the payment. crear_cam_pocima starts the scene only
// when no such potion is held. CAM_Pocima then tests the recipe, opens ElegirPocion for the
// choice, and its reward step swaps the ingredients for the potion. Scene and chooser each keep
// their own result of check_ingredientes: the scene's picks the lines after a cancel, the
// chooser's decides whether OK can be drawn, selected or touched.
ENGINE_REGISTER(CAM_Pocima);
ENGINE_REGISTER(ElegirPocion);

namespace {

constexpr int kLogroPocion = 36;  // ACH_POTION
constexpr int kRollDelay = 30;    // frames before the gem counter rolls down

// A cancel with the recipe complete, and without.
constexpr OfferLines kDeclineReady{27, 57, 2};
constexpr OfferLines kDeclineShort{27, 60, 1};

// The rows, in two columns of three, each an icon with its amount on the right.
constexpr double kFirstRowY = 160, kRowStep = 56;
constexpr double kLeftIconX = -150, kRightIconX = 30, kTextGap = 34;

CTRL* ctrl() { return engine::rt().find<CTRL>(); }
int sprite(const char* name) { return engine::rt().sprites().number_of(name); }

}  // namespace

// The gems must be told apart first: kGemas is -1, a marker and not an index into global.objeto.
double ingrediente_held(const Ingrediente& i) {
    return i.item == kGemas ? global.monedas : global.objeto[i.item];
}

// Holding exactly the needed amount is enough, and one shortage fails the whole recipe: 4 bones
// against 5 give false whatever else is held. An item never owned holds -1 and so fails too.
bool check_ingredientes() {
    return std::all_of(kReceta.begin(), kReceta.end(),
                       [](const Ingrediente& i) { return ingrediente_held(i) >= i.needed; });
}

// On false no scene has been created, so the caller must look at the result before it waits for
// one.
bool crear_cam_pocima(engine::Instance& talker) {
    if (global.objeto[kPocimaAmarilla] >= 1) return false;
    crear_oferta<CAM_Pocima>(talker);
    return true;
}

// --- CAM_Pocima -------------------------------------------------------------------------------

const OfferRow& CAM_Pocima::row() const {
    // Static, because the function returns a reference that has to outlive the call. The decline
    // lines placed here are the ready ones; decline_lines chooses between the two sets.
    static const OfferRow kRow{{12, 11, 3}, {12, 57, 2}, kDeclineReady, {}};
    return kRow;
}

OfferLines CAM_Pocima::decline_lines() const {
    return posible_potion != 0 ? kDeclineReady : kDeclineShort;
}

// Stored as 1 or 0, so that decline_lines answers by what was held at the opening.
void CAM_Pocima::opened() { posible_potion = check_ingredientes(); }

void CAM_Pocima::ask() {
    // Paired with answered, which sets comprando back to 0; both do nothing to the display when
    // there is no CTRL.
    if (CTRL* c = ctrl()) c->comprando = 1;
    rt().create<ElegirPocion>(x, y).ctrl = id();
}

void CAM_Pocima::answered() {
    if (CTRL* c = ctrl()) c->comprando = 0;
}

// crear_cam_pocima has already refused a held potion; this second test covers one gained while the
// offer was open.
bool CAM_Pocima::may_grant() const {
    if (global.objeto[kPocimaAmarilla] < 1) return true;
    std::fprintf(stderr, "CAM_Pocima: accepted while a yellow potion is held; nothing brewed\n");
    return false;
}

OfferPrize CAM_Pocima::prize() const {
    ObjetoFields f;
    bd_objetos(f, kPocimaAmarilla);
    return {f._nombre_, int(f._spr_), 0};
}

// The amounts are not tested again here: the subtraction relies on OK being reachable only with a
// complete recipe. With 230 gems held, 30 remain.
void CAM_Pocima::reward() {
    Parent::reward();
    // Assigned, not added to, because the count may be -1 for a potion never owned; adding 1 would
    // leave 0.
    global.objeto[kPocimaAmarilla] = 1;
    for (const Ingrediente& i : kReceta) {
        if (i.item == kGemas)
            global.monedas -= i.needed;
        else
            global.objeto[i.item] -= i.needed;
    }
    if (CTRL* c = ctrl()) c->alarm[CTRL::kRollGems] = kRollDelay;
    achieve(kLogroPocion);
}

// --- ElegirPocion -----------------------------------------------------------------------------

void ElegirPocion::on_create() {
    // Tested once, at creation, while draw_row reads the held amounts afresh at each draw.
    posible_potion = check_ingredientes();
    txt = systext_get("potion_making");
    strl_cancel = systext_get("cancel");
    strl_aceptar = systext_get("OK");
    Parent::on_create();
}

void ElegirPocion::chooser_key(int key) {
    if (key == engine::key::right && sel == 0 && posible_potion != 0) {
        sel = 1;
        play_FX(S_Click);
    } else if (key == engine::key::left && sel == 1) {
        sel = 0;
        play_FX(S_Click);
    }
}

// A press counts only between 310 and 370 in height and 22 to 175 pixels to either side of the
// middle, so the strip between the buttons selects nothing. A press 100 to the right is OK, 100 to
// the left is cancel.
void ElegirPocion::on_touch(engine::PointerEvent e, int point) {
    if (e != engine::PointerEvent::Press || point != 0) return;
    const double px = rt().input().touch_x(0), py = rt().input().touch_y(0);
    if (py < kTouchTop || py > kTouchBottom) return;
    const double off = std::fabs(px - mitad);
    if (off < kTouchInner || off > kTouchOuter) return;
    const double button = px > mitad ? 1 : 0;
    // OK is not drawn while the recipe is incomplete, so its area must not respond either.
    if (button == 1 && posible_potion == 0) return;
    tap(button);
}

// The first three ingredients fill the left column and the rest the right one. Index 4 gives the
// right column and i % 3 = 1, so y is 160 + 56 = 216.
void ElegirPocion::draw_row(int i, int icon) const {
    const Ingrediente& ing = kReceta[std::size_t(i)];
    const double held = ingrediente_held(ing);
    const double cx = mitad + (i < 3 ? kLeftIconX : kRightIconX);
    const double cy = kFirstRowY + kRowStep * (i % 3);
    engine::Canvas& c = rt().canvas();
    c.draw_sprite_ext(icon, 0, cx, cy, 1, 1, 0, engine::rgba(255, 255, 255), a);
    // Items read as needed/held, so 3 bones show "5/3", and the -1 of an item never owned shows as
    // 0. Gems show the cost alone.
    const std::string amount = std::to_string(int(ing.needed));
    const std::string label =
        ing.item == kGemas ? amount : amount + "/" + std::to_string(int(std::max(held, 0.0)));
    draw_border_color(cx + kTextGap, cy, label, held >= ing.needed ? kHudWhite : kHudYellowGrey);
}

void ElegirPocion::draw_button(double button, const std::string& label) const {
    const double cx = mitad + (button == 0 ? -kButtonX : kButtonX);
    rt().canvas().draw_sprite_ext(rt().sprites().number_of("sp_boton_a2"), sel == button ? 1 : 0,
                                  cx, kButtonY, 1, 1, 0, engine::rgba(255, 255, 255), a);
    draw_border(cx, kButtonY, label);
}

void ElegirPocion::on_draw_overlay() {
    engine::Canvas& c = rt().canvas();
    draw_veil();
    c.set_alpha(a);
    c.draw_sprite_ext(sprite("sp_menusel"), 0, mitad, 0, 1, 1, 0, engine::rgba(255, 255, 255), a);
    c.set_halign(engine::HAlign::Center);
    c.set_valign(engine::VAlign::Middle);
    c.set_font(int(global.trueFont4));
    draw_border_ext(mitad, 87, txt, 22, 420);
    c.set_font(int(global.trueFont2));
    c.set_halign(engine::HAlign::Left);
    // The rows' icons, in the recipe's order.
    const std::array<int, kReceta.size()> iconos{sprite("sp_ob1"), sprite("sp_ob2"),
                                                 sprite("sp_ob3"), sprite("sp_ob4"),
                                                 sprite("sp_ob8"), sprite("sp_gemas_cen")};
    // Icons and ingredients are paired by index alone, so a change to the order of kReceta needs
    // the same change in iconos.
    for (int i = 0; i < int(kReceta.size()); ++i) draw_row(i, iconos[std::size_t(i)]);
    c.set_halign(engine::HAlign::Center);
    draw_button(0, strl_cancel);
    if (posible_potion != 0) draw_button(1, strl_aceptar);
    // Alignment and alpha belong to the shared canvas, so they are put back for whatever draws
    // next.
    c.set_halign(engine::HAlign::Left);
    c.set_valign(engine::VAlign::Top);
    c.set_alpha(1);
}

}  // namespace game
