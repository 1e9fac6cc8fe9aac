// Tone rendering. Pitch and filter move at a control rate of one update every kControl samples:
// fast enough for sweeps and vibrato to sound smooth, and it keeps exp2 out of the inner loop, so
// that every effect renders at start-up in a few milliseconds.
#include "assets/sound/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {
namespace {

constexpr int kControl = 16;
constexpr double kMinAttack = 0.001;   // shorter attacks click
constexpr double kMinRelease = 0.003;  // so do cut-off tails

// A xorshift generator: a state of 0 would stay 0 for ever, so a zero seed is replaced by a
// constant.
struct Random {
    std::uint32_t state;
    explicit Random(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    float next() {  // uniform in [-1, 1)
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The top 24 bits fit a float exactly; divided by 2^23 they run from 0 to just under 2
        // before the shift down by 1.
        return float(state >> 8) / float(1u << 23) - 1.f;
    }
};

double held_level(const Tone& t, double time) {
    double a = std::max(t.attack, kMinAttack);
    if (time < a) return time / a;
    if (time < a + t.decay) return 1.0 - (1.0 - t.sustain) * (time - a) / t.decay;
    return t.sustain;
}

// The release falls in a straight line from the level reached at the gate, so a note that ends
// during its attack or decay does not jump. `release` must be above 0; past its end the level
// stays at 0.
double envelope(const Tone& t, double time, double release, double level_at_gate) {
    if (time < t.length) return held_level(t, time);
    return level_at_gate * std::max(0.0, 1.0 - (time - t.length) / release);
}

// The sweep stops at the gate and keeps its last value through the release, while steps and
// vibrato run on. A sweep of 12 over 2 s stands at 6 after 1 s.
double semitones_at(const Tone& t, double time) {
    double held = std::min(time, t.length);
    double s = t.length > 0 ? t.sweep * held / t.length : 0.0;
    if (!t.steps.empty() && t.step_time > 0) {
        // Compared as a double: a tiny step time makes the quotient too large for any integer.
        const double i = time / t.step_time;
        const std::size_t last = t.steps.size() - 1;
        // The last step is held once the list runs out. For steps 0, 4, 7 of 0.1 s each, 0.15 s
        // picks 4 and 0.25 s picks 7.
        s += t.steps[i < double(last) ? std::size_t(i) : last];
    }
    if (t.vibrato_depth != 0)
        s += t.vibrato_depth * std::sin(2 * std::numbers::pi * t.vibrato_rate * time);
    return s;
}

// A result of 1 lets the input through unchanged. The cutoff glides by ratio, not by difference:
// from 8000 to 2000 it passes 4000 halfway.
double lowpass_coefficient(const Tone& t, double time) {
    if (t.lowpass <= 0) return 1.0;
    double cutoff = t.lowpass;
    if (t.lowpass_end > 0 && t.length > 0)
        cutoff *= std::pow(t.lowpass_end / t.lowpass, std::min(time, t.length) / t.length);
    cutoff = std::min(cutoff, kSampleRate * 0.45);
    return 1.0 - std::exp(-2 * std::numbers::pi * cutoff / kSampleRate);
}

struct Oscillator {
    Wave wave;
    double duty;
    Random random;
    double phase = 0;
    float held = 0;

