// The tailor's figure, the mannequins with their try-on, the suits on sale and the spots' set-up.
#include "items/tailor.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/collision.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "engine/input/keys.hpp"
#include "frame/ctrl.hpp"
#include "frame/txt.hpp"
#include "items/shops.hpp"
#include "items/tailor_scenes.hpp"
#include "player/chara0.hpp"
#include "player/suits.hpp"
#include "puzzles/scene_steps.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"
#include "world/placed_sprite.hpp"

namespace game {

// Runs the mannequins' try-on as a chain of alarms, opens the sale of a suit from its spot and
// holds helpers that the shop's scenes share. global.trajeDadad decides what a mannequin or a spot
// shows, and global.currentSuit names the suit being worn. Examining a mannequin leads from a
// bubble to a question, and a yes starts steps that each set the next alarm until control is
// handed back. A spot's image_index doubles as the number of the suit it sells, so
// check_traje_venta has to set it before the sale can open.
ENGINE_REGISTER(Sastre);
ENGINE_REGISTER(Maniquies);
ENGINE_REGISTER(TrajeVenta);
ENGINE_REGISTER(Reemplazo);

namespace {

constexpr int kRollGemsDelay = 30;

// The try-on's last pose: each role with its chances in seven.
struct PoseFinal {
    const char* role;
    int chances;
};
constexpr std::array<PoseFinal, 4> kPosesFinales{{
    {"fanfare", 3},
    {"ein", 2},
    {"muerto", 1},
    {"tirando", 1},
}};

// Replaces only the first mark, three characters long; a text without it comes back unchanged.
std::string with(std::string text, const std::string& value) {
    if (const auto at = text.find("%0%"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

CTRL* ctrl() { return engine::rt().find<CTRL>(); }

}  // namespace

std::string nombre_traje(int n) { return itemtext_get("suit" + std::to_string(n)); }
std::string desc_traje(int n) { return itemtext_get("suit" + std::to_string(n) + "_desc"); }
std::string esoes_traje(int n) { return with(systext_get("esoes"), nombre_traje(n)); }

bool todos_los_trajes() {
    // Suit 0 is left out, and only a value of exactly 1 counts as owned.
    for (int s = 1; s < kTrajes; ++s)
        if (global.trajeDadad[s] != 1) return false;
    return true;
}

void devolver_control_sastreria(engine::Instance& caller) {
    if (CTRL* c = ctrl()) c->alarm[CTRL::kRollGems] = kRollGemsDelay;
    devolver_control_ctrl(caller);
}

// Walks the table, taking each role's chances off r until r fits. For r = 4, 4 - 3 leaves 1, which
// is below 2, so the role is "ein"; r = 5 comes down to 0 at "muerto". A draw past the total gets
// the last role.
const char* pose_final_prueba(int r) {
    for (const PoseFinal& p : kPosesFinales) {
        if (r < p.chances) return p.role;
        r -= p.chances;
    }
    return kPosesFinales.back().role;
}

// --- the tailor -------------------------------------------------------------------------------

void Sastre::on_create() {
    show_sprite_if_any(*this, "sp_sastre");
    image_speed = 0;
}

// --- the mannequins ---------------------------------------------------------------------------

void Maniquies::on_create() {
    show_sprite_if_any(*this, "sp_maniquies");
    // The frame states which suit is shown, so it must not advance by itself.
    image_speed = 0;
}

void Maniquies::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("id_maniqui", id_maniqui);
}

// The number n indexes global.trajeDadad unchecked, so the caller must pass a valid suit. Any
// nonzero entry counts as owned here.
void check_maniqui(Maniquies& m, int n) {
    m.id_maniqui = n;
    if (global.trajeDadad[n] != 0)
        m.image_index = n;
    else
        m.image_index = (n == 1 || n == 3) ? Maniquies::kCovered : Maniquies::kBare;
}

void Maniquies::on_step() {
    // Matters for a mannequin made with alpha 0 by EscenaManiqui::dress: it is opaque after about
    // 20 steps, and the min stops it at 1.
    if (image_alpha < 1) image_alpha = std::min(1.0, image_alpha + kFadeStep);
}

void Maniquies::on_key_press(int key) {
    // Suit frames end at 7, below bare (8) and covered (9), so one comparison picks out the
    // dressed ones.
    if (image_index < kBare) Examinable::on_key_press(key);
}

void Maniquies::examined(Chara0& /*p*/) {
    const bool worn = global.currentSuit == id_maniqui;
    TXT& t = rt().create<TXT>(x, y);
    t.n = 2;
    t.txt[0] = esoes_traje(id_maniqui);
    t.txt[1] = desc_traje(id_maniqui);
    t.per[0] = t.per[1] = kHablaChara;
    // For the suit already worn the bubble hands control back itself and no question follows.
    // Otherwise control stays held until the kAsk chain ends.
    t.dok = worn ? 1 : 0;
    if (!worn) alarm[kAsk] = kPoll;
}

void Maniquies::on_alarm(int n) {
    Chara0* p = rt().find<Chara0>();
    switch (n) {
        case kAsk: {
            // Any open bubble holds the question back; the test is repeated every 10 frames.
            if (rt().count<TXT>() > 0) {
                alarm[kAsk] = kPoll;
                break;
            }
            Elegir& e = rt().create<Elegir>(x, y);
            e.ctrl = id();
            e.txt = with(systext_get("equipasuit"), nombre_traje(id_maniqui));
            e.op1 = systext_get("yes");
            e.op2 = systext_get("no");
            break;
        }
        case kAnswer:
            // Here 0 is the yes, the first option, unlike the sale, where VentaTraje::answered
            // takes 1 as the purchase. A no, or no Chara0, ends the exchange with the suit
            // unchanged. After a yes, control returns 20 + 8 + 8 + 8 + 90 = 134 frames later.
            if (sel != 0 || !p) {
                devolver_control_sastreria(*this);
                break;
            }
            p->sprite_index = p->spdo_recibe;
            p->xs = 1;
            alarm[kSide] = kReceiveFrames;
            break;
        case kSide:
            if (p) p->sprite_index = p->spdo_lado;
            play_FX(S_Cura);
            alarm[kChange] = kBeat;
            break;
        case kChange:
            // Has to come before kPose, because try_on_pose looks its sprite up by currentSuit.
            global.currentSuit = id_maniqui;
            if (p) {
                traje_refresh_poses(*p, id_maniqui);
                p->face_up();
            }
            alarm[kMirror] = kBeat;
            break;
        case kMirror:
            if (p) {
                p->sprite_index = p->spdo_lado;
                p->xs = -1;
            }
            alarm[kPose] = kBeat;
            break;
        case kPose:
            try_on_pose();
            alarm[kDone] = kPoseFrames;
            break;
        case kDone:
            if (p) p->face_down();
            devolver_control_sastreria(*this);
            break;
        default:
            break;
    }
}

void Maniquies::try_on_pose() {
    // The 7 is the sum of the chances in kPosesFinales; change one and the other must follow.
    const int r = int(rt().random().index(7));
    if (Chara0* p = rt().find<Chara0>()) {
        p->sprite_index = traje_get_sprite(global.currentSuit, pose_final_prueba(r));
        p->xs = 1;
    }
}

// --- the suits on sale ------------------------------------------------------------------------

bool check_traje_venta(engine::Instance& spot, int n) {
    // The frame is set first because TrajeVenta::on_key_press reads the suit number back from it.
    // When the result is false the spot has been destroyed, and the caller must not go on using
    // it.
    spot.image_index = n;
    const bool gone = global.trajeDadad[n] != 0 || global.puzzle[kFlagSastre] == 0 ||
                      (n == 6 && global.puzzle[kFlagTrufas] == 0);
    if (gone) engine::rt().destroy(spot);
    return !gone;
}

void TrajeVenta::on_create() {
    show_sprite_if_any(*this, "sp_icono_traje");
    image_speed = 0;
}

bool TrajeVenta::serves() const { return puede_atender(*this, kReach, kSpan); }

void TrajeVenta::on_key_press(int key) {
    if (key != engine::key::z || !serves()) return;
    Chara0& p = *rt().find<Chara0>();
    detener_chara(p);
    global.ok = 0;
    if (visible) {
        p.face_up();
        if (CTRL* c = ctrl()) c->alarm[CTRL::kDisplayOut] = 1;
        VentaTraje& v = rt().create<VentaTraje>(x, y);
        v.father = id();
        v.id_traje = int(image_index);
        return;
    }
    // y grows downwards, so a larger p.y means she stands below the spot and has to look up at it.
    if (p.y > y)
        p.face_up();
    else
        p.face_down();
    const auto& lines = lang_esp() ? kNadaQueVenderEs : kNadaQueVenderEn;
    const engine::Instance* s = rt().find<Sastre>();
    TXT& t = rt().create<TXT>(x, y);
    t.n = 3;
    for (std::size_t i = 0; i < 3; ++i) {
        t.txt[i] = lines[i];
        // Without a tailor in the room the lines are still shown, with no speaker.
        t.per[i] = s ? s->id() : kHablaNadie;
    }
    t.dok = 1;
}

// --- the old mannequin's picture --------------------------------------------------------------

void Reemplazo::on_create() {
    show_sprite_if_any(*this, "sp_maniquies");
    image_speed = 0;
}

}  // namespace game
