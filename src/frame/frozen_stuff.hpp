// What the freeze routines share among themselves: kinds by name (many have no code), the
// pose a picture shows of any instance, making a picture, and the player's part of each freeze.
#pragma once

#include <string_view>

#include "engine/core/instance.hpp"
#include "families/picture_fields.hpp"
#include "frame/freeze.hpp"

namespace game::frozen {

// The kind of that name, or engine::kUnknownKind (which matches nothing).
engine::KindId kind(std::string_view name);
// The pose a picture of the instance shows: a monster's, talker's or pick-up's answer to its
// family's hook, else its built-in drawing fields.
PictureFields fields_of(const engine::Instance& inst);
// The sub-image a picture of that pose shows.
double shown_frame(const PictureFields& f, const engine::Instance& inst);

// A still picture of kind T at the instance's place with its sprite and depth.
template <class T>
T& picture_of(const engine::Instance& inst);

// --- the player's share (these do nothing when she is absent) ----------------------------
void keep_player_timer(FreezeState& state);     // kInvulnerableEnd into the kept value
void restore_player_timer(FreezeState& state);  // and the kept value is spent
void stop_player();                             // standing, frame 0, casting pose put away
void clear_player_input();                      // hor, vert = 0
void reset_player_pad();                        // the pad fields of check_gamepad
// check_gamepad on the caller of a thaw, for the kinds that have the pad fields.
void reset_pad_fields(engine::Instance& caller);
// In touch mode the touch pad, when it is missing.
void make_touch_pad();
// The player's picture for the pause freeze; `sub_always` takes `sub` even when it is -1.
void picture_player(const engine::Instance& player, bool sub_always);
bool is_player(const engine::Instance& inst);

// --- the input translator's share -------------------------------------------------------
// Clears the translator's latch of that arrow key; true when it was set.
bool clear_translator_latch(int key);
void keep_ok_in_translator(double ok);  // p_oky
void clear_translator_suspend();        // nsuspend

}  // namespace game::frozen