    float next(double increment) {
        phase += increment;
        bool wrapped = phase >= 1.0;
        // floor rather than a plain subtraction of 1, because a high pitch can advance by more
        // than one cycle per sample.
        if (wrapped) phase -= std::floor(phase);
        switch (wave) {
            case Wave::Square:
                return phase < duty ? 1.f : -1.f;
            case Wave::Triangle:
                return float(4 * std::abs(phase - 0.5) - 1);
            case Wave::Saw:
                return float(2 * phase - 1);
            case Wave::Sine:
                return float(std::sin(2 * std::numbers::pi * phase));
            case Wave::Noise:
                // Noise draws one value per cycle, so the tone's frequency sets how coarse it
                // sounds. A held value of 0 stands for "nothing drawn yet".
                if (wrapped || held == 0) held = random.next();
                return held;
        }
        return 0.f;
    }
};

}  // namespace

bool parse_wave(const std::string& name, Wave& out) {
    static const std::pair<const char*, Wave> names[] = {{"square", Wave::Square},
                                                         {"triangle", Wave::Triangle},
                                                         {"saw", Wave::Saw},
                                                         {"sine", Wave::Sine},
                                                         {"noise", Wave::Noise}};
    for (const auto& [n, w] : names)
        if (name == n) {
            out = w;
            return true;
        }
    return false;
}

// Runs before render_tone turns times into frame counts, and a NaN or infinity in any of these
// fields fails it. render_effect applies the same test, so a refused tone does not lengthen the
// buffer either.
bool renderable(const Tone& t) {
    const auto time = [](double v) { return std::isfinite(v) && v >= 0 && v <= kLongestTone; };
    const auto bend = [](double v) { return std::isfinite(v) && std::abs(v) <= kWidestBend; };
    const auto finite = [](double v) { return std::isfinite(v); };
    return time(t.start) && time(t.length) && t.length > 0 && time(t.release) && time(t.attack) &&
           time(t.decay) && time(t.step_time) && finite(t.freq) && t.freq > 0 &&
           t.freq <= kHighestPitch && bend(t.sweep) && bend(t.vibrato_depth) &&
           std::all_of(t.steps.begin(), t.steps.end(), bend) && finite(t.vibrato_rate) &&
           finite(t.sustain) && finite(t.volume) && finite(t.duty) && finite(t.pan) &&
           finite(t.lowpass) && finite(t.lowpass_end);
}

// Adds to what the canvas already holds, which is how tones mix. The return on zero frames must
// come before the loop, where a wrapping canvas takes a remainder by `frames`.
void render_tone(const Tone& t, Canvas& canvas) {
    std::size_t frames = canvas.frames();
    if (frames == 0 || !renderable(t)) return;
    double release = std::max(t.release, kMinRelease);
    auto first = std::size_t(std::lround(std::max(0.0, t.start) * kSampleRate));
    auto count = std::size_t(std::ceil((t.length + release) * kSampleRate));
    double level_at_gate = held_level(t, t.length);
    // In the centre both sides play at full volume; panning only turns the far side down. Pan 0.5
    // gives 0.5 on the left and 1 on the right.
    float gain_l = float(t.volume * std::min(1.0, 1.0 - t.pan));
    float gain_r = float(t.volume * std::min(1.0, 1.0 + t.pan));
    Oscillator osc{t.wave, std::clamp(t.duty, 0.05, 0.95), Random(t.seed)};
    bool filtering = t.lowpass > 0;
    // Raw pointers: this loop is the whole cost of start-up sound, even in debug builds.
    float* left = canvas.left.data();
    float* right = canvas.right.data();
    double increment = 0, coefficient = 1, filtered = 0, level = 0, level_step = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (at >= frames) {
            // A wrapping canvas carries the tail round to its start, as many times as it takes;
            // otherwise the tone is cut at the end.
            if (!canvas.wrap) break;
            at %= frames;
        }
        if (i % kControl == 0) {
            // The envelope ramps linearly between control points, so it never steps audibly.
            double time = double(i) / kSampleRate;
            double next = double(i + kControl) / kSampleRate;
            increment = t.freq * std::exp2(semitones_at(t, time) / 12) / kSampleRate;
            if (filtering) coefficient = lowpass_coefficient(t, time);
            level = envelope(t, time, release, level_at_gate);
            level_step = (envelope(t, next, release, level_at_gate) - level) / kControl;
        }
        double x = osc.next(increment);
        // A one-pole low-pass: the output moves a share of the way to each new sample. It works on
        // the raw wave, before the envelope is applied.
        filtered = filtering ? filtered + coefficient * (x - filtered) : x;
        auto v = float(filtered * level);
        level += level_step;
        left[at] += v * gain_l;
        right[at] += v * gain_r;
    }
}

engine::SoundBuffer to_buffer(const Canvas& canvas, double peak) {
    float loudest = 0.f;
    for (std::size_t i = 0; i < canvas.frames(); ++i)
        loudest = std::max({loudest, std::abs(canvas.left[i]), std::abs(canvas.right[i])});
    // Brings the loudest sample to `peak`, up or down, so tone volumes count only relative to each
    // other within a sound. One factor for both sides keeps the stereo balance, and silence gets 0
    // instead of a division by 0.
    double scale = loudest > 0 ? std::clamp(peak, 0.0, 1.0) * 32767.0 / loudest : 0.0;
    engine::SoundBuffer out{kSampleRate, 2, {}};
    out.samples.resize(canvas.frames() * 2);
    for (std::size_t i = 0; i < canvas.frames(); ++i) {
        out.samples[2 * i] = std::int16_t(std::lround(canvas.left[i] * scale));
        out.samples[2 * i + 1] = std::int16_t(std::lround(canvas.right[i] * scale));
    }
    return out;
}

engine::SoundBuffer render_effect(const std::vector<Tone>& tones, double peak) {
    double end = 0;
    // The added kMinRelease leaves room for the shortest release render_tone allows. With no
    // renderable tone `end` stays 0 and the buffer is empty.
    for (const Tone& t : tones)
        if (renderable(t)) end = std::max(end, t.end() + kMinRelease);
    Canvas canvas(std::size_t(std::ceil(end * kSampleRate)));
    for (const Tone& t : tones) render_tone(t, canvas);
    return to_buffer(canvas, peak);
}

}  // namespace sound
