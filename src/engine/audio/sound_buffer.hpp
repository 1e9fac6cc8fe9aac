// Raw sound as the engine stores it: interleaved signed 16-bit samples at a given rate and channel
// count, with the conversions the mixer needs to bring any buffer to its device format.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct SoundBuffer {
    int sample_rate = 44100;
    int channels = 2;
    std::vector<std::int16_t> samples;  // interleaved

    // Whole sample frames (one sample per channel); 0 for a malformed buffer.
    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
    double seconds() const { return sample_rate > 0 ? double(frames()) / sample_rate : 0.0; }
};

// Resamples (linear interpolation) and up- or down-mixes to the given format. A buffer with a
// non-positive rate or channel count converts to an empty one.
SoundBuffer convert(const SoundBuffer& in, int sample_rate, int channels);

}  // namespace engine
