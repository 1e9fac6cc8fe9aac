// Every loss of hit points goes through quitar_vida: the hero-form halving, the suit-1 chime,
// and at 0 HP the death sequence (music off, world frozen, the spin, the game-over hand-over).
// The player's hurt contacts share one routine that gives the hit its invulnerable, pale look.
#pragma once

namespace game {

class Chara0;

// n hit points of damage to the player; no result.
void quitar_vida(double n);

// One hurting contact on the player: imu, the damage, the pale look for 30 frames and
// invulnerability for 40, then the display roll and S_Herida. Callers test the
// contact's own conditions (imu 0, global.ok, the feet box) first; the monsters reach it through
// their family base's contact rule (Enemigo::on_player_touch), which the player's collision
// handler asks of every monster whose mask meets hers, and the player's `hurt`. The first hit
// sets imu, so one frame deals one hit however many contacts there are.
void chara_hurt(Chara0& p, double damage);

// The end of the pale look (Chara0::kHurtLookEnd): full opacity, unless a menu, the pause
// screen or the save screen shows (they keep her look while they last).
void end_hurt_look(Chara0& p);

// One turn of the death spin (Chara0::kDeathSpin).
void death_spin(Chara0& p);

}  // namespace game
