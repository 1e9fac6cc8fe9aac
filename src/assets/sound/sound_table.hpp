// The game's table of sounds as read from data/sound/sounds.json: one entry per number with its
// name, group, what it is for, and either a set of tones (most effects) or a sequenced track
// (music and jingles). Parsing checks every field, so a bad file is refused, never half-loaded.
#pragma once

#include <string>
#include <vector>

#include "assets/sound/sequencer.hpp"
#include "assets/sound/synth.hpp"
#include "engine/audio/audio.hpp"

namespace sound {

struct SoundSpec {
    int number = -1;
    std::string name;
    engine::SoundGroup group = engine::SoundGroup::Effects;
    std::string use;  // what the game plays it for
    bool sequenced = false;
    std::vector<Tone> tones;  // when not sequenced
    double peak = 0.7;        // when not sequenced
    Track track;              // when sequenced
};

// False with a message naming the entry and field at fault; `out` is then unspecified.
bool parse_sound_table(const std::string& text, std::vector<SoundSpec>& out, std::string& error);

engine::SoundBuffer render(const SoundSpec& entry);

}  // namespace sound
