// Every loss of hit points goes through quitar_vida: the hero-form halving, the suit-1 chime,
// and at 0 HP the death sequence (music off, world frozen, the spin, the game-over hand-over).
// The player's hurt contacts share one routine that gives the hit its invulnerable, pale look.
#pragma once

#include <functional>

#include "engine/core/instance.hpp"

namespace game {

class Chara0;

// n hit points of damage to the player; no result.
void quitar_vida(double n);

// One hurting contact on the player: imu, the damage, the pale look for 30 frames and
// invulnerability for 40, then the display roll and sound effect 12. Callers test the
// contact's own conditions (imu 0, global.ok, the feet box) first.
void chara_hurt(Chara0& p, double damage, const std::function<void()>& after = {});

// The player's feet box meets `other` precisely: (x - 9, y + 12) to (x + 9, y + bottom), with
// bottom 24 for monsters and holes and 27 for hazards.
bool feet_meet(const Chara0& p, const engine::Instance& other, double bottom);

// What a hurting kind tells the player's contact about one of its instances. The monsters,
// bosses and puzzles register their kinds as they are built; the player's side is here.
struct HurtContact {
    bool hurts = false;     // this instance hurts now (its own imu or armour rule passed)
    double damage = 0;      // its `ataque`, or the fixed damage of its kind
    double bottom = 24;     // feet box bottom: 24 for monsters, 27 for the other rules
    bool needs_ok = true;   // only while global.ok is set
    std::function<void()> after;  // what the hit adds (stop chasing ...), may be empty
};
using HurtRule = std::function<HurtContact(engine::Instance&)>;
// Instances of `kind` (and its children) hurt the player as the rule says. A kind with its own
// rule is checked before its parent's, as derived handlers run first.
void set_hurt_rule(engine::KindId kind, HurtRule rule);
void clear_hurt_rules();

// The player's hurt contacts of this frame, kind by kind; the first hit sets imu, so one frame
// deals one hit however many contacts there are.
void chara_hurt_contacts(Chara0& p);

// The end of the pale look (the player's alarm 2): full opacity, unless a menu, the pause
// screen or the save screen shows (they keep her look while they last).
void end_hurt_look(Chara0& p);

// One turn of the death spin (the player's alarm 8).
void death_spin(Chara0& p);

}  // namespace game
