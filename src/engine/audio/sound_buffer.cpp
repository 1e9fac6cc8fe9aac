// Format conversion for sound buffers. Linear interpolation is enough here: our own sounds are
// made at the device rate already, so this only runs for odd devices or foreign buffers.
#include "engine/audio/sound_buffer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One channel of the input at a fractional frame position.
double sample_at(const SoundBuffer& in, std::size_t frames, double pos, int ch) {
    std::size_t i = std::size_t(pos);
    double t = pos - double(i);
    std::size_t j = std::min(i + 1, frames - 1);
    double a = in.samples[i * in.channels + ch];
    double b = in.samples[j * in.channels + ch];
    return a + (b - a) * t;
}

// The input channel feeding output channel `ch`: mono spreads, extra channels fold away.
double mixed_sample(const SoundBuffer& in, std::size_t frames, double pos, int ch, int out_ch) {
    if (in.channels == out_ch) return sample_at(in, frames, pos, ch);
    if (out_ch == 1) {
        double sum = 0;
        for (int c = 0; c < in.channels; ++c) sum += sample_at(in, frames, pos, c);
        return sum / in.channels;
    }
    return sample_at(in, frames, pos, std::min(ch, in.channels - 1));
}

}  // namespace

SoundBuffer convert(const SoundBuffer& in, int sample_rate, int channels) {
    SoundBuffer out;
    out.sample_rate = sample_rate;
    out.channels = channels;
    if (sample_rate <= 0 || channels <= 0 || in.sample_rate <= 0 || in.channels <= 0) return out;
    std::size_t frames = in.frames();
    if (frames == 0) return out;
    if (in.sample_rate == sample_rate && in.channels == channels) {
        out.samples.assign(in.samples.begin(), in.samples.begin() + frames * channels);
        return out;
    }
    double step = double(in.sample_rate) / sample_rate;
    auto out_frames = std::size_t(std::floor(double(frames - 1) / step)) + 1;
    out.samples.resize(out_frames * channels);
    for (std::size_t f = 0; f < out_frames; ++f) {
        double pos = std::min(double(f) * step, double(frames - 1));
        for (int c = 0; c < channels; ++c) {
            double v = std::round(mixed_sample(in, frames, pos, c, channels));
            out.samples[f * channels + c] = std::int16_t(std::clamp(v, -32768.0, 32767.0));
        }
    }
    return out;
}

}  // namespace engine
