// The audio layer's bookkeeping, checked on the headless kind: voices and priority stealing,
// frame-counted lengths, pause and resume, group fades, and the command log.
#include "engine/audio/audio.hpp"

#include <gtest/gtest.h>

#include "engine/audio/wav.hpp"

namespace {

using engine::Audio;
using engine::SoundBuffer;
using engine::SoundGroup;

// A silent buffer of the given length in game frames (44100 / 60 = 735 samples a frame).
SoundBuffer frames_long(int frames) {
    SoundBuffer b;
    b.samples.assign(std::size_t(frames) * 735 * 2, 0);
    return b;
}

struct AudioTest : ::testing::Test {
    std::unique_ptr<Audio> audio = Audio::make_headless();
    void SetUp() override {
        audio->add_sound(1, "S_Short", SoundGroup::Effects, frames_long(10));
        audio->add_sound(2, "S_Other", SoundGroup::Effects, frames_long(10));
        audio->add_sound(5, "M_Track", SoundGroup::Music, frames_long(100));
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) audio->advance_frame();
    }
};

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

TEST_F(AudioTest, NonLoopingSoundEndsAfterItsLengthInFrames) {
    ASSERT_GE(audio->play(1, 2, false), 0);
    run(9);
    EXPECT_TRUE(audio->is_playing(1));
    run(1);
    EXPECT_FALSE(audio->is_playing(1));
    EXPECT_EQ(audio->voices_in_use(), 0);
}

TEST_F(AudioTest, LoopingSoundPlaysUntilStopped) {
    audio->play(1, 0, true);
    run(500);
    EXPECT_TRUE(audio->is_playing(1));
    audio->stop(1);
    EXPECT_FALSE(audio->is_playing(1));
}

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
    void SetUp() override {
        AudioTest::SetUp();
        audio->play(5, 0, true);
        for (int i = 1; i < Audio::kVoiceCount; ++i) audio->play(1, 2, true);
        ASSERT_EQ(audio->voices_in_use(), Audio::kVoiceCount);
    }
};

TEST_F(FullVoices, NewSoundTakesTheVoiceOfTheLowestPriority) {
    EXPECT_GE(audio->play(2, 1, false), 0);
    EXPECT_TRUE(audio->is_playing(2));
    EXPECT_FALSE(audio->is_playing(5)) << "the priority-0 music lost its voice";
}

TEST_F(FullVoices, EqualPriorityMayStealButLowerMayNot) {
    EXPECT_EQ(audio->play(2, -1, false), -1);
    EXPECT_TRUE(audio->is_playing(5));
    EXPECT_GE(audio->play(2, 0, false), 0);
    EXPECT_FALSE(audio->is_playing(5));
    // Now every voice holds priority 2 or the new priority-0 sound: a second 0 steals that one.
    EXPECT_GE(audio->play(5, 0, true), 0);
    EXPECT_FALSE(audio->is_playing(2));
}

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

TEST_F(AudioTest, ReplacingASoundStopsItsVoicesAndFreesTheOldName) {
    audio->play(1, 2, true);
    audio->add_sound(1, "S_New", SoundGroup::Effects, frames_long(3));
    EXPECT_FALSE(audio->is_playing(1));
    EXPECT_EQ(audio->number_of("S_Short"), -1);
    EXPECT_EQ(audio->number_of("S_New"), 1);
}

TEST_F(AudioTest, EmptyBufferEndsOnTheNextFrame) {
    audio->add_sound(3, "S_Empty", SoundGroup::Effects, SoundBuffer{});
    ASSERT_GE(audio->play(3, 2, false), 0);
    run(1);
    EXPECT_FALSE(audio->is_playing(3));
}

TEST(AudioSdl, OpensOnTheDummyDriverOrFallsBackAndStillKeepsTheBooks) {
    auto audio = Audio::make_sdl();
    ASSERT_NE(audio, nullptr);
    SoundBuffer b;
    b.sample_rate = 22050;  // not the device rate: converted on first play
    b.channels = 1;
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

TEST(AudioConvert, ResamplesAndSpreadsMonoToStereo) {
    SoundBuffer mono{22050, 1, {0, 1000, 2000, 3000}};
    SoundBuffer out = engine::convert(mono, 44100, 2);
    ASSERT_EQ(out.channels, 2);
    ASSERT_EQ(out.frames(), 7u);
    EXPECT_EQ(out.samples[2], 500);  // halfway between the first two input samples
    EXPECT_EQ(out.samples[3], 500);
    EXPECT_EQ(out.samples[12], 3000);
}

TEST(AudioConvert, MalformedBufferConvertsToEmpty) {
    EXPECT_TRUE(engine::convert(SoundBuffer{0, 2, {1, 2}}, 44100, 2).samples.empty());
    EXPECT_TRUE(engine::convert(SoundBuffer{44100, 0, {1, 2}}, 44100, 2).samples.empty());
    EXPECT_TRUE(engine::convert(SoundBuffer{44100, 2, {1, 2}}, 44100, -1).samples.empty());
}

TEST(AudioWav, EncodedWavReadsBackTheSameSamples) {
    SoundBuffer b{44100, 2, {0, -1, 32767, -32768, 12345, -54}};
    auto back = engine::decode_wav(engine::encode_wav(b));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->sample_rate, 44100);
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->samples, b.samples);
}

TEST(AudioWav, GarbageIsRefusedNotCrashedOn) {
    std::vector<std::vector<std::uint8_t>> cases = {
        {}, {'R', 'I', 'F', 'F'}, std::vector<std::uint8_t>(44, 0xff)};
    auto truncated = engine::encode_wav(SoundBuffer{44100, 2, {1, 2, 3, 4}});
    truncated.resize(truncated.size() - 3);
    cases.push_back(truncated);
    for (const auto& bytes : cases) EXPECT_FALSE(engine::decode_wav(bytes).has_value());
}

}  // namespace
