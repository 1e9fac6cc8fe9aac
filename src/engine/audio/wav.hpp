// Sound buffers as 16-bit PCM WAV files, for inspecting what the game plays.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/audio/sound_buffer.hpp"

namespace engine {

std::vector<std::uint8_t> encode_wav(const SoundBuffer& buffer);
// Reads back what encode_wav writes (PCM, 16 bits); nothing for anything else.
std::optional<SoundBuffer> decode_wav(const std::vector<std::uint8_t>& bytes);
// False when the file cannot be written.
bool write_wav(const std::filesystem::path& path, const SoundBuffer& buffer);

}  // namespace engine
