// Marks on the ground: a hole being filled, a patch of dug earth and an emptied buried spot.
#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "frame/aviso.hpp"
#include "frame/effects.hpp"
#include "frame/freeze.hpp"
#include "frame/fx_common.hpp"
#include "frame/txt.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

ENGINE_REGISTER(Tapar);
ENGINE_REGISTER(Excavado);
ENGINE_REGISTER(O_Cogido);

namespace {
constexpr int kBuriedFirst = 66, kBuriedLast = 69;

// The push took control; it comes back only if nothing else has taken it meanwhile: her death,
// a bubble or a notice, or a freeze of the world (a scene's, the pause's or the console's).
bool control_free_to_return() {
    auto& r = engine::rt();
    if (global.HP <= 0) return false;
    if (r.exists_kind(TXT::static_kind()) || r.exists_kind(NoticeBox::static_kind())) return false;
    const FreezeState& f = freeze_state();
    return f.frozen.empty() && f.clon.empty() && !r.exists_kind(Clon::static_kind());
}
}  // namespace

void Tapar::on_create() {
    fx::default_sprite(*this, "sp_tapar");
    image_speed = 0.1;
    play_FX(S_Tapar);
}

void Tapar::on_animation_end() {
    const double px = x, py = y;
    for (engine::Instance* hole :
         rt().instances_in_rectangle(px, py, px, py, engine::kinds().find("Agujero")))
        rt().destroy(*hole);
    rt().create_kind(engine::kinds().find("AgujeroTapado"), px, py);
    if (control_free_to_return()) global.ok = 1;
    rt().destroy(*this);
}

void Excavado::on_create() { fx::default_sprite(*this, "sp_excavado"); }

void Excavado::on_alarm(int n) {
    if (n != kFadeOut) return;
    image_alpha -= 0.1;
    if (image_alpha <= engine::kEpsilon)
        rt().destroy(*this);
    else
        alarm[kFadeOut] = 1;
}

void O_Cogido::on_create() {
    fx::default_sprite(*this, "sp_o_cogido");
    const double cx = x + 24, cy = y + 24;
    for (int number = kBuriedFirst; number <= kBuriedLast; ++number) {
        const engine::KindId k = engine::kinds().find_number(number);
        for (engine::Instance* i : rt().instances_in_rectangle(cx, cy, cx, cy, k, this))
            rt().destroy(*i);
    }
}

}  // namespace game
