// The grant routines: what a chest, a shop, an offer or a pick-up gives the player, each
// describing what it gave in the caller's grant fields (state/grant_fields.hpp) for its notice.
// The suits and patches are the player's (player/suits.hpp).
#pragma once

#include "state/grant_fields.hpp"

namespace game {

void monedas_sumar(GrantFields& caller, double n);
void medallon_sumar(GrantFields& caller);
void chapter_sumar(GrantFields& caller, double page);
void mejora_pa(GrantFields& caller);
void mejora_pr(GrantFields& caller);
void objetos_sumar(GrantFields& caller, double item);
void nueva_llave(GrantFields& caller);
void onirico_anadir(GrantFields& caller);
void super_mejora(GrantFields& caller);
void mejora_hp(GrantFields& caller);
void mejora_mp(GrantFields& caller);

}  // namespace game
