// The game's sounds and music, registered with the engine's audio layer from our own table
// (data/sound/sounds.json). Effects are rendered at once; music is rendered ahead on background
// threads where the audio layer has them (the opening's tracks first), else when first played.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "assets/sound/sound_table.hpp"
#include "engine/audio/audio.hpp"

// Reads data_root/"data/sound/sounds.json" and registers every sound. False, with a message on
// stderr, when the file is missing or bad; nothing is registered then.
bool load_sounds(engine::Audio& audio, const std::filesystem::path& data_root);

namespace sound {

std::filesystem::path table_path(const std::filesystem::path& data_root);
// The table alone, for the sound tool. False with `error` set on a missing or bad file.
bool read_sound_table(const std::filesystem::path& data_root, std::vector<SoundSpec>& out,
                      std::string& error);
// Registers an already read table and starts rendering its music ahead.
void register_sounds(engine::Audio& audio, const std::vector<SoundSpec>& table);
// The tracks a new game meets first, by name, in the order they are rendered ahead.
const std::vector<std::string>& first_tracks();

}  // namespace sound
