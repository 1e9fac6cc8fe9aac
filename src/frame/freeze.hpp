// Freezing the world. The message freeze (desactivar/activar) swaps the moving kinds for still
// pictures and takes them out of the frame loop while a message, menu or scene holds control;
// the pause and console freezes take out every instance and pause the music. The monsters,
// talkers and pick-ups tell the pictures their pose through their family bases' hooks.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/instance.hpp"

namespace game {

// A still picture of a monster, pickup or shot during the message freeze.
class Clon : public engine::Instance {
    ENGINE_KIND(Clon, engine::Instance)
  public:
    void on_create() override;
};

// A still picture of any instance during the pause and console freezes.
class FrozenStuff : public engine::Instance {
    ENGINE_KIND(FrozenStuff, engine::Instance)
  public:
    void on_create() override;
};

// Where a dark room's darkness and its stand-in draw on the overlay: under everything else
// drawn there (the display, the bubbles, the pause screen).
inline constexpr double kDepthOscuridad = 1'000'000;

// The black cover that stands in for a dark room's darkness while everything is frozen; it covers
// what the darkness covers, the whole overlay.
class OscuRemp : public engine::Instance {
    ENGINE_KIND(OscuRemp, engine::Instance)
  public:
    void on_create() override;
    void on_draw() override {}
    void on_draw_overlay() override;
};

// The message freeze; `caller` is the instance that freezes (it keeps running) or thaws.
void desactivar(engine::Instance& caller);
void activar(engine::Instance& caller);

// The player's timers and look around a menu, kept in a field of the calling menu: her alarms
// Jugador::kInvulnerableEnd and Jugador::kHurtLookEnd.
struct CharaKept {
    int alarm1 = -1, alarm2 = -1;
    double a = 1, imu = 0;
};
// Both do nothing when there is no player.
void desactiva_chara(CharaKept& kept);
void activa_chara(const CharaKept& kept);

// The pause freeze (the pause screen opens after it and closes with the thaw).
void freeze_standard();
void unfreeze_standard();
// The console's suspend, constrained mode and lost-controller freeze; never acts elsewhere.
void freeze_game();
void unfreeze_game();
// In the title room the console freeze waits for the title menu: it acts only while this says
// the menu is past its first state and no account picker shows. Unset: never in the title room.
void set_title_freeze_gate(std::function<bool()> ready);

// What the freezes keep between a freeze and its thaw. global.frozen_list mirrors `frozen`
// (-1 when none, else the number of instances listed).
struct FreezeState {
    std::vector<engine::InstanceId> frozen;  // taken out by the pause or console freeze
    double pausedMusic = -1;                 // the track the pause freeze paused
    std::map<engine::InstanceId, engine::InstanceId> clon;  // frozen instance -> its picture
    std::map<engine::InstanceId, int> palarm;  // each ghost candle's timer at the freeze
    std::optional<int> palarmimu;              // the player's Jugador::kInvulnerableEnd
};
FreezeState& freeze_state();
// A new game or a new runtime starts with nothing frozen.
void reset_freeze_state();

}  // namespace game
