// Music and sound effects as the game starts them: honours the music and effects switches,
// remembers the current track in global._music, and keeps four noisy effects from piling up
// (their gates live in the Resizer). Sounds are numbers in the engine's sound list, named in
// state/sounds.hpp.
#pragma once

#include "state/sounds.hpp"

namespace game {

// Music plays looped at priority 0 (its group is Music), effects once at priority 2 (Effects).
inline constexpr int kMusicPriority = 0;
inline constexpr int kEffectPriority = 2;

// Starts track n looped unless music is off or n already plays; the current track stops first.
void play_music(int n);
// As play_music, but once; the remembered track is stopped whenever there is one.
void play_music_once(int n);
// Stops sound n if it plays; the remembered track stays remembered.
void stop_music(int n);
void stop_music_all();
void pause_music();
void resume_music();
// Effect n once, unless effects are off or n's rate gate is closed.
void play_FX(int n);
// The music group's gain becomes global.bgvolume and the effects group's global.fxvolume, at
// once: the player's saved volumes, from the start of the run.
void apply_volumes();

}  // namespace game
