// How much of the museum's collection the player holds, as the signs, the keeper and the
// achievements count it; the people met that make two of its races; and where each exhibit's
// plaque is written.
#pragma once

#include <array>

#include "engine/core/instance.hpp"

namespace game {

inline constexpr int kMuseoKinds = 28, kMuseoRazas = 10, kMuseoBosses = 10;

// The puzzle flag each boss sets when beaten, for bosses 1 to 10 (the last is the souls trap's).
inline constexpr std::array<int, kMuseoBosses> kMuseoBossFlag{15, 33, 42,  61,  73,
                                                              83, 92, 157, 249, 251};

// The monster kinds won through their auras (global.mus_monster), 0 to 28.
int get_n_mus_monsters();
// The races recorded (global.mus_raza), 0 to 10.
int get_n_mus_razas();
// The bosses on show: how many of the ten boss flags are set.
int get_n_mus_bosses();
// The whole collection: every kind, race and boss. Also puts the race table's size back to ten.
bool museo_check();

// Records race `raza` with its achievement and the console's statue event, whose item says which
// unlock it was.
void museo_raza(int raza, int logro, int evento);

// Who the talkers count: each person is the room's name and the talker's kind name, kept as
// their SHA-1 in global.list_human (list_varaz for the Derrys). The 12th distinct human records
// race 6, the 6th distinct Derry race 8.
inline constexpr int kHumanos = 12, kVaraces = 6;
void human_talk(const engine::Instance& talker);
void varaz_talk(const engine::Instance& talker);

// Where a plaque's two lines are: dialogue file mu_page_, from line mu_index_.
struct PlacaFields {
    double mu_page_ = 0, mu_index_ = 0;
};
// Kind exhibit n (1 to 28), race exhibit n (1 to 10), boss exhibit n (1 to 10). A number past
// the table leaves the fields as they were.
void mus_get_monsterid(PlacaFields& caller, int n);
void mus_get_historyid(PlacaFields& caller, int n);
void mus_get_bossid(PlacaFields& caller, int n);

}  // namespace game
