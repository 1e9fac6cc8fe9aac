// Pattern parsing and track rendering. Notes become synthesiser tones; drums reuse one kit tone
// per letter with a fresh noise seed per hit, so repeated hits do not sound copy-pasted.
#include "assets/sound/sequencer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace sound {
namespace {

// Reads accidentals, then a degree of one or two digits from 1 up, then octave marks, and refuses
// anything left over. Semitones are added to what `out` already holds, so the caller passes a
// fresh Pitch. "b3'" gives degree 3 and -1 + 12 = 11 semitones.
bool parse_pitch(const std::string& text, Step::Pitch& out) {
    std::size_t i = 0;
    for (; i < text.size() && (text[i] == 'b' || text[i] == '#'); ++i)
        out.semitones += text[i] == '#' ? 1 : -1;
    std::size_t digits = i;
    int degree = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        degree = degree * 10 + (text[i] - '0');
    if (i == digits || i - digits > 2 || degree < 1) return false;
    out.degree = degree;
    for (; i < text.size(); ++i) {
        if (text[i] == '\'')
            out.semitones += 12;
        else if (text[i] == ',')
            out.semitones -= 12;
        else
            return false;
    }
    return true;
}

bool parse_step(const std::string& token, Step& out) {
    if (token == ".") return true;
    if (token == "-") {
        out.kind = Step::Kind::Hold;
        return true;
    }
    out.kind = Step::Kind::Note;
    std::stringstream parts(token);
    std::string part;
    while (std::getline(parts, part, '+')) {
        Step::Pitch p;
        if (!parse_pitch(part, p)) return false;
        out.pitches.push_back(p);
    }
    // getline yields no empty last part, so "1+" would pass as "1" without the test on the final
    // character. "1++3" has already failed in parse_pitch, which finds no digit in the empty part.
    return !out.pitches.empty() && token.back() != '+';
}

// Index into the scale counted from 0, folded into octaves.
int scale_semitones(const std::vector<int>& scale, int index) {
    int size = int(scale.size());
    // Integer division rounds toward zero, so negative indexes are rounded down by hand. In a
    // seven-note major scale index -1 gives octave -1 and 11 - 12 = -1 semitones, while index 7
    // gives octave 1 and 12 semitones. The scale must not be empty.
    int octave = index >= 0 ? index / size : -((-index + size - 1) / size);
    return scale[index - octave * size] + 12 * octave;
}

std::uint32_t mix_seed(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 2654435761u ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
    return h ? h : 1;
}

// Counts the note's own step and the holds after it. The index wraps with the pattern, so a "-"
// that opens a pattern lengthens the last note of the repeat before it; `total` stops the count at
// the track's end.
int held_steps(const Line& line, int at, int total) {
    int n = 1;
    int size = int(line.steps.size());
    while (at + n < total && line.steps[(at + n) % size].kind == Step::Kind::Hold) ++n;
    return n;
}

void render_line(const Track& track, const Line& line, std::uint32_t seed, Canvas& canvas) {
    if (line.steps.empty()) return;
    int total = track.total_steps();
    int steps_per_bar = track.beats_per_bar * track.steps_per_beat;
    for (int s = 0; s < total; ++s) {
        const Step& step = line.steps[s % line.steps.size()];
        if (step.kind != Step::Kind::Note) continue;
        Tone t = line.instrument;
        t.start = s * track.step_seconds();
        // At 120 beats a minute and 2 steps a beat, a note held for two steps with gate 0.85 lasts
        // 2 * 0.25 * 0.85 = 0.425 s.
        t.length = held_steps(line, s, total) * track.step_seconds() * line.gate;
        for (const Step::Pitch& p : step.pitches) {
            int semis = pitch_semitones(track, line, p, s / steps_per_bar);
            t.freq = midi_to_hz(track.root + 12 * line.octave + semis);
            // Both step and pitch go in, so different pitches of one chord do not share a seed
            // input. A negative sum simply wraps in the cast.
            t.seed = mix_seed(seed, std::uint32_t(s * 7 + semis));
            render_tone(t, canvas);
        }
    }
}

void render_drums(const Track& track, const DrumLine& drums, std::uint32_t seed, Canvas& canvas) {
    if (drums.steps.empty()) return;
    for (int s = 0; s < track.total_steps(); ++s) {
        for (char letter : drums.steps[s % drums.steps.size()]) {
            auto it = drums.kit.find(letter);
            if (it == drums.kit.end()) continue;
            Tone t = it->second;
            t.start = s * track.step_seconds();
            t.seed = mix_seed(seed, std::uint32_t(s * 131 + letter));
            render_tone(t, canvas);
        }
    }
}

double longest_release(const Track& track) {
    double r = 0;
    for (const Line& l : track.lines) r = std::max(r, l.instrument.release);
    // A drum tone keeps its own length whatever the step length, so a hit on the last step can
    // sound past the track's end by its length and release together.
    for (const DrumLine& d : track.drums)
        for (const auto& [letter, tone] : d.kit) r = std::max(r, tone.length + tone.release);
    return r;
}

// Counts small enough that the step count cannot overflow, and a length the canvas can hold.
bool playable(const Track& t) {
    const auto count = [](int v, int most) { return v >= 1 && v <= most; };
    // The counts are tested before seconds() multiplies them: at most 64 * 64 * 4096 = 16777216
    // steps, which fits a 32-bit int.
    if (!std::isfinite(t.tempo) || t.tempo <= 0 || !count(t.steps_per_beat, 64) ||
        !count(t.beats_per_bar, 64) || !count(t.bars, 4096))
        return false;
    const double seconds = t.seconds() + longest_release(t);
    return std::isfinite(seconds) && seconds <= kLongestTone;
}

}  // namespace

