// Our small synthesiser: tones (a wave with pitch sweep, ADSR envelope, low-pass and vibrato)
// mixed into a stereo float canvas, then normalised into an engine sound buffer. Noise comes from
// a fixed-seed generator of our own, so the same tones always give the same samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/sound_buffer.hpp"

namespace sound {

constexpr int kSampleRate = 44100;

enum class Wave { Square, Triangle, Saw, Sine, Noise };
// Parses "square", "triangle", "saw", "sine", "noise"; false for anything else.
bool parse_wave(const std::string& name, Wave& out);

struct Tone {
    Wave wave = Wave::Square;
    double start = 0.0;         // seconds from the start of the sound
    double length = 0.1;        // seconds the note is held; the release follows
    double freq = 440.0;        // Hz; for noise, how often a new random value is drawn
    double sweep = 0.0;         // semitones gained (or lost) over the held length, exponentially
    std::vector<double> steps;  // arpeggio: semitone offsets taken in turn every step_time
    double step_time = 0.0;
    double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;  // seconds / level
    double volume = 0.5;
    double duty = 0.5;           // square waves only
    double lowpass = 0.0;        // Hz; 0 = off
    double lowpass_end = 0.0;    // Hz reached at the end of the held length; 0 = fixed cutoff
    double vibrato_rate = 0.0;   // Hz
    double vibrato_depth = 0.0;  // semitones
    double pan = 0.0;            // -1 left .. 1 right
    std::uint32_t seed = 1;      // noise generator seed

    double end() const { return start + length + release; }
};

// A stereo float mix. With `wrap`, tones that run past the end continue at the start, so that a
// looping track joins without a click.
struct Canvas {
    std::vector<float> left, right;
    bool wrap = false;

    explicit Canvas(std::size_t frames, bool wrap_around = false)
        : left(frames, 0.f), right(frames, 0.f), wrap(wrap_around) {}
    std::size_t frames() const { return left.size(); }
};

// Whether render_tone can render the tone: every field finite, times from 0 to kLongestTone,
// a pitch above 0 and at most kHighestPitch, and pitch changes within kWidestBend semitones.
// The sound table keeps well inside these; they guard the conversions to sample counts.
constexpr double kLongestTone = 3600;  // seconds
constexpr double kHighestPitch = 1e6;  // Hz
constexpr double kWidestBend = 1000;   // semitones
bool renderable(const Tone& tone);

// Mixes the tone into the canvas; a tone that is not renderable adds nothing.
void render_tone(const Tone& tone, Canvas& canvas);

// Scales the mix so that its loudest sample is `peak` (0..1 of full scale) and converts it to
// interleaved 16-bit stereo. A silent mix stays silent.
engine::SoundBuffer to_buffer(const Canvas& canvas, double peak);

// Renders a set of tones as one effect, long enough for the last release of a renderable one.
engine::SoundBuffer render_effect(const std::vector<Tone>& tones, double peak);

}  // namespace sound
