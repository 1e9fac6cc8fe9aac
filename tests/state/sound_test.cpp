// Music and sound effects: the switches, the remembered track, the restart rule of the click and
// the healing sound, and the rate gates held by the Resizer, on the headless runtime.
#include "state/sound.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/runtime_fixture.hpp"
#include "state/global.hpp"
#include "state/resizer.hpp"

using engine::SoundGroup;
using game::global;

namespace {

// Numbers apart from those of the effects, so that a log line such as "play 40" belongs to one
// sound only.
constexpr int kTrackA = 40, kTrackB = 41;

// Fixture with silent sounds and an empty audio log. Tests judge by the log, by which sounds are
// playing and by the remembered track in `_music`.
class GameSoundTest : public testing_support::RuntimeTest {
  protected:
    GameSoundTest() {
        // One second of silence is long enough for an effect to still sound a few frames later.
        engine::SoundBuffer second;
        // 44100 samples for each of two channels make the one second.
        second.samples.assign(44100 * 2, 0);
        for (int n : {1, 2, 3, 6, 15, 27, 54})
            rt().audio().add_sound(n, "fx" + std::to_string(n), SoundGroup::Effects, second);
        for (int n : {kTrackA, kTrackB})
            rt().audio().add_sound(n, "track" + std::to_string(n), SoundGroup::Music, second);
        // This room is made without a Resizer, so effects are not rate limited until a test
        // creates one.
        rt().start(add_room(0));
        global.musica = 1;
        global.FX = 1;
        // -1 stands for no remembered track.
        global._music = -1;
        // Last step of the set-up, so counts in the tests start from zero.
        rt().audio().clear_log();
    }
    ~GameSoundTest() override { global = saved_; }

    // Counts the log lines that begin with `line`. A short text matches more: "stop" counts the
    // stops of every sound, and "play 1" would also count "play 15".
    int count(const std::string& line) const {
        const auto& log = rt_->audio().log();
        return int(std::count_if(log.begin(), log.end(),
                                 [&](const std::string& l) { return l.rfind(line, 0) == 0; }));
    }
    bool playing(int n) const { return rt_->audio().is_playing(n); }

