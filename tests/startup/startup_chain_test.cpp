// The start-up chain driven frame by frame on the headless runtime: INIC's hand-on, the maker's
// logo's timeline, the loader, the title, the game logo and the glory question.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/audio/sound_buffer.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/files.hpp"
#include "engine/data/sha1.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "engine/runtime_fixture.hpp"
#include "frame/elegir.hpp"
#include "menus/menu_inicial.hpp"
#include "rooms/room_catalogue.hpp"
#include "startup/startup.hpp"
#include "state/global.hpp"
#include "state/settings.hpp"
#include "state/state_fixture.hpp"
#include "state/system.hpp"

namespace {

using game::global;

class StartupChain : public testing_support::RuntimeTest {
  protected:
    StartupChain() {
        game::install_rooms(rt());
        testing_support::use_game_names(rt());
    }
    ~StartupChain() override { game::stop_pretending_system(); }

    int room(const char* name) { return rt().room_number(name); }
    // Frames run until the game stands in the room; -1 when it is not there within `limit`.
    int frames_until(const char* name, int limit = 2000) {
        for (int n = 0; n < limit; ++n) {
            if (rt().room() == room(name)) return n;
            rt().frame();
        }
        return rt().room() == room(name) ? limit : -1;
    }
    void press(int key) {
        rt().input().key_down(key);
        rt().frame();
        rt().input().key_up(key);
        rt().frame();
    }
    engine::Pixel corner() const { return rt_->screen().at(2, 2); }
    // Starts at the loader, so the glory marker is read as at a real start.
    void start_at_loader_then_play() {
        if (rt().room() < 0) {
            rt().start(room("RLOAD"));
        } else {
            rt().goto_room(room("RLOAD"));
            rt().frame();
        }
        ASSERT_EQ(frames_until("Portada"), 1);
        // The title takes keys once it has faded in, and fades out before the load screen.
        auto* title = rt().find<game::Menu_inicial>();
        ASSERT_NE(title, nullptr);
        for (int n = 0; n < 200 && title->ok != 1; ++n) rt().frame();
        press(engine::key::z);
        ASSERT_GE(frames_until("RMenuCarga", 60), 0) << "play does not reach the load screen";
        // The load screen comes in; Z on its first slot, which is empty, starts a new game.
        frames(29);
        press(engine::key::z);
        ASSERT_GE(frames_until("RLogoFin", 60), 0) << "the load screen starts no new game";
    }
};

TEST_F(StartupChain, InicHandsOnToTheMakersLogoAfterThirtyFrames) {
    rt().start(room("RINIT"));
    frames(game::INIC::kHandOnFrames - 1);
    EXPECT_EQ(rt().room(), room("RINIT"));
    frames(1);
    EXPECT_EQ(rt().room(), room("RPelorix"));
}

TEST_F(StartupChain, InicLeavesTheFoldersAndTheStartUpGlobals) {
    rt().start(room("RINIT"));
    for (const char* dir : {"saved/slot1", "saved/slot2", "saved/slot3", "config", "gamepad",
                            "tarnosys", "Screenshots"})
        EXPECT_TRUE(rt().files().dir_exists(dir)) << dir;
    EXPECT_EQ(global.keyjoy.at("jk_pausa"), 10);
    EXPECT_DOUBLE_EQ(rt().audio().master_gain(), 0.8);
    EXPECT_FALSE(rt().canvas().smoothing());
    EXPECT_EQ(global.st_lang, global.st_lang_x.at(std::size_t(global.lang)));
}

// Pipes in place of every save-area file the start reads, and a temporary file a killed write
// left: the start reads none of them, sweeps the temporary, and hands on at its usual frame.
TEST_F(StartupChain, InicHandsOnWithPipesInPlaceOfItsFiles) {
    auto& files = rt().files();
    for (const char* dir : {"config", "gamepad"}) ASSERT_TRUE(files.make_dir(dir));
    for (const std::string& rel :
         {std::string("config/config"), std::string("config/fs"), std::string("gamepad/map0"),
          std::string("gamepad/map1"), std::string("jk_map0"), engine::sha1_hex("ajuVEK")})
        ASSERT_EQ(::mkfifo((files.root() / rel).c_str(), 0644), 0) << rel;
    ASSERT_TRUE(files.write_file("config/.~tmp-config-1-0", "half"));
    testing::internal::CaptureStderr();
    rt().start(room("RINIT"));
    frames(game::INIC::kHandOnFrames);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(rt().room(), room("RPelorix"));
    EXPECT_EQ(global.keyjoy.at("jk_pausa"), 10);
    EXPECT_EQ(global.bgvolume, 0.85);
    EXPECT_FALSE(files.exists("config/.~tmp-config-1-0"));
    EXPECT_EQ(files.list("config"), (std::vector<std::string>{"config", "fs"}));
}

TEST_F(StartupChain, GloryMarkerThatIsAFolderIsSaidAndUnlocksNothing) {
    ASSERT_TRUE(rt().files().make_dir("tarnosys/mpd"));
    global.enablepain = 1;
    testing::internal::CaptureStderr();
    rt().start(room("RLOAD"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(global.enablepain, 0);
    EXPECT_NE(log.find("tarnosys/mpd is a folder"), std::string::npos) << log;
}

// The saved volumes are the sound groups' gains from the first room on, not only after a pause.
TEST_F(StartupChain, InicGivesTheSoundGroupsTheSavedVolumes) {
    ASSERT_TRUE(rt().files().make_dir("config"));
    global.bgvolume = 0.4;
    global.fxvolume = 0.6;
    ASSERT_TRUE(game::guardar_ajustes());
    global.bgvolume = global.fxvolume = 1;
    rt().start(room("RINIT"));
    EXPECT_DOUBLE_EQ(global.bgvolume, 0.4);
    EXPECT_DOUBLE_EQ(rt().audio().group_gain(engine::SoundGroup::Music), 0.4);
    EXPECT_DOUBLE_EQ(rt().audio().group_gain(engine::SoundGroup::Effects), 0.6);
}

// The maker's logo, frame by frame from its room's first frame: the cover (a) and the timer
// level (image_alpha).
TEST_F(StartupChain, MakersLogoFollowsItsTimeline) {
    rt().start(room("RPelorix"));
    auto* p = rt().find<game::PELOR>();
    ASSERT_NE(p, nullptr);
    // The 960-wide room centred in the view the display gives (854 wide on a 16:9 display).
    EXPECT_EQ(rt().view().width, 854);
    EXPECT_DOUBLE_EQ(rt().view().x, 53);
    const struct {
        int frame;
        double cover, level;
    } timeline[] = {{59, 1, 0},    {60, 0.9, 0}, {64, 0.5, 0},   {69, 0, 0},  {70, 0, 0.1},
                    {79, 0, 1},    {198, 0, 1},  {199, 0, 0.95}, {218, 0, 0}, {219, 0.05, 0},
                    {228, 0.5, 0}, {238, 1, 0},  {297, 1, 0}};
    int done = 0;
    for (const auto& t : timeline) {
        frames(t.frame - done);
        done = t.frame;
        EXPECT_NEAR(p->a, t.cover, 1e-9) << "frame " << t.frame;
        EXPECT_NEAR(p->image_alpha, t.level, 1e-9) << "frame " << t.frame;
        EXPECT_EQ(rt().room(), room("RPelorix"));
    }
    frames(1);  // 298: the dark tail is over
    EXPECT_EQ(rt().room(), room("RLOAD"));
}

TEST_F(StartupChain, MakersLogoCoverIsDarkGreyAtItsAlpha) {
    rt().start(room("RPelorix"));
    frames(30);
    EXPECT_EQ(corner(), engine::rgba(32, 32, 32));  // full cover
    frames(34);
    EXPECT_EQ(corner(), engine::rgba(16, 16, 16));  // half lifted
    frames(60);
    EXPECT_EQ(corner(), engine::rgba(0, 0, 0));  // lifted: the room's black shows
}

TEST_F(StartupChain, WholeStartReachesTheTitleAndWaitsThere) {
    rt().start(room("RINIT"));
    const int frames_to_title = frames_until("Portada");
    EXPECT_EQ(frames_to_title, 30 + 298 + 1);
    frames(600);
    EXPECT_EQ(rt().room(), room("Portada"));
    press(engine::key::x);  // only the accept key goes on
    EXPECT_EQ(rt().room(), room("Portada"));
}

TEST_F(StartupChain, LoaderSilencesAndResetsBeforeTheTitle) {
    engine::SoundBuffer quiet;
    quiet.samples.assign(44100 * 2, 0);
    rt().audio().add_sound(900, "test_loop", engine::SoundGroup::Music, quiet);
    rt().audio().play(900, 0, true);
    global._music = 900;
    global.frozen_list = 7;
    global.HP = 2;
    rt().start(room("RLOAD"));
    EXPECT_FALSE(rt().audio().is_playing(900));
    EXPECT_EQ(global._music, -1);
    EXPECT_EQ(global.frozen_list, -1);
    EXPECT_EQ(global.HP, 15);
    EXPECT_EQ(global.conSurface, 1);
    EXPECT_EQ(global.intentSurf, 0);
}

struct GloryCase {
    bool marker;
    bool console;
    double enablepain;
};

class LoaderGloryMarker : public StartupChain, public ::testing::WithParamInterface<GloryCase> {};

TEST_P(LoaderGloryMarker, UnlocksGloryModeOnlyWithTheMarkerAndNeverOnTheConsole) {
    const GloryCase c = GetParam();
    ASSERT_TRUE(rt().files().make_dir("tarnosys"));
    if (c.marker) {
        ASSERT_TRUE(rt().files().write_file("tarnosys/mpd", "1"));
    }
    if (c.console) game::pretend_system_for_tests(game::OsKind::XboxOne, game::DeviceKind::Console);
    global.enablepain = 1 - c.enablepain;
    rt().start(room("RLOAD"));
    EXPECT_EQ(global.enablepain, c.enablepain);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoaderGloryMarker,
                         ::testing::Values(GloryCase{false, false, 0}, GloryCase{true, false, 1},
                                           GloryCase{true, true, 0}),
                         [](const ::testing::TestParamInfo<GloryCase>& p) {
                             return std::string(p.param.marker ? "Marker" : "NoMarker") +
                                    (p.param.console ? "OnConsole" : "OnDesktop");
                         });

TEST_F(StartupChain, NewGameGoesFromTheLogoStraightToTheOpeningWithoutTheMarker) {
    start_at_loader_then_play();
    EXPECT_EQ(rt().count<game::Luna>(), 1);
    // The logo holds 6 seconds, its cover falls in 10 frames, one more second, and the question
    // room hands on at once.
    EXPECT_EQ(frames_until("R_Intro1"), 1 + 360 + 9 + 60 + 1);
    EXPECT_EQ(rt().count<game::Elegir>(), 0);
    EXPECT_EQ(global.modopain, 0);
}

TEST_F(StartupChain, GameLogoMoonTurnsAndSkyLayerDrifts) {
    start_at_loader_then_play();
    auto* luna = rt().find<game::Luna>();
    ASSERT_NE(luna, nullptr);
    EXPECT_DOUBLE_EQ(luna->x, rt().view().x + rt().view().width / 2.0);
    EXPECT_DOUBLE_EQ(luna->y, 240);
    EXPECT_DOUBLE_EQ(luna->image_xscale, 0.75);
    frames(10);
    EXPECT_NEAR(luna->image_angle, 5, 1e-9);
    auto& layers = rt().room_info().backgrounds;
    ASSERT_GE(layers.size(), 2u);
    EXPECT_NEAR(layers[1].x, -2, 1e-9);
    EXPECT_EQ(layers[0].x, 0);
    layers[1].x = -959.9;
    luna->image_angle = 359.8;
    frames(1);
    EXPECT_NEAR(layers[1].x, -0.1, 1e-9);  // put back by one room width
    EXPECT_NEAR(luna->image_angle, 0.3, 1e-9);
}

TEST_F(StartupChain, GloryQuestionAppearsWithTheMarkerAndItsAnswerSetsGloryMode) {
    for (const double answer : {0.0, 1.0}) {
        rt().files().make_dir("tarnosys");
        rt().files().write_file("tarnosys/mpd", "");
        start_at_loader_then_play();
        ASSERT_EQ(frames_until("ModoPainC"), 1 + 360 + 9 + 60);
        frames(59);
        EXPECT_EQ(rt().count<game::Elegir>(), 0);
        frames(1);
        auto* q = rt().find<game::Elegir>();
        ASSERT_NE(q, nullptr) << "the question comes a second after the room";
        EXPECT_FALSE(q->txt.empty());
        EXPECT_NE(q->op1, q->op2);
        frames(20);  // the question's fade-in
        if (answer == 1) press(engine::key::down);
        global.modopain = 1 - answer;
        press(engine::key::z);
        frames(20 - 1);  // its fade-out, counted from the frame after the key
        EXPECT_EQ(rt().count<game::Elegir>(), 0);
        EXPECT_EQ(global.modopain, answer);
        EXPECT_EQ(frames_until("R_Intro1", 61), 60);
        EXPECT_EQ(global.modopain, answer) << "the new game keeps the answer";
    }
}

TEST_F(StartupChain, RunningTheChainAgainLeavesOneOfEachServiceObject) {
    rt().start(room("RINIT"));
    for (int run = 0; run < 2; ++run) {
        ASSERT_GE(frames_until("Portada"), 0);
        rt().goto_room(room("RINIT"));  // giving up in the game-over screen
        frames(1);
        ASSERT_EQ(rt().room(), room("RINIT"));
    }
    ASSERT_GE(frames_until("Portada"), 0);
    for (const char* service : {"Resizer", "GamePadMaper"})
        EXPECT_EQ(rt().count(engine::kinds().find(service)), 1) << service;
    for (engine::Instance* i : rt().all_of(engine::kNoKind, true))
        EXPECT_FALSE(i->persistent) << i->kind_name() << " outlives its room";
}

}  // namespace