// "|" is a bar mark only as a token of its own; "1|" is refused. After a bad token `out` still
// holds the steps read before it, and `error` is written only on failure.
bool parse_pattern(const std::string& text, std::vector<Step>& out, std::string& error) {
    out.clear();
    std::stringstream in(text);
    std::string token;
    while (in >> token) {
        if (token == "|") continue;
        Step step;
        if (!parse_step(token, step)) {
            error = "bad step \"" + token + "\"";
            return false;
        }
        out.push_back(std::move(step));
    }
    if (out.empty()) error = "empty pattern";
    return !out.empty();
}

// Takes a letter in either case, at most one accidental and a single octave digit; `midi` is
// written only on success. "Bb2" gives 12 * 3 + 11 - 1 = 46.
bool parse_note(const std::string& text, int& midi) {
    static const int letters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text.size() > 3) return false;
    char letter = char(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G') return false;
    int semis = letters[letter - 'A'];
    std::size_t i = 1;
    if (text[i] == '#' || text[i] == 'b') semis += text[i++] == '#' ? 1 : -1;
    if (i + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    midi = 12 * (text[i] - '0' + 1) + semis;
    return true;
}

bool parse_scale(const std::string& name, std::vector<int>& out) {
    static const std::map<std::string, std::vector<int>> scales = {
        {"major", {0, 2, 4, 5, 7, 9, 11}},
        {"minor", {0, 2, 3, 5, 7, 8, 10}},
        {"dorian", {0, 2, 3, 5, 7, 9, 10}},
        {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
        {"lydian", {0, 2, 4, 6, 7, 9, 11}},
        {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
        {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
        {"pentatonic", {0, 2, 4, 7, 9}},
        {"minor_pentatonic", {0, 3, 5, 7, 10}},
        {"whole_tone", {0, 2, 4, 6, 8, 10}},
        {"chromatic", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    auto it = scales.find(name);
    if (it == scales.end()) return false;
    out = it->second;
    return true;
}

double midi_to_hz(double midi) { return 440.0 * std::exp2((midi - 69) / 12); }

// Without a scale the degree is ignored. Following a chord shifts by scale degrees, not semitones:
// degree 3 over chord 5 gives index 2 + 4 = 6, which is 11 semitones in major.
int pitch_semitones(const Track& track, const Line& line, const Step::Pitch& pitch, int bar) {
    if (track.scale.empty()) return pitch.semitones;
    int index = pitch.degree - 1;
    if (line.follow_chords && !track.chords.empty())
        index += track.chords[std::size_t(bar) % track.chords.size()] - 1;
    return scale_semitones(track.scale, index) + pitch.semitones;
}

engine::SoundBuffer render_track(const Track& track) {
    if (!playable(track)) return {};
    // A loop's canvas is exactly as long as the track, so that tails wrap onto its start; a track
    // that ends gets extra room for them to die away.
    double seconds = track.seconds() + (track.loop ? 0.0 : longest_release(track) + 0.05);
    Canvas canvas(std::size_t(std::lround(seconds * kSampleRate)), track.loop);
    // Runs on from the lines into the drums, so each part mixes its own number into the track's
    // seed. Inserting a line therefore changes the noise of the parts after it.
    std::uint32_t n = 0;
    for (const Line& line : track.lines)
        render_line(track, line, mix_seed(track.seed, ++n), canvas);
    for (const DrumLine& d : track.drums) render_drums(track, d, mix_seed(track.seed, ++n), canvas);
    return to_buffer(canvas, track.peak);
}

}  // namespace sound