    // Initialised before the constructor's body runs, so it holds the globals as they were before
    // the body changes them.
    game::Global saved_ = global;
};

TEST_F(GameSoundTest, MusicLoopsAtPriorityZeroAndIsRemembered) {
    game::play_music(kTrackA);
    EXPECT_EQ(count("play 40 prio 0 loop 1"), 1);
    EXPECT_EQ(global._music, kTrackA);
}

TEST_F(GameSoundTest, PlayingTheCurrentTrackAgainDoesNotRestartIt) {
    game::play_music(kTrackA);
    frames(3);
    game::play_music(kTrackA);
    // One play and no stop: the second call left the loop running, where a restart would have
    // logged both.
    EXPECT_EQ(plays(kTrackA), 1);
    EXPECT_EQ(count("stop"), 0);
}

TEST_F(GameSoundTest, NewTrackReplacesTheCurrentOne) {
    game::play_music(kTrackA);
    game::play_music(kTrackB);
    EXPECT_FALSE(playing(kTrackA));
    EXPECT_TRUE(playing(kTrackB));
    EXPECT_EQ(count("play 41 prio 0 loop 1"), 1);
    EXPECT_EQ(global._music, kTrackB);
}

TEST_F(GameSoundTest, TrackAlreadySoundingIsNotRememberedAnew) {
    // Started past play_music, so `_music` knows nothing of track B and starting A does not stop
    // it. Asking for B then finds it sounding and returns before touching `_music`, which leaves
    // both tracks playing and A remembered.
    rt().audio().play(kTrackB, 0, true);  // started by someone else
    game::play_music(kTrackA);
    game::play_music(kTrackB);
    EXPECT_EQ(global._music, kTrackA);
    EXPECT_TRUE(playing(kTrackA));
}

TEST_F(GameSoundTest, MusicOffNeitherStartsNorStopsNorPauses) {
    game::play_music(kTrackA);
    // The switch is turned off while track A sounds. From here all three calls must return before
    // they reach the audio, so the log stays empty and the track plays on.
    global.musica = 0;
    rt().audio().clear_log();
    game::play_music(kTrackB);
    game::pause_music();
    game::resume_music();
    EXPECT_TRUE(rt().audio().log().empty());
    EXPECT_TRUE(playing(kTrackA));
    EXPECT_EQ(global._music, kTrackA);
}

TEST_F(GameSoundTest, PauseAndResumeActOnTheRememberedTrack) {
    game::pause_music();  // none remembered yet
    EXPECT_TRUE(rt().audio().log().empty());
    game::play_music(kTrackA);
    game::pause_music();
    game::resume_music();
    EXPECT_EQ(count("pause 40"), 1);
    EXPECT_EQ(count("resume 40"), 1);
}

TEST_F(GameSoundTest, StoppingKeepsTheTrackRemembered) {
    game::stop_music(kTrackA);  // not playing: nothing to do
    EXPECT_EQ(count("stop"), 0);
    game::play_music(kTrackA);
    game::stop_music_all();
    EXPECT_FALSE(playing(kTrackA));
    EXPECT_EQ(global._music, kTrackA);
    game::stop_music_all();  // already silent
    EXPECT_EQ(count("stop 40"), 1);
    // The memory still says track A, so this call would do nothing if it looked only at `_music`.
    // It is the sound being silent that lets it start again.
    game::play_music(kTrackA);  // comes back, since it no longer plays
    EXPECT_TRUE(playing(kTrackA));
}

TEST_F(GameSoundTest, MusicOnceDoesNotLoopAndStopsTheRememberedTrack) {
    game::play_music(kTrackA);
    // Unlike the looping call this logs loop 0, but it replaces the old track and is remembered in
    // the same way.
    game::play_music_once(kTrackB);
    EXPECT_EQ(count("play 41 prio 0 loop 0"), 1);
    EXPECT_FALSE(playing(kTrackA));
    EXPECT_EQ(global._music, kTrackB);
}

TEST_F(GameSoundTest, EffectPlaysOnceAtPriorityTwoUnlessEffectsAreOff) {
    game::play_FX(54);
    EXPECT_EQ(count("play 54 prio 2 loop 0"), 1);
    global.FX = 0;
    game::play_FX(54);
    game::play_FX(15);
    // Still the one play from before the switch went off.
    EXPECT_EQ(count("play"), 1);
}

TEST_F(GameSoundTest, ClickAndHealingRestartInsteadOfOverlapping) {
    for (int n : {game::S_Click, game::S_Cura}) {
        rt().audio().clear_log();
        game::play_FX(n);
        game::play_FX(n);
        const std::string s = std::to_string(n);
        // The whole log is compared, so the order counts: the stop has to come between the two
        // plays.
        EXPECT_EQ(rt().audio().log(),
                  (std::vector<std::string>{"play " + s + " prio 2 loop 0", "stop " + s,
                                            "play " + s + " prio 2 loop 0"}));
        // No frames pass, so the click is still sounding when the healing sound gets its turn.
        // That makes two voices in the second round, one for each sound.
        EXPECT_EQ(rt().audio().voices_in_use(), n == game::S_Click ? 1 : 2);
    }
}

TEST_F(GameSoundTest, OtherEffectsOverlap) {
    game::play_FX(54);
    game::play_FX(54);
    EXPECT_EQ(count("stop"), 0);
    EXPECT_EQ(rt().audio().voices_in_use(), 2);
}

TEST_F(GameSoundTest, WithoutResizerNothingIsRateLimited) {
    // The four effects that have a gate. The gates live in the Resizer, so without one each
    // request plays.
    for (int n : {1, 2, 3, 6}) {
        game::play_FX(n);
        game::play_FX(n);
        EXPECT_EQ(plays(n), 2) << "effect " << n;
    }
}

TEST_F(GameSoundTest, ResizerBelongsToOneRoomAndStartsWithItsGatesOpen) {
    auto& r = rt().create<game::Resizer>(0, 0);
    EXPECT_FALSE(r.persistent);
    // A gate is 1 when open and 0 when closed, so four open gates add up to 4.
    EXPECT_EQ(r.boom + r.bushes_fx + r.atks + r.dano_fx, 4);
}

// Asks for one effect from its step, as a burst of explosions would.
class T_FxRequester : public engine::Instance {
    ENGINE_KIND(T_FxRequester, engine::Instance)
  public:
    int effect = 1, per_frame = 1;
    bool asking = true;
    void on_step() override {
        for (int i = 0; asking && i < per_frame; ++i) game::play_FX(effect);
    }
};
ENGINE_REGISTER(T_FxRequester);

TEST_F(GameSoundTest, GatedEffectAskedThriceInAFramePlaysOnce) {
    rt().create<game::Resizer>(0, 0);
    auto& req = rt().create<T_FxRequester>(0, 0);
    req.per_frame = 3;
    // All three requests fall in one step. The first plays and closes the gate, and the other two
    // find it closed.
    frames(1);
    req.asking = false;
    EXPECT_EQ(plays(1), 1);
    // The window of effect 1 is five frames. Asked in frame 1, the gate is still closed after
    // frame 5 and opens in frame 6.
    frames(4);
    EXPECT_EQ(rt().find<game::Resizer>()->boom, 0);
    frames(1);
    EXPECT_EQ(rt().find<game::Resizer>()->boom, 1);
}

// An effect and the frames that must pass after its last request before it sounds again.
struct GateCase {
    int effect;
    int window;
};

class GateTest : public GameSoundTest, public ::testing::WithParamInterface<GateCase> {};

// Asked every frame: the first request sounds, the rest are silent; once the requests stop
// for a whole window, the next one sounds again; one a frame sooner would not.
TEST_P(GateTest, SteadyRequestsStaySilentUntilTheyPauseForTheWindow) {
    // With effect 1 and window 5, the last of the steady requests is in frame 10. The next, in
    // frame 14, is four frames later and stays silent, but starts the wait anew. The one in frame
    // 19 is five frames after that and plays, so the gate has to open before the step of that
    // frame.
    const auto [effect, window] = GetParam();
    rt().create<game::Resizer>(0, 0);
    auto& req = rt().create<T_FxRequester>(0, 0);
    req.effect = effect;
    frames(10);
    EXPECT_EQ(plays(effect), 1);

    req.asking = false;
    // Needs a window of at least 2. With exactly 2 no frame passes here and the early request
    // simply follows in the next frame.
    frames(window - 2);
    req.asking = true;
    frames(1);  // one frame short of the window: still silent, and the window starts again
    EXPECT_EQ(plays(effect), 1);

    req.asking = false;
    frames(window - 1);
    EXPECT_EQ(plays(effect), 1);
    req.asking = true;
    frames(1);  // a whole window after the last request
    EXPECT_EQ(plays(effect), 2);
}

INSTANTIATE_TEST_SUITE_P(FourNoisyEffects, GateTest,
                         ::testing::Values(GateCase{1, 5}, GateCase{3, 5}, GateCase{6, 2},
                                           GateCase{2, 3}));

TEST_F(GameSoundTest, EffectsOffLeaveTheGatesAlone) {
    auto& r = rt().create<game::Resizer>(0, 0);
    global.FX = 0;
    game::play_FX(1);
    // The switch is looked at before the gate. Otherwise a silent request would close it and
    // swallow the first sound after effects are turned back on. The alarm at -1 is not running.
    EXPECT_EQ(r.boom, 1);
    EXPECT_EQ(r.alarm[11], -1);
}

TEST_F(GameSoundTest, EachGatedEffectClosesOnlyItsOwnGate) {
    auto& r = rt().create<game::Resizer>(0, 0);
    game::play_FX(6);
    EXPECT_EQ(r.atks, 0);
    EXPECT_EQ(r.alarm[9], 2);
    // Only one of the four gates has closed, so the other three still add up to 3.
    EXPECT_EQ(r.boom + r.bushes_fx + r.dano_fx, 3);
    game::play_FX(2);
    // Each effect starts its own alarm with its own window: 3 frames here, and 2, 5 and 5 for
    // effects 6, 1 and 3. Sharing an alarm would let one effect hold another's gate closed.
    EXPECT_EQ(r.alarm[8], 3);
    game::play_FX(1);
    EXPECT_EQ(r.alarm[11], 5);
    game::play_FX(3);
    EXPECT_EQ(r.alarm[10], 5);
}

}  // namespace
