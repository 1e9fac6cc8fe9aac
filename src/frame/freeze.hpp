// Freezing the world. The message freeze (desactivar/activar) swaps the moving kinds for still
// pictures and takes them out of the frame loop while a message, menu or scene holds control;
// the pause and console freezes take out every instance and pause the music.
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

// The black cover that stands in for a dark room's darkness while everything is frozen.
class OscuRemp : public engine::Instance {
    ENGINE_KIND(OscuRemp, engine::Instance)
public:
    void on_create() override;
    void on_draw() override {}
    void on_draw_overlay() override;
};

// What a picture shows of a kind built elsewhere (monsters, talkers, pickups): the game fields
// beyond the built-in drawing fields. `sub` -1 means the running frame.
struct PictureFields {
    double sub = -1, xs = 1, ys = 1, a = 1, ysal = 0, idx = -1;
};
struct FreezeHooks {
    std::function<PictureFields(const engine::Instance&)> fields;
    // Talkers during the message freeze: speed 0, sub-image 1, frame 0, no animation.
    std::function<void(engine::Instance&)> stand_still;
};
// A kind (and its children, unless they register their own) tells the freezes its fields.
// Kinds with no hooks are pictured from their built-in fields (frame, scales, alpha).
void set_freeze_hooks(engine::KindId kind, FreezeHooks hooks);

// The message freeze; `caller` is the instance that freezes (it keeps running) or thaws.
void desactivar(engine::Instance& caller);
void activar(engine::Instance& caller);

// The player's timers and look around a menu, kept in a field of the calling menu.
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
    std::vector<engine::InstanceId> frozen;   // taken out by the pause or console freeze
    double pausedMusic = -1;                  // the track the pause freeze paused
    std::map<engine::InstanceId, engine::InstanceId> clon;  // frozen instance -> its picture
    std::map<engine::InstanceId, int> palarm;  // each ghost candle's alarm 0 at the freeze
    std::optional<int> palarmimu;              // the player's alarm 1 (invulnerability)
};
FreezeState& freeze_state();
// A new game or a new runtime starts with nothing frozen.
void reset_freeze_state();

}  // namespace game
