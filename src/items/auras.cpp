// The auras a kill leaves, the scene that touching one plays up to the challenge, the suit's
// warning, and the numbers the challenge is set from.
#include "items/auras.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "frame/aviso.hpp"
#include "frame/fx_common.hpp"
#include "frame/txt.hpp"
#include "items/aura_challenge.hpp"
#include "monsters/vida_enemigo.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"
#include "world/examine.hpp"

namespace game {

// Decides whether a kill may leave an aura, works out how hard its challenge is, and plays the
// scene between the two. The rule is handed to the monsters while the program's statics are
// initialised. From then on the kind travels in mid: AuraMons gives it to AuraGet when touched,
// AuraGet gives it to AuraChallenge after its two boxes, and each destroys itself as it hands
// over. The difficulty functions draw on the table, the game mode, the bracelet and the attempts
// so far, and the challenge calls them. AvisoAura stands apart and only animates itself over the
// hero.
ENGINE_REGISTER(AuraMons);
ENGINE_REGISTER(AuraGet);
ENGINE_REGISTER(AvisoAura);

namespace {

// Exists for its side effect: initialising it installs the rule. Nothing reads the value, hence
// maybe_unused.
[[maybe_unused]] const bool installed = [] {
    instalar_regla_aura();
    return true;
}();

bool en_tabla(int k) { return k >= 0 && k < int(kEnemyProb.size()); }

bool hay_aura_de(engine::Runtime& r, int k) {
    bool hay = false;
    // Visits all the auras in the room; once one matches, the result stays true.
    r.with<AuraMons>([&](AuraMons& a) { hay = hay || int(a.mid) == k; });
    return hay;
}

}  // namespace

// --- the rule and the numbers ----------------------------------------------------------------

bool regla_aura(int k) {
    // Comes first because k indexes the museum's table below.
    if (!en_tabla(k)) return false;
    auto& r = engine::rt();
    static engine::KindByName no_aura("NOAura");
    // The room is searched only when the name has resolved to a kind; a negative id means there is
    // no such kind, and then no marker can bar the aura.
    if (no_aura.get() >= 0 && r.exists_kind(no_aura.get())) return false;
    // The search through the room's auras stands last, so it runs only when the flag and the
    // museum allow one.
    return global.puzzle[233] != 0 && global.mus_monster[k] == 0 && !hay_aura_de(r, k);
}

void instalar_regla_aura() { set_aura_posible(regla_aura); }

double enemy_prob(int k) {
    if (!en_tabla(k)) return 0;
    const DificultadAura& d = kEnemyProb[std::size_t(k)];
    return global.modopain != 0 ? d.gloria : d.normal;
}

double bonus_aura(double p, double attempts) {
    // At p 60 the divisor is 5 + 3 = 8, so 4 failures leave half the surcharge and 8 leave none.
    // For p from 0 up the divisor is at least 5, so it cannot be zero.
    return std::clamp(1 - attempts / (5 + 5 * p / 100), 0.0, 1.0);
}

double enemy_bonus(int k, double attempts) { return bonus_aura(enemy_prob(k), attempts); }

int aura_get_veces(double p, double b, const AzarAura& azar) {
    // A bracelet level outside the table takes the nearest end of it.
    const int nivel = std::clamp(int(global.brazalete), 0, int(kPesoBrazalete.size()) - 1);
    const double w = kPesoBrazalete[std::size_t(nivel)];
    const double base = std::ceil(40 * (p / 100) / w);
    // At p 60 with the weakest bracelet the base is 24 / 0.25 = 96. A first try (b 1) multiplies
    // it by 1.1 up to 1.25, and the final 1.4 makes that 148 to 168 taps; with the surcharge gone
    // it is 96 * 1.4, rounded up to 135. The floor of 10 means no demand falls below 14.
    const double veces = std::max(10.0, base * (1 + 0.1 * b + azar(0.15 * b)));
    return int(std::ceil(veces * 1.4));
}

int aura_get_veces(double p, double b) {
    return aura_get_veces(p, b, [](double n) { return engine::rt().random().real(n); });
}

std::string_view rango_aura(double p) {
    // Difficulty 85 gives 5.95, so index 5, "A"; 90 gives 6.3, "S". At 100 the result is 7, one
    // past the table, which the clamp brings back to "S".
    const int i = std::clamp(int(std::floor(7 * p / 100)), 0, int(kRangoAura.size()) - 1);
    return kRangoAura[std::size_t(i)];
}

// Meant for n from 0 up: -5 would read "0-5". Numbers of three digits or more are not cut.
std::string bidigit(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// --- AuraMons --------------------------------------------------------------------------------

void AuraMons::declare(engine::KindDecl& d) { d.collides_with<Chara0>(); }

void AuraMons::on_create() {
    sprite_index = fx::sprite("sp_aura_mons");
    image_speed = 0.2;
    // Depth follows y, so the aura is sorted against what stands above or below it in the room;
    // the step repeats this in case it moves.
    depth = -(y - 15);
    if (!rt().place_free(*this, x, y)) rt().destroy(*this);
}

void AuraMons::on_step() { depth = -(y - 15); }

void AuraMons::on_collision(engine::KindId with, engine::Instance& other) {
    if (with != Chara0::static_kind()) return Parent::on_collision(with, other);
    auto& p = static_cast<Chara0&>(other);
    // While she falls the aura stays and can be touched later. The alive test keeps an aura
    // already taken from starting a second scene.
    if (p.cayendo != 0 || !alive()) return;
    detener_chara(p);
    p.face_down();
    global.ok = 0;
    rt().destroy(*this);
    rt().create<AuraGet>(p.x, p.y).mid = mid;
}

void AuraMons::visit_fields(engine::FieldVisitor& v) { v.field("mid", mid); }

// --- AuraGet ---------------------------------------------------------------------------------

void AuraGet::on_create() {
    Aviso2& n = rt().create<Aviso2>(x, y);
    n.str = systext_get("aurafind");
    n.sp = kIcon;
    n.fanfare = 1;
    n.dok = 0;
    // The first look at whether the notice has gone; the bubble must not open on top of it.
    alarm[kBubble] = 20;
}

void AuraGet::on_alarm(int n) {
    switch (n) {
        case kBubble: {
            if (rt().exists_kind(NoticeBox::static_kind())) {
                alarm[kBubble] = kPoll;
                break;
            }
            TXT& t = rt().create<TXT>(x, y);
            t.n = 1;
            DialogCursor cur;
            set_cartel(cur, t.txt[0], kFile, kLine);
            t.per[0] = kHablaChara;
            // Closing this bubble must not give control back, since the challenge follows; the
            // hand-back is left to the narrator's line at the challenge's end.
            t.dok = 0;
            if (Chara0* p = rt().find<Chara0>()) p->face_down();
            alarm[kChallenge] = kPoll;
            break;
        }
        case kChallenge:
            // The same wait as for the notice: the challenge is made only once no dialogue bubble
            // is left.
            if (rt().exists_kind(TXT::static_kind())) {
                alarm[kChallenge] = kPoll;
                break;
            }
            // The kind is set after the challenge's on_create, which is why that reads nothing
            // from mid.
            rt().create<AuraChallenge>(0, 0).mid = mid;
            rt().destroy(*this);
            break;
        default:
            break;
    }
}

void AuraGet::visit_fields(engine::FieldVisitor& v) { v.field("mid", mid); }

// --- AvisoAura -------------------------------------------------------------------------------

void AvisoAura::on_create() {
    play_FX(S_Aura);
    sprite_index = fx::sprite("sp_aura_detect");
    image_alpha = 0;
    image_xscale = 0.5;
    depth = -1'000'000;
}

// Each phase counts its own frames, so that tenths added up never leave it a frame short or long.
void AvisoAura::on_step() {
    // Counted before use, so each phase runs from frame 1: alpha goes 0.1 to 1 and width 0.6 to
    // 1.5, then width 1.4 back to 1. With the wait and the 10 frames of fading the warning lasts
    // 85 frames.
    ++paso;
    switch (fase) {
        case Fase::Entra:
            image_alpha = paso / 10.0;
            image_xscale = 0.5 + paso / 10.0;
            if (paso >= 10) siguiente(Fase::Asienta);
            break;
        case Fase::Asienta:
            image_xscale = 1.5 - paso / 10.0;
            if (paso >= 5) siguiente(Fase::Espera);
            break;
        case Fase::Espera:
            if (paso >= kEspera) siguiente(Fase::Sale);
            break;
        case Fase::Sale:
            image_alpha = 1 - paso / 10.0;
            image_xscale = 1 + paso / 10.0;
            if (paso >= 10) rt().destroy(*this);
            break;
    }
}

void AvisoAura::siguiente(Fase f) {
    fase = f;
    // Without the reset the next phase would begin partway through, or end at once.
    paso = 0;
}

void AvisoAura::on_draw() {
    const Chara0* p = rt().find<Chara0>();
    // Looked up at each draw so that the warning follows her; with no hero in the room it stays at
    // its own position.
    const double px = p ? p->x : x, py = p ? p->y : y;
    rt().canvas().draw_sprite_ext(sprite_index, image_index, px, py - kAbove, image_xscale,
                                  image_yscale, 0, engine::from_bgr(image_blend), image_alpha);
}

}  // namespace game
