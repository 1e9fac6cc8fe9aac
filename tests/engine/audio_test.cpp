// The audio layer's bookkeeping, checked on the headless kind: voices and priority stealing,
// frame-counted lengths, pause and resume, group fades, the command log, and lazy sounds
// rendered ahead on background threads.
#include "engine/audio/audio.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/audio/wav.hpp"

namespace {

using engine::Audio;
using engine::SoundBuffer;
using engine::SoundGroup;

// A silent buffer of the given length in game frames (44100 / 60 = 735 samples a frame).
SoundBuffer frames_long(int frames) {
    // Each game frame takes 735 samples per channel and the factor 2 covers both channels, so 10
    // frames make 14700 values. The cast comes first so that the whole product is worked out in
    // `size_t`.
    SoundBuffer b;
    b.samples.assign(std::size_t(frames) * 735 * 2, 0);
    return b;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own `Audio` and no
// voices in use. Sounds 1 and 2 are effects of 10 frames and sound 5 is music of 100; the frame
// counts in the tests rest on these lengths.
struct AudioTest : ::testing::Test {
    std::unique_ptr<Audio> audio = Audio::make_headless();
    void SetUp() override {
        audio->add_sound(1, "S_Short", SoundGroup::Effects, frames_long(10));
        audio->add_sound(2, "S_Other", SoundGroup::Effects, frames_long(10));
        audio->add_sound(5, "M_Track", SoundGroup::Music, frames_long(100));
    }
    // Headless time moves only through `advance_frame`, so lengths and fades can be checked to the
    // exact frame without waiting on a real clock.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) audio->advance_frame();
    }
};

// The value -1 serves both as the handle of a play that failed and as the number of a name nobody
// registered. A failed play must not hold a voice either.
TEST_F(AudioTest, UnknownSoundGivesMinusOneAndPlaysNothing) {
    EXPECT_EQ(audio->play(99, 2, false), -1);
    EXPECT_FALSE(audio->is_playing(99));
    EXPECT_EQ(audio->voices_in_use(), 0);
    EXPECT_EQ(audio->number_of("S_Nothing"), -1);
    EXPECT_EQ(audio->buffer(99), nullptr);
}

TEST_F(AudioTest, NamesResolveToNumbers) {
    EXPECT_EQ(audio->number_of("M_Track"), 5);
    EXPECT_TRUE(audio->has_sound(1));
    EXPECT_EQ(audio->group_of(5), SoundGroup::Music);
}

// The sound lasts 10 frames: it still plays after the ninth and is gone after the tenth. That same
// advance also gives its voice back.
TEST_F(AudioTest, NonLoopingSoundEndsAfterItsLengthInFrames) {
    ASSERT_GE(audio->play(1, 2, false), 0);
    run(9);
    EXPECT_TRUE(audio->is_playing(1));
    run(1);
    EXPECT_FALSE(audio->is_playing(1));
    EXPECT_EQ(audio->voices_in_use(), 0);
}

// 500 frames is fifty times the sound's length, so only the loop flag can have kept it going until
// `stop`.
TEST_F(AudioTest, LoopingSoundPlaysUntilStopped) {
    audio->play(1, 0, true);
    run(500);
    EXPECT_TRUE(audio->is_playing(1));
    audio->stop(1);
    EXPECT_FALSE(audio->is_playing(1));
}

// Five frames pass before the pause and 4 + 1 after it, which makes up the length of 10. Had the
// 50 paused frames counted, the sound would have ended at the first check.
TEST_F(AudioTest, PausedSoundKeepsPlayingStatusAndDoesNotAge) {
    audio->play(1, 2, false);
    run(5);
    audio->pause(1);
    run(50);
    EXPECT_TRUE(audio->is_playing(1)) << "a paused sound still counts as playing";
    audio->resume(1);
    run(4);
    EXPECT_TRUE(audio->is_playing(1));
    run(1);
    EXPECT_FALSE(audio->is_playing(1));
}

// The pause comes before any frame has passed, so the effect still has all its 10 frames left
// after `resume_all`. The music loops and therefore outlasts them.
TEST_F(AudioTest, PauseAllAndResumeAllCoverEveryVoice) {
    audio->play(1, 2, false);
    audio->play(5, 0, true);
    audio->pause_all();
    run(30);
    EXPECT_TRUE(audio->is_playing(1));
    audio->resume_all();
    run(10);
    EXPECT_FALSE(audio->is_playing(1));
    EXPECT_TRUE(audio->is_playing(5));
}

// Sound 1 holds two voices here, and one `stop` has to end both while sound 2 plays on.
TEST_F(AudioTest, StopEndsEveryVoiceOfThatSoundOnly) {
    audio->play(1, 2, false);
    audio->play(1, 2, false);
    audio->play(2, 2, false);
    audio->stop(1);
    EXPECT_FALSE(audio->is_playing(1));
    EXPECT_TRUE(audio->is_playing(2));
    audio->stop_all();
    EXPECT_EQ(audio->voices_in_use(), 0);
}

TEST_F(AudioTest, HandlesAreDistinct) {
    int a = audio->play(1, 2, false);
    int b = audio->play(1, 2, false);
    EXPECT_GE(a, 0);
    EXPECT_NE(a, b);
}

// Fill every voice: the music at priority 0, the rest effects at priority 2.
struct FullVoices : AudioTest {
    // The base set-up must run first because it registers the sounds. The music takes one voice,
    // hence the loop from 1, and it is both the oldest voice and the only one at priority 0.
    // Everything loops so that no voice comes free by itself.
    void SetUp() override {
        AudioTest::SetUp();
        audio->play(5, 0, true);
        for (int i = 1; i < Audio::kVoiceCount; ++i) audio->play(1, 2, true);
        ASSERT_EQ(audio->voices_in_use(), Audio::kVoiceCount);
    }
};

// Priority 1 lies between the music's 0 and the effects' 2, so the music is the one voice that may
// be taken.
TEST_F(FullVoices, NewSoundTakesTheVoiceOfTheLowestPriority) {
    EXPECT_GE(audio->play(2, 1, false), 0);
    EXPECT_TRUE(audio->is_playing(2));
    EXPECT_FALSE(audio->is_playing(5)) << "the priority-0 music lost its voice";
}

// The lowest priority held is 0. A play at -1 is below it and gets -1 back with nothing disturbed,
// while a play at 0 equals it and takes the music's voice.
TEST_F(FullVoices, EqualPriorityMayStealButLowerMayNot) {
    EXPECT_EQ(audio->play(2, -1, false), -1);
    EXPECT_TRUE(audio->is_playing(5));
    EXPECT_GE(audio->play(2, 0, false), 0);
    EXPECT_FALSE(audio->is_playing(5));
    // Now every voice holds priority 2 or the new priority-0 sound: a second 0 steals that one.
    EXPECT_GE(audio->play(5, 0, true), 0);
    EXPECT_FALSE(audio->is_playing(2));
}

// Stopping the music frees one voice, which sound 2 fills without stealing. All voices are then at
// priority 2, so only age can decide, and the next play must take one of sound 1's older voices.
TEST_F(FullVoices, StealingAmongEqualsTakesTheOldest) {
    audio->stop(5);
    audio->play(2, 2, true);  // the newest priority-2 voice
    EXPECT_GE(audio->play(5, 2, true), 0);
    EXPECT_TRUE(audio->is_playing(2)) << "the oldest voice, not the newest, should be taken";
    EXPECT_EQ(audio->voices_in_use(), Audio::kVoiceCount);
}

TEST_F(AudioTest, GroupFadeIsLinearOverGameFrames) {
    audio->set_group_gain(SoundGroup::Music, 0.0, 500);  // 500 ms = 30 frames
    EXPECT_DOUBLE_EQ(audio->group_gain(SoundGroup::Music), 1.0);
    run(15);
    EXPECT_NEAR(audio->group_gain(SoundGroup::Music), 0.5, 1e-9);
    run(14);
    EXPECT_GT(audio->group_gain(SoundGroup::Music), 0.0);
    run(1);
    EXPECT_DOUBLE_EQ(audio->group_gain(SoundGroup::Music), 0.0);
    run(10);
    EXPECT_DOUBLE_EQ(audio->group_gain(SoundGroup::Music), 0.0);
    EXPECT_DOUBLE_EQ(audio->group_gain(SoundGroup::Effects), 1.0) << "groups fade apart";
}

// From 0.3 to 0.9 in 6 frames is 0.1 a frame, so 3 frames give 0.6; a fade begun from full gain
// would give 0.95. The immediate 0.0 then arrives with 3 frames of the fade left, which must not
// lift the gain again.
TEST_F(AudioTest, FadeStartsFromTheCurrentGainAndZeroMillisecondsIsImmediate) {
    audio->set_group_gain(SoundGroup::Effects, 0.3, 0);
    EXPECT_DOUBLE_EQ(audio->group_gain(SoundGroup::Effects), 0.3);
    audio->set_group_gain(SoundGroup::Effects, 0.9, 100);  // 6 frames
    run(3);
    EXPECT_NEAR(audio->group_gain(SoundGroup::Effects), 0.6, 1e-9);
    audio->set_group_gain(SoundGroup::Effects, 0.0, 0);
    run(3);
    EXPECT_DOUBLE_EQ(audio->group_gain(SoundGroup::Effects), 0.0) << "a new gain cancels the fade";
}

TEST_F(AudioTest, GainsAreClampedToUnitRange) {
    audio->set_master_gain(3.0);
    EXPECT_DOUBLE_EQ(audio->master_gain(), 1.0);
    audio->set_master_gain(-1.0);
    EXPECT_DOUBLE_EQ(audio->master_gain(), 0.0);
    audio->set_group_gain(SoundGroup::Music, 7.0, 0);
    EXPECT_DOUBLE_EQ(audio->group_gain(SoundGroup::Music), 1.0);
}

// Clearing first keeps anything logged during set-up out of the comparison. A play that fails is
// logged too, with its reason, and a fade is written in the milliseconds it was given, not in
// frames.
TEST_F(AudioTest, LogRecordsCommandsOneLineEach) {
    audio->clear_log();
    audio->play(1, 2, false);
    audio->play(5, 0, true);
    audio->play(42, 2, false);
    audio->stop(1);
    audio->pause_all();
    audio->set_group_gain(SoundGroup::Music, 0.3, 500);
    std::vector<std::string> expected = {"play 1 prio 2 loop 0",
                                         "play 5 prio 0 loop 1",
                                         "play 42 prio 2 loop 0 (unknown sound)",
                                         "stop 1",
                                         "pause_all",
                                         "group_gain music 0.3 500ms"};
    EXPECT_EQ(audio->log(), expected);
}

// Registering the sound must not call the function, and two plays and a buffer lookup must share
// one render. The length of 20 frames is known only from the rendered buffer.
TEST_F(AudioTest, LazySoundRendersOnceOnFirstUse) {
    int renders = 0;
    audio->add_sound(7, "M_Lazy", SoundGroup::Music, [&] {
        ++renders;
        return frames_long(20);
    });
    EXPECT_EQ(renders, 0);
    audio->play(7, 0, false);
    audio->play(7, 0, false);
    ASSERT_NE(audio->buffer(7), nullptr);
    EXPECT_EQ(renders, 1);
    run(20);
    EXPECT_FALSE(audio->is_playing(7)) << "the rendered length counts";
}

// The old voice loops, so it would still be playing had the replacement not stopped it. The old
// name must stop resolving, or it would lead to the new sound.
TEST_F(AudioTest, ReplacingASoundStopsItsVoicesAndFreesTheOldName) {
    audio->play(1, 2, true);
    audio->add_sound(1, "S_New", SoundGroup::Effects, frames_long(3));
    EXPECT_FALSE(audio->is_playing(1));
    EXPECT_EQ(audio->number_of("S_Short"), -1);
    EXPECT_EQ(audio->number_of("S_New"), 1);
}

// An empty buffer is no failure: the play gets a handle and a voice, and the voice ends as soon as
// time moves.
TEST_F(AudioTest, EmptyBufferEndsOnTheNextFrame) {
    audio->add_sound(3, "S_Empty", SoundGroup::Effects, SoundBuffer{});
    ASSERT_GE(audio->play(3, 2, false), 0);
    run(1);
    EXPECT_FALSE(audio->is_playing(3));
}

// --- rendering ahead -------------------------------------------------------------------------

void wait_rendered(const Audio& audio, const std::vector<int>& numbers) {
    // One deadline covers all the numbers together. When it passes, the function returns without
    // failing anything, so it is the caller's own checks that show a render is missing.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int n : numbers)
        while (!audio.rendered(n) && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Music of a given length whose samples say which sound it is, counting its renders.
struct Tracks {
    // Renders can run on several threads and also on the thread that calls `play`, so `order` and
    // `renders` are written under this lock.
    std::mutex mutex;
    std::vector<int> order;
    std::map<int, int> renders;
    // The returned function keeps `this`, so a `Tracks` must outlive the `Audio` it is added to;
    // the tests declare it first for that reason. The lock is dropped before the buffer is built,
    // so renders can overlap.
    std::function<SoundBuffer()> track(int number, int frames) {
        return [this, number, frames] {
            {
                std::lock_guard lock(mutex);
                order.push_back(number);
                ++renders[number];
            }
            SoundBuffer b = frames_long(frames);
            b.samples.front() = std::int16_t(number);
            return b;
        };
    }
    // The lengths are 15, 16, 17 and 18 frames, all different, so tracks swapped by mistake would
    // also end at the wrong time.
    void add(Audio& audio) {
        for (int n : {10, 11, 12, 13})
            audio.add_sound(n, "M_" + std::to_string(n), SoundGroup::Music, track(n, 5 + n));
    }
};

// The same plays, frames and stops with and without the threads: the same log, buffers and ends.
TEST(AudioRenderAhead, PlaysTheSameAsRenderingOnFirstUse) {
    // A play starts every 7 frames, at 0, 7, 14, 21, 28 and 35, for tracks 10, 11, 12, 13, 10 and
    // 11. The last two replay a track already rendered. `ends` notes who is playing after each
    // frame, and joining it to the log lets one comparison cover commands and timing.
    auto run = [](int threads, Tracks& tracks) {
        auto audio = Audio::make_headless();
        audio->set_render_threads(threads);
        tracks.add(*audio);
        audio->render_ahead({12});
        std::vector<std::string> ends;
        for (int f = 0; f < 40; ++f) {
            if (f % 7 == 0) audio->play(10 + f / 7 % 4, 0, false);
            audio->advance_frame();
            for (int n : {10, 11, 12, 13})
                if (audio->is_playing(n))
                    ends.push_back(std::to_string(f) + ":" + std::to_string(n));
        }
        for (int n : {10, 11, 12, 13}) EXPECT_EQ(audio->buffer(n)->samples.front(), n);
        auto log = audio->log();
        log.insert(log.end(), ends.begin(), ends.end());
        return log;
    };
    Tracks lazy, ahead;
    EXPECT_EQ(run(0, lazy), run(2, ahead));
    // A play may come while a thread is rendering the same track, or before one has begun it.
    // Either way the track is rendered once.
    for (int n : {10, 11, 12, 13}) {
        EXPECT_EQ(lazy.renders[n], 1) << n;
        EXPECT_EQ(ahead.renders[n], 1) << n;
    }
}

// A single thread makes the order certain. The listed 13 and 11 come first, then 10 and 12; 99
// names no sound and is passed over, and 14 came with its buffer and has nothing to render.
TEST(AudioRenderAhead, RendersTheFirstNumbersFirstThenTheRestInOrder) {
    Tracks tracks;
    auto audio = Audio::make_headless();
    audio->set_render_threads(1);
    tracks.add(*audio);
    audio->add_sound(14, "S_Given", SoundGroup::Effects, frames_long(2));
    audio->render_ahead({13, 11, 99});
    wait_rendered(*audio, {10, 11, 12, 13});
    EXPECT_EQ(tracks.order, (std::vector<int>{13, 11, 10, 12}));
}

TEST(AudioRenderAhead, NoThreadsRendersNothingAhead) {
    Tracks tracks;
    auto audio = Audio::make_headless();
    EXPECT_EQ(audio->render_threads(), 0);
    tracks.add(*audio);
    audio->render_ahead({10});
    // The pause gives a render thread, if there were one, time to leave its mark in `order`.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(tracks.order.empty());
    EXPECT_FALSE(audio->rendered(10));
}

// A track still being rendered on a thread holds up only its own play: another one not begun is
// rendered by the caller at once, and the slow one plays as soon as its render ends.
TEST(AudioRenderAhead, PlayWaitsOnlyForTheTrackItStarts) {
    // `begun` tells the test that the thread is inside the slow render, and `release` lets that
    // render finish. The wait inside it is limited to 20 seconds: if playing the quick track
    // wrongly waited for the slow one, the test would fail on the check that follows instead of
    // hanging.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> begun;
    auto audio = Audio::make_headless();
    audio->set_render_threads(1);
    audio->add_sound(1, "M_Slow", SoundGroup::Music, [&] {
        begun.set_value();
        released.wait_for(std::chrono::seconds(20));
        return frames_long(30);
    });
    audio->add_sound(2, "M_Quick", SoundGroup::Music, [] { return frames_long(3); });
    audio->render_ahead({1});
    // Without this wait the slow render might not have started yet, and the quick play would prove
    // nothing about running beside it.
    begun.get_future().wait();
    EXPECT_GE(audio->play(2, 0, false), 0);
    EXPECT_FALSE(audio->rendered(1)) << "the quick track waited for the slow one";
    // The release has to come from another thread because this one is blocked inside `play(1)`.
    // The delay makes it likely that the play is already waiting by then.
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        release.set_value();
    });
    EXPECT_GE(audio->play(1, 0, false), 0);
    later.join();
    ASSERT_TRUE(audio->rendered(1));
    // `frames()` counts sample frames, not game frames: 30 × 735 = 22050.
    EXPECT_EQ(audio->buffer(1)->frames(), 30u * 735);
}

TEST(AudioRenderAhead, AFailedRenderFailsThePlayThatNeedsIt) {
    auto audio = Audio::make_headless();
    audio->set_render_threads(1);
    // The return type is spelled out because the body only throws; it would otherwise be deduced
    // as `void`. The exception may arise on the render thread, yet it has to reach the caller of
    // `play`.
    audio->add_sound(1, "M_Broken", SoundGroup::Music,
                     []() -> SoundBuffer { throw std::runtime_error("no memory"); });
    audio->render_ahead({});
    wait_rendered(*audio, {1});
    EXPECT_THROW(audio->play(1, 0, true), std::runtime_error);
}

TEST(AudioSdl, OpensOnTheDummyDriverOrFallsBackAndStillKeepsTheBooks) {
    auto audio = Audio::make_sdl();
    ASSERT_NE(audio, nullptr);
    SoundBuffer b;
    b.sample_rate = 22050;  // not the device rate: converted on first play
    b.channels = 1;
    // 22050 / 6 = 3675 mono samples last a sixth of a second, which is 10 game frames. The length
    // must come out the same although the buffer's rate and channels differ from the device's.
    b.samples.assign(22050 / 6, 1000);
    audio->add_sound(1, "S_Beep", SoundGroup::Effects, b);
    EXPECT_GE(audio->play(1, 2, false), 0);
    audio->set_group_gain(SoundGroup::Effects, 0.5, 100);
    for (int i = 0; i < 10; ++i) audio->advance_frame();
    EXPECT_FALSE(audio->is_playing(1));
    audio->play(1, 2, true);
    audio->pause(1);
    audio->resume(1);
    audio->stop_all();
}

// Doubling the rate puts an output frame at every half input step from 0 to 3, which makes 7.
// Samples 2 and 3 are the left and right of the second frame, and sample 12 is the left of the
// last.
TEST(AudioConvert, ResamplesAndSpreadsMonoToStereo) {
    SoundBuffer mono{22050, 1, {0, 1000, 2000, 3000}};
    SoundBuffer out = engine::convert(mono, 44100, 2);
    ASSERT_EQ(out.channels, 2);
    ASSERT_EQ(out.frames(), 7u);
    EXPECT_EQ(out.samples[2], 500);  // halfway between the first two input samples
    EXPECT_EQ(out.samples[3], 500);
    EXPECT_EQ(out.samples[12], 3000);
}

// Each case spoils one value only: the input rate, the input channels, then the output channels.
TEST(AudioConvert, MalformedBufferConvertsToEmpty) {
    EXPECT_TRUE(engine::convert(SoundBuffer{0, 2, {1, 2}}, 44100, 2).samples.empty());
    EXPECT_TRUE(engine::convert(SoundBuffer{44100, 0, {1, 2}}, 44100, 2).samples.empty());
    EXPECT_TRUE(engine::convert(SoundBuffer{44100, 2, {1, 2}}, 44100, -1).samples.empty());
}

// The values include both ends of the 16-bit range and small negatives, so a lost sign or swapped
// bytes would show.
TEST(AudioWav, EncodedWavReadsBackTheSameSamples) {
    SoundBuffer b{44100, 2, {0, -1, 32767, -32768, 12345, -54}};
    auto back = engine::decode_wav(engine::encode_wav(b));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->sample_rate, 44100);
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->samples, b.samples);
}

// The cases are no bytes at all, a bare tag, 44 bytes of noise as long as a plain WAV header, and
// a real file cut 3 bytes short, whose declared size runs past its end.
TEST(AudioWav, GarbageIsRefusedNotCrashedOn) {
    std::vector<std::vector<std::uint8_t>> cases = {
        {}, {'R', 'I', 'F', 'F'}, std::vector<std::uint8_t>(44, 0xff)};
    auto truncated = engine::encode_wav(SoundBuffer{44100, 2, {1, 2, 3, 4}});
    truncated.resize(truncated.size() - 3);
    cases.push_back(truncated);
    for (const auto& bytes : cases) EXPECT_FALSE(engine::decode_wav(bytes).has_value());
}

}  // namespace
