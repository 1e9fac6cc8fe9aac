// Dadad's eight suits: the suit × pose sprite table (`global.suites_tree`) and its lookup, the
// grants of a suit and of a patch that chests hand out, and the tailor's mannequins that show
// each suit once it is found.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/grant_fields.hpp"

namespace game {

// The 18 pose names of the table.
inline constexpr std::array<std::string_view, 18> kTrajePoses = {
    "arriba",       "abajo",       "lado",         "muerto",     "pillado",     "escalando",
    "magia_arriba", "magia_abajo", "magia_lado",   "fanfare",    "tirando",     "recibe",
    "igual",        "ein",         "odio_sentado", "odio_abajo", "odio_arriba", "llora"};

// Icons of the grants.
inline constexpr int kSpriteAbajoTraje0 = 0;   // her own dress, facing down
inline constexpr int kSpriteTrajeIcono = 760;  // suit icons, one frame per suit
inline constexpr int kSpriteParche = 251;

// Fills global.suites_tree with all 8 × 18 keys ("c3_lado"); a second call rebuilds the same.
void init_trajes();

// The sprite of a pose in a suit; a suit the table lacks shows suit 0's sprite for the pose, and
// a pose the table lacks her own down pose, so that she always has a sprite and a mask.
int traje_get_sprite(double suit, std::string_view pose);

// Chest grants. traje_anadir marks suit n owned and reports "itemfind" with the suit's name;
// patch_anadir counts one more patch ("patchget", from the fifth on "patchgetall").
void traje_anadir(double n, GrantFields& caller);
void patch_anadir(GrantFields& caller);

// The console statistics service (kind, section, item, amount, total). Only the console build
// sets it; elsewhere nothing is sent, as on every platform without such a service.
inline void (*traje_stat_hook)(int kind, double a, double b, double c, double d) = nullptr;

// The frame a mannequin of suit n shows: the suit itself once owned; before that one of the two
// "not found yet" looks, 9 for suits 1 and 3 and 8 for the others.
int maniqui_frame(double n);

// Sets up a tailor's mannequin (any instance with `id_maniqui` and `image_index`).
template <class Mannequin>
void check_maniqui(Mannequin& self, double n) {
    self.id_maniqui = n;
    self.image_index = maniqui_frame(n);
}

// Looks up all 18 pose sprites of the worn suit again; whoever changes global.currentSuit while
// the player exists calls it on her (any instance with the spdo_ pose fields).
template <class Player>
void traje_refresh_poses(Player& p, double suit) {
    p.spdo_arriba = traje_get_sprite(suit, "arriba");
    p.spdo_abajo = traje_get_sprite(suit, "abajo");
    p.spdo_lado = traje_get_sprite(suit, "lado");
    p.spdo_e_arriba = traje_get_sprite(suit, "magia_arriba");
    p.spdo_e_abajo = traje_get_sprite(suit, "magia_abajo");
    p.spdo_e_lado = traje_get_sprite(suit, "magia_lado");
    p.spdo_fanfare = traje_get_sprite(suit, "fanfare");
    p.spdo_escalando = traje_get_sprite(suit, "escalando");
    p.spdo_muerto = traje_get_sprite(suit, "muerto");
    p.spdo_pillado = traje_get_sprite(suit, "pillado");
    p.spdo_tirando = traje_get_sprite(suit, "tirando");
    p.spdo_recibe = traje_get_sprite(suit, "recibe");
    p.spdo_igual = traje_get_sprite(suit, "igual");
    p.spdo_ein = traje_get_sprite(suit, "ein");
    p.spdo_odio_sentado = traje_get_sprite(suit, "odio_sentado");
    p.spdo_odio_abajo = traje_get_sprite(suit, "odio_abajo");
    p.spdo_odio_arriba = traje_get_sprite(suit, "odio_arriba");
    p.spdo_odio_llora = traje_get_sprite(suit, "llora");
}

}  // namespace game
