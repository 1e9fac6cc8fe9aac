// The music sequencer: a track is a tempo, a scale, a chord per bar and a few lines of text
// (melody, bass, pads, drums), one token per step, rendered through the synthesiser. A looping
// track wraps its tails round to the start so that the loop joins cleanly.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/sound/synth.hpp"
#include "engine/audio/sound_buffer.hpp"

namespace sound {

// One step of a pitched line. Pattern text: tokens separated by blanks ("|" marks bars for the
// reader and is skipped). "." rests, "-" holds the note before, anything else is one note or a
// chord joined by "+": an optional run of "b" / "#" (a semitone down / up each), a scale degree
// from 1, then any "'" (an octave up each) or "," (an octave down each). "1+3+5" is a triad.
struct Step {
    enum class Kind { Rest, Hold, Note };
    struct Pitch {
        int degree = 1;     // 1-based scale degree
        int semitones = 0;  // accidentals and octave marks
    };
    Kind kind = Kind::Rest;
    std::vector<Pitch> pitches;
};

// False with a message naming the bad token.
bool parse_pattern(const std::string& text, std::vector<Step>& out, std::string& error);
// "C4", "F#3", "Bb2" as MIDI note numbers (C4 = 60).
bool parse_note(const std::string& text, int& midi);
// major, minor, dorian, phrygian, lydian, mixolydian, harmonic, pentatonic, minor_pentatonic,
// whole_tone, chromatic: semitones from the root of each degree.
bool parse_scale(const std::string& name, std::vector<int>& out);

double midi_to_hz(double midi);

struct Line {
    Tone instrument;             // start, length and freq are set per note
    double gate = 0.85;          // share of the note's steps that it is held
    int octave = 0;              // octaves from the track's root
    bool follow_chords = false;  // degrees count from the bar's chord instead of the scale root
    std::vector<Step> steps;     // repeated to fill the track
};

struct DrumLine {
    std::map<char, Tone> kit;        // one tone per letter; start is set per hit
    std::vector<std::string> steps;  // letters struck at each step, "" for none
};

struct Track {
    double tempo = 120;  // beats a minute
    int steps_per_beat = 2;
    int beats_per_bar = 4;
    int bars = 8;
    int root = 60;  // MIDI note of degree 1
    std::vector<int> scale{0, 2, 4, 5, 7, 9, 11};
    std::vector<int> chords{1};  // chord root degree per bar, repeated
    std::vector<Line> lines;
    std::vector<DrumLine> drums;
    bool loop = true;
    double peak = 0.5;
    std::uint32_t seed = 1;

    int total_steps() const { return bars * beats_per_bar * steps_per_beat; }
    double step_seconds() const { return 60.0 / tempo / steps_per_beat; }
    double seconds() const { return total_steps() * step_seconds(); }
};

// The semitones above the track's root of one pitch at a given bar.
int pitch_semitones(const Track& track, const Line& line, const Step::Pitch& pitch, int bar);

engine::SoundBuffer render_track(const Track& track);

}  // namespace sound
