// The game's own sounds: the table loads, every number the game plays exists with a sound that
// fits its kind (short effects, music loops of a sane length), renders the same every time, and a
// bad table is refused without a crash.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string_view>

#include "assets/sound/sequencer.hpp"
#include "assets/sound/sound_list.hpp"
#include "assets/sound/synth.hpp"
#include "state/sounds.hpp"

namespace {

using engine::SoundGroup;

// The macro comes from the build, so the tests read the table in the source tree whatever
// directory they are started from.
const std::filesystem::path kRoot = ORVANE_SOURCE_DIR;

// Loads the real table afresh on each call. The check is an EXPECT because gtest's ASSERT macros
// return without a value and cannot be used in a function that returns one, so after a failure the
// caller still gets whatever was read.
std::vector<sound::SoundSpec> table() {
    std::vector<sound::SoundSpec> out;
    std::string error;
    EXPECT_TRUE(sound::read_sound_table(kRoot, out, error)) << error;
    return out;
}

// The pointer looks into the caller's vector, so keep that vector in a named variable for as long
// as the result is used. A number not in the table gives null.
const sound::SoundSpec* find(const std::vector<sound::SoundSpec>& t, int number) {
    auto it = std::find_if(t.begin(), t.end(), [&](const auto& s) { return s.number == number; });
    return it == t.end() ? nullptr : &*it;
}

// Hashes the raw bytes of the samples, two bytes to each 16-bit one. std::hash is only sure to
// repeat within one run of the program, so compare two renders made in the same run and never
// store the value as an expected result.
std::size_t hash_of(const engine::SoundBuffer& b) {
    std::string_view bytes(reinterpret_cast<const char*>(b.samples.data()), b.samples.size() * 2);
    return std::hash<std::string_view>{}(bytes);
}

// The effects the game's code plays and the music its places and scenes start.
const int kEffects[] = {1,  2,  3,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 19, 20,
                        21, 22, 24, 25, 26, 27, 29, 32, 44, 45, 46, 47, 48, 51, 52, 54, 64,
                        65, 68, 69, 72, 78, 80, 81, 84, 85, 86, 87, 88, 89, 91, 93};
// The two lists overlap: 29 and 72 stand in both. They are used to check that a number exists, not
// which group it belongs to.
const int kMusic[] = {0,  18, 23, 28, 29, 30, 31, 33, 34, 35, 36, 37, 38, 39,
                      40, 42, 43, 49, 50, 55, 56, 57, 58, 59, 60, 61, 62, 63,
                      66, 67, 70, 71, 72, 73, 74, 75, 76, 77, 82, 83, 90};

TEST(SoundTable, EveryNumberTheGamePlaysExists) {
    auto t = table();
    for (int n : kEffects) EXPECT_NE(find(t, n), nullptr) << "effect " << n;
    for (int n : kMusic) EXPECT_NE(find(t, n), nullptr) << "music " << n;
}

// The code's sound names (one header) and the sound table agree both ways: every name the code
// can play has that number in the table, and every sound of the table has a name in the code.
TEST(SoundTable, TheCodesSoundNamesMatchTheTable) {
    // Three checks together make the match hold both ways: each name in the code resolves to its
    // number, the two lists are the same size, and each table entry's number is found among the
    // code's names. The size check also catches one number listed under two names, which the last
    // check alone would let through.
    auto audio = engine::Audio::make_headless();
    // Stops here on failure, since with nothing loaded each name below would fail too and bury the
    // cause.
    ASSERT_TRUE(load_sounds(*audio, kRoot));
    for (const auto& [name, number] : game::kSoundNames)
        EXPECT_EQ(audio->number_of(std::string(name)), number) << name;
    auto t = table();
    EXPECT_EQ(t.size(), game::kSoundNames.size());
    for (const auto& entry : t) {
        const bool named = std::any_of(game::kSoundNames.begin(), game::kSoundNames.end(),
                                       [&](const auto& s) { return s.number == entry.number; });
        EXPECT_TRUE(named) << "sound " << entry.number << " has no name in state/sounds.hpp";
    }
}

// The result of find is used without a null check, so a number added here must be in the table.
// Those listed are also in kMusic, and 15 is in kEffects, where a missing one is reported by
// number.
TEST(SoundTable, PlaceMusicIsInTheMusicGroup) {
    auto t = table();
    for (int n : {0, 23, 30, 33, 34, 35, 36, 37, 49, 50, 58, 66, 71, 77, 82, 83})
        EXPECT_EQ(find(t, n)->group, SoundGroup::Music) << n;
    EXPECT_EQ(find(t, 15)->group, SoundGroup::Effects);
}

// One pass over every sound, since rendering all the music is the slow part.
TEST(SoundTable, EverySoundRendersAudibleWithinItsLengthAndUnclipped) {
    for (const auto& entry : table()) {
        SCOPED_TRACE(entry.name);
        engine::SoundBuffer b = sound::render(entry);
        EXPECT_EQ(b.sample_rate, 44100);
        EXPECT_EQ(b.channels, 2);
        double seconds = b.seconds();
        if (entry.group == SoundGroup::Effects) {
            EXPECT_GE(seconds, 0.03);
            EXPECT_LE(seconds, 4.0);
        } else {
            EXPECT_GE(seconds, 4.0);
            EXPECT_LE(seconds, 40.0);
        }
        int peak = 0;
        std::size_t at_full_scale = 0;
        // Samples run from -32768 to 32767. Widened to int, the lowest becomes 32768, so testing
        // for 32767 or more counts both ends of the range as full scale.
        for (std::int16_t s : b.samples) {
            peak = std::max(peak, std::abs(int(s)));
            at_full_scale += std::abs(int(s)) >= 32767;
        }
        // 3000 is about 9% of full scale, a floor that catches a sound rendered almost silent.
        EXPECT_GT(peak, 3000) << "too quiet to hear";
        EXPECT_EQ(at_full_scale, 0u) << "clipped";
    }
}

TEST(SoundTable, LoadedSoundsPlayThroughTheAudioLayer) {
    auto audio = engine::Audio::make_headless();
    ASSERT_TRUE(load_sounds(*audio, kRoot));
    audio->clear_log();
    EXPECT_GE(audio->play(15, 2, false), 0);
    EXPECT_GE(audio->play(0, 0, true), 0);
    EXPECT_TRUE(audio->is_playing(0));
    ASSERT_NE(audio->buffer(0), nullptr);
    // No effect may last longer than 4 seconds, so a longer buffer shows that number 0 holds a
    // music track.
    EXPECT_GT(audio->buffer(0)->seconds(), 4.0);
}

// The table is read twice, so the two renders share no spec: a difference that came from loading
// would show as well as one from rendering.
TEST(SoundTable, RenderingIsDeterministic) {
    auto first = table();
    auto second = table();
    // Noise-heavy effects and a track with drums: the places where randomness could leak in.
    for (int n : {1, 3, 85, 29, 28}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(hash_of(sound::render(*find(first, n))),
                  hash_of(sound::render(*find(second, n))));
    }
}

TEST(SoundTable, LoopingMusicJoinsWithoutAJump) {
    auto t = table();
    for (int n : {0, 35, 39}) {
        auto b = sound::render(*find(t, n));
        // Left and right samples alternate, so the last left one is second from the end: with 3
        // frames there are 6 samples, and index 6 - 2 = 4 is the left of the third frame. Using
        // the very last sample would compare left with right.
        int first = b.samples[0], last = b.samples[b.samples.size() - 2];
        // Neighbouring samples of a wave differ anyway, so the join need not be exact: 6000 allows
        // a step of about 18% of full scale.
        EXPECT_LT(std::abs(first - last), 6000) << "track " << n << " clicks at the loop point";
    }
}

struct BadTable : ::testing::TestWithParam<const char*> {};

// Both halves matter: the parser must return false, and it must leave a reason in error for the
// caller to show.
TEST_P(BadTable, IsRefusedWithAMessage) {
    std::vector<sound::SoundSpec> out;
    std::string error;
    EXPECT_FALSE(sound::parse_sound_table(GetParam(), out, error));
    EXPECT_FALSE(error.empty());
}

// The cases go from text that is no JSON, through wrong shapes, to well-formed tables with one bad
// value: an unknown group, wave or instrument, a number used twice, a tempo of 0, a drum letter
// the kit lacks. The key "relase" is misspelt on purpose, to show that an unknown key is refused
// and not ignored. The step 1e300 is a valid finite double, so only a range check can turn it
// away.
INSTANTIATE_TEST_SUITE_P(
    SoundTable, BadTable,
    ::testing::Values(
        "", "not json at all {", "[1, 2, 3]", "{\"sounds\": 5}", "{\"sounds\": [7]}",
        "{\"sounds\": [{\"number\": 1, \"name\": \"S\", \"group\": \"effect\"}]}",
        "{\"sounds\": [{\"number\": 1, \"name\": \"S\", \"group\": \"loud\", \"tones\": [{}]}]}",
        "{\"sounds\": [{\"number\": -3, \"name\": \"S\", \"group\": \"effect\", \"tones\": [{}]}]}",
        "{\"sounds\": [{\"number\": 1, \"name\": \"S\", \"group\": \"effect\", "
        "\"tones\": [{\"wave\": \"kazoo\"}]}]}",
        "{\"sounds\": [{\"number\": 1, \"name\": \"S\", \"group\": \"effect\", "
        "\"tones\": [{\"relase\": 0.1}]}]}",
        "{\"sounds\": [{\"number\": 1, \"name\": \"S\", \"group\": \"effect\", "
        "\"tones\": [{\"length\": \"long\"}]}]}",
        "{\"sounds\": [{\"number\": 1, \"name\": \"S\", \"group\": \"effect\", \"tones\": [{}]},"
        " {\"number\": 1, \"name\": \"T\", \"group\": \"effect\", \"tones\": [{}]}]}",
        "{\"sounds\": [{\"number\": 1, \"name\": \"M\", \"group\": \"music\", "
        "\"lines\": [{\"instrument\": \"nobody\", \"pattern\": \"1\"}]}]}",
        "{\"instruments\": {\"i\": {}}, \"sounds\": [{\"number\": 1, \"name\": \"M\", "
        "\"group\": \"music\", \"lines\": [{\"instrument\": \"i\", \"pattern\": \"1 x 3\"}]}]}",
        "{\"instruments\": {\"i\": {}}, \"sounds\": [{\"number\": 1, \"name\": \"M\", "
        "\"group\": \"music\", \"tempo\": 0, \"lines\": [{\"instrument\": \"i\", "
        "\"pattern\": \"1\"}]}]}",
        "{\"kits\": {\"k\": {\"k\": {}}}, \"sounds\": [{\"number\": 1, \"name\": \"M\", "
        "\"group\": \"music\", \"drums\": [{\"kit\": \"k\", \"pattern\": \"k z\"}]}]}",
        "{\"sounds\": [{\"number\": 1, \"name\": \"S\", \"group\": \"effect\", "
        "\"tones\": [{\"steps\": [0, 1e300]}]}]}"));

TEST(SoundTable, MissingOrGarbageFileGivesFalse) {
    auto dir = std::filesystem::temp_directory_path() / "orvane-sound-test";
    std::filesystem::create_directories(dir / "data" / "sound");
    auto audio = engine::Audio::make_headless();
    // Clears a file left by a run that stopped before its cleanup, so the first load really meets
    // a missing table. Removing a file that is not there is no error.
    std::filesystem::remove(dir / "data" / "sound" / "sounds.json");
    EXPECT_FALSE(load_sounds(*audio, dir));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the load below reads it.
    std::ofstream(dir / "data" / "sound" / "sounds.json", std::ios::binary) << "\x01\xff{[}garbage";
    EXPECT_FALSE(load_sounds(*audio, dir));
    EXPECT_TRUE(audio->numbers().empty()) << "nothing is registered from a bad table";
    std::filesystem::remove_all(dir);
}

TEST(SoundTable, EmptyOrPipedFileIsNamedForWhatItIs) {
    std::vector<sound::SoundSpec> out;
    std::string error;
    EXPECT_FALSE(sound::parse_sound_table("", out, error));
    EXPECT_EQ(error, "the sound table is empty");

    // The process id keeps runs at the same time apart: mkfifo fails if its path already exists.
    auto dir = std::filesystem::temp_directory_path() /
               ("orvane-sound-pipe-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "data" / "sound");
    // Nothing ever writes to this pipe, and an ordinary open for reading would wait for a writer
    // for ever. The reader must look at the file's type before opening it, or this test hangs
    // instead of failing.
    ASSERT_EQ(::mkfifo((dir / "data" / "sound" / "sounds.json").c_str(), 0644), 0);
    EXPECT_FALSE(sound::read_sound_table(dir, out, error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

TEST(SoundPattern, ParsesRestsHoldsChordsAccidentalsAndOctaves) {
    std::vector<sound::Step> steps;
    std::string error;
    ASSERT_TRUE(sound::parse_pattern("1 - . | #4' b7, 1+3+5", steps, error)) << error;
    // The bar line makes no step of its own, so seven marks give six steps.
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[1].kind, sound::Step::Kind::Hold);
    EXPECT_EQ(steps[2].kind, sound::Step::Kind::Rest);
    EXPECT_EQ(steps[3].pitches[0].degree, 4);
    // Accidental and octave mark add up while the degree stays as written: a sharp and one octave
    // up give 1 + 12 = 13, and below a flat and one octave down give -1 - 12 = -13.
    EXPECT_EQ(steps[3].pitches[0].semitones, 13);
    EXPECT_EQ(steps[4].pitches[0].semitones, -13);
    EXPECT_EQ(steps[5].pitches.size(), 3u);
    for (const char* bad : {"", "0", "x", "1+", "+1", "3''x", "123"})
        EXPECT_FALSE(sound::parse_pattern(bad, steps, error)) << bad;
}

TEST(SoundPattern, DegreesFollowTheScaleAndTheBarsChord) {
    sound::Track track;  // C major, chords I then V
    track.chords = {1, 5};
    sound::Line plain, follow;
    follow.follow_chords = true;
    sound::Step::Pitch third{3, 0}, ninth{9, 0}, low_fifth{5, -12};
    // The last argument is the bar, counted from 0. Bar 1 has chord V, yet the plain line ignores
    // it and its third stays E, 4 semitones above C.
    EXPECT_EQ(sound::pitch_semitones(track, plain, third, 1), 4);
    // Degrees past 7 run on into the next octave: 9 is degree 2 an octave up, 12 + 2 = 14. The low
    // fifth is 7 - 12 = -5.
    EXPECT_EQ(sound::pitch_semitones(track, plain, ninth, 0), 14);
    EXPECT_EQ(sound::pitch_semitones(track, plain, low_fifth, 0), -5);
    EXPECT_EQ(sound::pitch_semitones(track, follow, third, 0), 4);
    // On chord V the third counts from degree 5, giving degree 7, which is 11 semitones up. Bar 3
    // of a two-chord list takes entry 3 % 2 = 1, the same chord.
    EXPECT_EQ(sound::pitch_semitones(track, follow, third, 1), 11) << "the third of V is B";
    EXPECT_EQ(sound::pitch_semitones(track, follow, third, 3), 11) << "chords repeat";
}

TEST(SoundPattern, NoteNamesAreMidiNumbers) {
    int midi = 0;
    // Octave n starts at 12 * (n + 1), so C4 is 60, F#3 is 48 + 6 = 54 and Bb2 is 36 + 10 = 46.
    ASSERT_TRUE(sound::parse_note("C4", midi));
    EXPECT_EQ(midi, 60);
    ASSERT_TRUE(sound::parse_note("F#3", midi));
    EXPECT_EQ(midi, 54);
    ASSERT_TRUE(sound::parse_note("Bb2", midi));
    EXPECT_EQ(midi, 46);
    for (const char* bad : {"", "H4", "C", "C#", "C44", "Cx4"})
        EXPECT_FALSE(sound::parse_note(bad, midi)) << bad;
}

TEST(SoundSynth, ToneFollowsItsPitchSweep) {
    // A square wave swept an octave down: count zero crossings in the first and last tenth.
    sound::Tone t;
    t.freq = 2000;
    t.sweep = -12;
    t.length = 1.0;
    t.attack = 0.001;
    t.sustain = 1.0;
    sound::Canvas c(44100);
    sound::render_tone(t, c);
    // Each period of the wave crosses zero twice, so the frequency is half the crossings divided
    // by the seconds counted; 4410 samples are a tenth of a second.
    auto crossings = [&](std::size_t from, std::size_t to) {
        int n = 0;
        for (std::size_t i = from + 1; i < to; ++i) n += (c.left[i - 1] < 0) != (c.left[i] < 0);
        return n;
    };
    int early = crossings(0, 4410), late = crossings(39690, 44100);
    // An even sweep of 12 semitones has dropped 0.6 by the middle of the first tenth, a factor of
    // about 0.97, so about 388 crossings are expected; the last tenth mirrors it at 1.03, about
    // 206.
    EXPECT_NEAR(early, 2 * 2000 * 0.1 * 0.97, 40);  // 2000 Hz, a little lower by 0.1 s
    EXPECT_NEAR(late, 2 * 1000 * 0.1 * 1.03, 40);
}

TEST(SoundSynth, WrappedToneContinuesAtTheStart) {
    sound::Tone t;
    t.wave = sound::Wave::Sine;
    t.start = 0.09;
    t.length = 0.05;
    // The tone begins at sample 3969 and lasts 2205, so 1764 samples run past the canvas's 4410.
    // Wrapped, they land on samples 0 to 1763, which include the one tested; the plain canvas
    // drops them.
    sound::Canvas looped(4410, true), plain(4410, false);
    sound::render_tone(t, looped);
    sound::render_tone(t, plain);
    EXPECT_NE(looped.left[100], 0.f);
    EXPECT_EQ(plain.left[100], 0.f);
}

TEST(SoundSynth, SilenceStaysSilentAndPeakIsHonoured) {
    sound::Canvas quiet(100);
    // Silence has a peak of 0, so no factor can bring it up to 0.8; the buffer must come out as
    // zeros and not as the result of a division by zero.
    auto silent = sound::to_buffer(quiet, 0.8);
    EXPECT_TRUE(std::all_of(silent.samples.begin(), silent.samples.end(),
                            [](std::int16_t s) { return s == 0; }));
    auto b = sound::render_effect({sound::Tone{}}, 0.5);
    int peak = 0;
    for (auto s : b.samples) peak = std::max(peak, std::abs(int(s)));
    // Half of full scale is 32767 * 0.5 = 16383.5, and the margin of 2 leaves room for rounding.
    EXPECT_NEAR(peak, 16384, 2);
}

// Compares with exactly zero on both channels, so even the faintest sample counts as sound.
bool silent(const sound::Canvas& c) {
    return std::all_of(c.left.begin(), c.left.end(), [](float v) { return v == 0.f; }) &&
           std::all_of(c.right.begin(), c.right.end(), [](float v) { return v == 0.f; });
}

TEST(SoundSynth, TinyStepTimeHoldsTheLastStep) {
    // Past the first control block every sample is beyond the first step, so the arpeggio plays
    // its last one: an octave up, twice the zero crossings of the plain tone.
    sound::Tone arpeggio;
    arpeggio.steps = {0, 12};
    // Time divided by this step length is enormous, about 1e298 after 0.01 s. Converting such a
    // double to an integer is undefined in C++, so the step index must be limited before it is
    // converted.
    arpeggio.step_time = 1e-300;
    arpeggio.length = 0.2;
    sound::Tone plain = arpeggio;
    plain.steps.clear();
    sound::Canvas a(8820), b(8820);
    sound::render_tone(arpeggio, a);
    sound::render_tone(plain, b);
    auto crossings = [](const sound::Canvas& c) {
        int n = 0;
        for (std::size_t i = 1; i < c.frames(); ++i) n += (c.left[i - 1] < 0) != (c.left[i] < 0);
        return n;
    };
    EXPECT_NEAR(crossings(a), 2 * crossings(b), 4);
    // Without this, two silent canvases would pass the comparison above with 0 crossings each.
    EXPECT_GT(crossings(b), 100);
}

TEST(SoundSynth, ToneOutsideTheLimitsAddsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each entry spoils one field of a default tone. NaN makes every ordered comparison false, so
    // a limit written as "refuse if above the maximum" would let it through; a check must accept
    // only what is in range. The NaN in steps comes second, so looking at the first step alone is
    // not enough.
    const std::vector<std::function<void(sound::Tone&)>> faults = {
        [&](sound::Tone& t) { t.length = nan; },     [&](sound::Tone& t) { t.length = 1e300; },
        [&](sound::Tone& t) { t.start = inf; },      [&](sound::Tone& t) { t.start = -1; },
        [&](sound::Tone& t) { t.release = 1e300; },  [&](sound::Tone& t) { t.freq = inf; },
        [&](sound::Tone& t) { t.freq = 0; },         [&](sound::Tone& t) { t.sweep = 1e9; },
        [&](sound::Tone& t) { t.steps = {0, nan}; }, [&](sound::Tone& t) { t.step_time = inf; },
        [&](sound::Tone& t) { t.volume = nan; },     [&](sound::Tone& t) { t.lowpass_end = inf; },
    };
    for (std::size_t i = 0; i < faults.size(); ++i) {
        sound::Tone t;
        faults[i](t);
        EXPECT_FALSE(sound::renderable(t)) << "fault " << i;
        sound::Canvas c(4410);
        sound::render_tone(t, c);
        EXPECT_TRUE(silent(c)) << "fault " << i;
        const auto effect = sound::render_effect({t}, 0.5);
        // A refused tone must not set the buffer's size either: a length of 1e300 seconds could
        // never be allocated. In stereo, 1000 samples are 500 frames, about 11 ms.
        EXPECT_LT(effect.samples.size(), 1000u) << "fault " << i;
    }
    // The default tone is accepted, so each refusal above comes from the one field that was
    // changed.
    EXPECT_TRUE(sound::renderable(sound::Tone{}));
}

TEST(SoundSequencer, TrackWithCountsPastItsLimitsRendersNothing) {
    sound::Line line;
    std::string error;
    ASSERT_TRUE(sound::parse_pattern("1 3 5", line.steps, error)) << error;
    // These counts are multiplied to get the track's length, so they must be checked first: a
    // billion bars of four beats is 4e9, past the largest 32-bit int, and a tempo near zero makes
    // the length in seconds enormous.
    const std::vector<std::function<void(sound::Track&)>> faults = {
        [](sound::Track& t) { t.tempo = 1e-300; },
        [](sound::Track& t) { t.tempo = std::numeric_limits<double>::quiet_NaN(); },
        [](sound::Track& t) { t.bars = 1'000'000'000; },
        [](sound::Track& t) { t.steps_per_beat = 0; },
        [](sound::Track& t) { t.beats_per_bar = -4; },
    };
    for (std::size_t i = 0; i < faults.size(); ++i) {
        sound::Track t;
        t.lines = {line};
        faults[i](t);
        EXPECT_TRUE(sound::render_track(t).samples.empty()) << "fault " << i;
    }
    // The same line in an ordinary track does render, so the empty results above are due to the
    // faults and not to the pattern.
    sound::Track fine;
    fine.lines = {line};
    fine.bars = 1;
    EXPECT_FALSE(sound::render_track(fine).samples.empty());
}

}  // namespace
