// The template's life that needs the layers above the families: the push-out from walls and
// holes, the room start (kill memory, push-out, aura notice) and the death (memory, count, the
// one roll for an aura or a drop, the puff). Installed into Enemigo as the game's code loads.
//
// Distances a family measures without saying how ("within 48 pixels", "closer than 144
// pixels") are measured between the two instances' origins.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Enemigo;

// Push-out (recalcula_pos): when the monster overlaps a solid instance or a hole, the first of
// 3 up, 3 down, 3 right, 3 left, 6 up, 6 down, 6 right, 6 left that is free of both; one move
// at most, none when no offset fits.
void recalcula_pos(Enemigo& m);
// The one move of every push-out: the first of those offsets where `blocked` answers false; none
// when it answers true for all.
void mover_fuera(engine::Instance& m, bool (*blocked)(engine::Instance&, double x, double y));
void inicio_sala_enemigo(Enemigo& m);
void muerte_enemigo(Enemigo& m);

// Whether a kill of museum kind `moid` may leave its aura: the rule the items layer installs as
// the game loads (regla_aura). With no rule in, a kill never leaves one; a test puts its own rule
// in (nullptr takes it out).
bool aura_posible(int moid);
void set_aura_posible(bool (*rule)(int moid));

}  // namespace game
