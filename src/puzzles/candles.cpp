// The candles: lighting, the flame caves' and the statues' puzzle candles with their lines, and
// the ghost candle's calling up and timing of its Foghost.
#include "puzzles/candles.hpp"

#include <cmath>

#include "engine/core/runtime.hpp"
#include "frame/ctrl.hpp"
#include "frame/freeze.hpp"
#include "frame/txt.hpp"
#include "monsters/deadfa.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Candela);
ENGINE_REGISTER(CandelaEncendida);
ENGINE_REGISTER(CandelaOdio);
ENGINE_REGISTER(CandelaPuzzleL);
ENGINE_REGISTER(CandelaEstatua);
ENGINE_REGISTER(CandelaFoghost);
ENGINE_REGISTER(LlamaCand);

namespace {

constexpr int kFileVelas = 14;
constexpr int kLineaOtraVela = 89;  // nobody, then the player
constexpr int kLineaTodas = 92;     // the player, twice
constexpr int kLineaEstatua = 95;   // nobody, the player, the player
constexpr int kFlagsCuevas[] = {45, 47, 49};

// Control off as a puzzle candle takes it: no control, the display hidden, the world frozen.
void tomar_control_vela(engine::Instance& vela) {
    global.ok = 0;
    if (CTRL* ctrl = engine::rt().find<CTRL>()) ctrl->alarm[CTRL::kDisplayOut] = 1;
    desactivar(vela);
}

// A bubble of `lines` lines from file 14 at `first`, with the speakers given; it gives control
// back when it closes.
void hablar(int first, std::initializer_list<engine::InstanceId> speakers) {
    TXT& t = engine::rt().create<TXT>(0, 0);
    DialogCursor cur;
    dialog_init(cur, kFileVelas, first);
    std::size_t i = 0;
    for (engine::InstanceId who : speakers) {
        t.txt[i] = dialog_get(cur);
        t.per[i] = who;
        ++i;
    }
    dialog_close(cur);
    t.n = double(speakers.size());
    t.dok = 1;
}

void marcar(int flag) {
    if (global.puzzle.in_range(flag)) global.puzzle[flag] = 1;
}

}  // namespace

void Candela::on_create() {
    show_sprite_if_any(*this, "sp_candela");
    image_speed = 0;
    depth = -(y + 40);
}

// The picture follows `ok`, whoever lit or put out the candle.
void Candela::on_step() { image_index = ok == 1 ? 1 : 0; }

void Candela::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
    v.field("ok", ok);
}

engine::Instance& Candela::prender() {
    ok = 1;
    image_index = 1;
    return rt().create<LlamaCand>(x + kLlamaDx, y + kLlamaDy);
}

void CandelaEncendida::on_create() {
    Parent::on_create();
    prender();
}

void CandelaOdio::on_create() {
    Parent::on_create();
    engine::Instance& llama = prender();
    const std::string& room = rt().room_info().name;
    if (room != "EntradaOdio" && room != "REFinal5") show_sprite_if_any(llama, "sp_llama_odio");
}

void CandelaPuzzleL::on_user(int n) {
    if (n != kUserPrendida) return;
    marcar(pid);
    tomar_control_vela(*this);
    bool todas = true;
    for (int flag : kFlagsCuevas) todas = todas && global.puzzle[flag] != 0;
    if (todas) {
        hablar(kLineaTodas, {kHablaChara, kHablaChara});
        global.puzzle[kFlagTodas] = 1;
    } else {
        hablar(kLineaOtraVela, {kHablaNadie, kHablaChara});
    }
}

void CandelaEstatua::on_user(int n) {
    if (n != kUserPrendida) return;
    marcar(pid);
    tomar_control_vela(*this);
    hablar(kLineaEstatua, {kHablaNadie, kHablaChara, kHablaChara});
    if (CTRL* ctrl = rt().find<CTRL>()) rt().perform_user(*ctrl, CTRL::kRefreshPuzzleHint);
}

void CandelaFoghost::on_create() {
    Parent::on_create();
    alarm[kLlamar] = 2;
}

void CandelaFoghost::on_alarm(int n) {
    switch (n) {
        case kLlamar:
            if (auto_ == 1) rt().perform_user(*this, kUserLlamar);
            break;
        case kFlameTime:
            if (myflame >= 0) rt().destroy(engine::InstanceId(myflame));
            myflame = -1;
            ok = 0;
            if (engine::Instance* fog = rt().get(engine::InstanceId(myfog)))
                rt().perform_user(*fog, Foghost::kUserApagada);
            break;
        default:
            break;
    }
}

void CandelaFoghost::on_user(int n) {
    switch (n) {
        case kUserLlamar:
            myfog = double(rt().create<Foghost>(x + kFogDx, y + kFogDy).id());
            break;
        case kUserFuego:
            // Lit again while it burns, it keeps its first flame and its first time.
            if (ok == 1) break;
            myflame = double(prender().id());
            if (engine::Instance* fog = rt().get(engine::InstanceId(myfog))) {
                rt().perform_user(*fog, Foghost::kUserEncendida);
                play_FX(S_Vela);
            }
            alarm[kFlameTime] = int(ctime);
            break;
        default:
            break;
    }
}

void CandelaFoghost::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("auto", auto_);
    v.field("myfog", myfog);
    v.field("myflame", myflame);
    v.field("ctime", ctime);
}

void LlamaCand::on_create() {
    show_sprite_if_any(*this, "sp_fx_llama");
    depth = -(y + 32);
}

}  // namespace game
