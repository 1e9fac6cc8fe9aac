// The signs and their texts. A sign's file is opened only for its one line and closed at once:
// a room with a dozen signs would otherwise hold a dozen files open.
#include "world/signs.hpp"

#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/txt.hpp"
#include "platform/buttons.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Cartel);
ENGINE_REGISTER(CartelObras);
ENGINE_REGISTER(CartelCS1);
ENGINE_REGISTER(CartelRoca);
ENGINE_REGISTER(CartelAlmacenI2);
ENGINE_REGISTER(CartelAlmacenD2);
ENGINE_REGISTER(CartelAlmacenS1);
ENGINE_REGISTER(CartelFuente);

namespace {

// The signs' own lines in dialogue file 8.
constexpr int kFileCarteles = 8;
constexpr int kLineaObras = 1, kLineaAlmacenI2 = 24, kLineaAlmacenD2 = 25, kLineaAlmacenS1 = 26,
              kLineaFuente = 28;

constexpr const char* kCS1Ingles =
    "Be careful with wild creatures. Don't continue if you aren't able to cast spells.";
constexpr const char* kRoca = "Puedes mover rocas si las empujas. Puede ser muy útil.";

// A tap reads the roadworks sign when it lands this close to the middle of its square.
constexpr double kTapReach = 48;

}  // namespace

void Cartel::on_create() { show_sprite_if_any(*this, "sp_cartel"); }

void Cartel::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("str", str);
}

void Cartel::examined(Chara0& /*p*/) {
    TXT& t = rt().create<TXT>(x, y);
    t.n = 1;
    t.txt[0] = str;
    t.per[0] = kHablaChara;
    t.dok = 1;
}

void set_cartel(Cartel& c, int file, int line) {
    DialogCursor cur;
    set_cartel(cur, c.str, file, line);
}

void CartelObras::on_create() {
    show_sprite_if_any(*this, "sp_cartel_obras");
    set_cartel(*this, kFileCarteles, kLineaObras);
}

void CartelObras::on_touch(engine::PointerEvent e, int point) {
    if (e != engine::PointerEvent::Press || point != 0) return;
    tap(rt().input().touch_x(0), rt().input().touch_y(0));
}

void CartelObras::on_mouse(engine::PointerEvent e, int button) {
    if (e != engine::PointerEvent::Press || button != engine::mouse_button_id::left) return;
    tap(rt().input().mouse_x(), rt().input().mouse_y());
}

void CartelObras::tap(double view_x, double view_y) {
    if (os_type() != OsKind::Android) return;
    // Pointers come in view coordinates; the sign stands in the room.
    const double px = rt().view().x + view_x, py = rt().view().y + view_y;
    const double cx = x + kFixtureSize / 2, cy = y + kFixtureSize / 2;
    if (std::hypot(px - cx, py - cy) < kTapReach) rt().perform_key(*this, engine::key::z, true);
}

void CartelCS1::on_create() {
    Parent::on_create();
    str = lang_esp() ? kCartelPorDefecto : kCS1Ingles;
}

void CartelRoca::on_create() {
    Parent::on_create();
    str = kRoca;
}

void CartelAlmacenI2::on_create() {
    Parent::on_create();
    set_cartel(*this, kFileCarteles, kLineaAlmacenI2);
}

void CartelAlmacenD2::on_create() {
    Parent::on_create();
    set_cartel(*this, kFileCarteles, kLineaAlmacenD2);
}

void CartelAlmacenS1::on_create() {
    Parent::on_create();
    set_cartel(*this, kFileCarteles, kLineaAlmacenS1);
}

void CartelFuente::on_create() {
    Parent::on_create();
    set_cartel(*this, kFileCarteles, kLineaFuente);
    const std::string key = button_names()._bt_aceptar;
    if (const auto at = str.find("%0%"); at != std::string::npos) str.replace(at, 3, key);
}

}  // namespace game
