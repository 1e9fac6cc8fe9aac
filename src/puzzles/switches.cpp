// The switches: a strike counts only while the switch is off and the player has control, so that
// a shot still flying when a pan or a message takes control throws nothing.
#include "puzzles/switches.hpp"

#include <cmath>

#include "engine/core/runtime.hpp"
#include "frame/ctrl.hpp"
#include "puzzles/controllers.hpp"
#include "state/global.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Interruptor);
ENGINE_REGISTER(InterruptorPuzzle);
ENGINE_REGISTER(InterruptorPersistente);
ENGINE_REGISTER(InterruptorMultiple);
ENGINE_REGISTER(InterruptorTiempo);
ENGINE_REGISTER(Interru_CCas);
ENGINE_REGISTER(InterruptorLlama);

void Interruptor::on_create() {
    show_sprite_if_any(*this, "sp_interruptor");
    image_speed = 0;
    depth = -y;
}

void Interruptor::on_user(int n) {
    // pulsar() runs only past this guard, so the overrides can take it that the switch is off and
    // control is hers, and need no test of their own.
    if (n != kUserPulsado || encendido() || global.ok == 0) return;
    pulsar();
}

// The floor keeps a fractional frame such as 1.4 reading as on.
bool Interruptor::encendido() const { return std::floor(image_index) == 1; }

void Interruptor::marcar_flag() {
    // The default idp of -1 is out of range, so a switch without a flag writes nothing.
    if (global.puzzle.in_range(idp)) global.puzzle[idp] = 1;
}

void Interruptor::despertar_ctrl() {
    const engine::KindId k = engine::kinds().find_number(ctrl);
    if (k != engine::kUnknownKind) rt().perform_user(k, 0);
}

void Interruptor::refrescar_pista() {
    if (CTRL* c = rt().find<CTRL>()) rt().perform_user(*c, CTRL::kRefreshPuzzleHint);
}

void Interruptor::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("idp", idp);
    v.field("ctrl", ctrl);
}

void InterruptorPuzzle::pulsar() {
    // The flag goes first: a controller such as CTRL_PuertaVolcan1 reads the puzzle flags when
    // woken, and would miss this switch if it were woken before.
    marcar_flag();
    mostrar_encendido();
    despertar_ctrl();
}

void InterruptorPersistente::pulsar() {
    marcar_flag();
    mostrar_encendido();
    refrescar_pista();
    despertar_ctrl();
}

void InterruptorMultiple::pulsar() {
    // The frame must change before the controller wakes, because CTRL_Lab counts a switch showing
    // frame 0 as still off.
    mostrar_encendido();
    refrescar_pista();
    despertar_ctrl();
}

void InterruptorTiempo::on_create() {
    Parent::on_create();
    show_sprite_if_any(*this, "sp_interruptor_tiempo");
}

void InterruptorTiempo::pulsar() {
    mostrar_encendido();
    // The controllers' alarm is set to 1 and this switch's own to 30, so they look well before it
    // goes dark.
    rt().with<EliminarBloqueoTime>([](EliminarBloqueoTime& c) { c.alarm[kTimedSwitch] = 1; });
    alarm[kApagar] = kTiempo;
}

void InterruptorTiempo::on_alarm(int n) {
    // Frame 0 makes encendido() false, so the switch can be struck again.
    if (n == kApagar) image_index = 0;
}

void Interru_CCas::on_create() {
    Parent::on_create();
    show_sprite_if_any(*this, "sp_interru_ccas");
    idp = kFlag;
    // With the flag already set the switch starts on, and on_user() then turns strikes away, so
    // the fight is not started again.
    if (global.puzzle[kFlag] != 0) mostrar_encendido();
}

void Interru_CCas::pulsar() {
    static engine::KindByName fight("E_LuchaCastigo");
    mostrar_encendido();
    global.ok = 0;
    if (fight.get() != engine::kUnknownKind) rt().create_kind(fight.get(), x, y);
}

void InterruptorLlama::on_create() {
    Parent::on_create();
    show_sprite_if_any(*this, "sp_fx_llama");
}

}  // namespace game
