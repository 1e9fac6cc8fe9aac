// The grant routines.
#include "items/grants.hpp"

namespace game {

void monedas_sumar(GrantFields& caller, double) { caller._res = 1; }
void medallon_sumar(GrantFields& caller) { caller._res = 1; }
void chapter_sumar(GrantFields& caller, double) { caller._res = 1; }
void mejora_pa(GrantFields& caller) { caller._res = 1; }
void mejora_pr(GrantFields& caller) { caller._res = 1; }
void objetos_sumar(GrantFields& caller, double) { caller._res = 1; }
void nueva_llave(GrantFields& caller) { caller._res = 1; }
void onirico_anadir(GrantFields& caller) { caller._res = 1; }
void super_mejora(GrantFields& caller) { caller._res = 1; }
void mejora_hp(GrantFields& caller) { caller._res = 1; }
void mejora_mp(GrantFields& caller) { caller._res = 1; }

}  // namespace game
