// The pause and console freezes: every instance but the service objects pictured and taken out,
// held directions let go, the music paused, the dark-room cover, and the thaws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/audio/sound_buffer.hpp"
#include "engine/input/input.hpp"
#include "families/enemigo.hpp"
#include "families/npc.hpp"
#include "families/objeto.hpp"
#include "frame/camera.hpp"
#include "frame/freeze.hpp"
#include "freeze_fixture.hpp"
#include "puzzles/darkness.hpp"
#include "state/resizer.hpp"

namespace {

using engine::Instance;
using game::FrozenStuff;
using game::global;
using testing_support::kind_named;

// A monster pictured from the template's pose fields.
class PauseTestMonster : public game::Enemigo {
    ENGINE_KIND(PauseTestMonster, game::Enemigo)
};

// A talker that keeps its pose in fields of its own.
class PauseTestTalker : public game::npc {
    ENGINE_KIND(PauseTestTalker, game::npc)
  public:
    double sub = -1, xs = 1, a = 1;
    game::PictureFields picture_fields() const override { return {sub, xs, a}; }
};

// Hears every key release sent to it.
struct Listener : engine::Instance {
    std::vector<int> released;
    // Stores the keys in the order they arrive, so a test can compare the sequence as well as the
    // set.
    void on_key_release(int key) override { released.push_back(key); }
};
engine::KindId listener_kind() {
    // The static makes registration happen once, however many tests ask for the kind.
    static const engine::KindId k =
        engine::register_kind<Listener>("PauseTestListener", engine::kNoKind, -1);
    return k;
}

// Fixture for the freezes that take the whole room out. Pictures are found by their position, so
// the tests place their instances at different spots and use the x coordinate as a key.
class PauseFreeze : public testing_support::FreezeTest {
  protected:
    PauseTestMonster& monster(double x, double y) {
        auto& m = rt().create<PauseTestMonster>(x, y);
        m.sprite_index = 2;
        return m;
    }
    // Exact comparison is fine here because a picture takes over its instance's coordinates
    // unchanged. Gives null when nothing was pictured at that spot, which some tests expect.
    FrozenStuff* picture_at(double x, double y) {
        for (Instance* c : rt().all_of(FrozenStuff::static_kind()))
            if (c->x == x && c->y == y) return static_cast<FrozenStuff*>(c);
        return nullptr;
    }
    // Defines room 7 under the wanted name and goes there; the frame lets the change take place
    // before the caller looks at the room. Instances that must survive the trip have to be
    // persistent.
    void enter_room_named(const std::string& name) {
        engine::RoomDef r;
        r.number = 7;
        r.name = name;
        rt().add_room(std::move(r));
        rt().goto_room(7);
        frames(1);
    }
    // Matches a whole log line, not a part of one.
    bool log_has(const std::string& line) {
        const auto& log = rt().audio().log();
        return std::find(log.begin(), log.end(), line) != log.end();
    }
};

TEST_F(PauseFreeze, EveryInstanceButTheServiceObjectsIsTakenOutAndTheVisibleArePictured) {
    Instance& shown = make("PauseTestThing", 10, 10);
    Instance& hidden = make("PauseTestThing", 20, 10);
    hidden.visible = false;
    // Sprite -1 means there is nothing to show: it is taken out like the others but leaves no
    // picture.
    Instance& bare = make("PauseTestThing", 30, 10, -1);
    auto& resizer = rt().create<game::Resizer>(0, 0);
    auto& fixer = rt().create<game::TopFixer>(0, 0);
    Instance& maper = make("GamePadMaper", 0, 0, -1);

    game::freeze_standard();

    // Counts the instances taken out, not the pictures: three are stopped here, while only the
    // visible one with a sprite is pictured.
    EXPECT_EQ(global.frozen_list, 3);
    for (Instance* i : {&shown, &hidden, &bare}) EXPECT_FALSE(i->active());
    for (Instance* i : {static_cast<Instance*>(&resizer), static_cast<Instance*>(&fixer), &maper})
        EXPECT_TRUE(i->active());
    EXPECT_EQ(rt().count<FrozenStuff>(), 1);
    EXPECT_NE(picture_at(10, 10), nullptr);
    frames(10);

    game::unfreeze_standard();
    for (Instance* i : {&shown, &hidden, &bare}) EXPECT_TRUE(i->active());
    EXPECT_EQ(rt().count<FrozenStuff>(), 0);
    EXPECT_EQ(global.frozen_list, -1);
}

// Gives the fields a picture might copy values that disagree with each other, so the expected row
// shows which one the freeze really read.
TEST_F(PauseFreeze, EachKindIsPicturedAsItsTableSays) {
    PauseTestMonster& posed = monster(10, 10);
    posed.sub = 3;
    posed.xs = -1;
    posed.a = 0.5;
    PauseTestMonster& running = monster(20, 10);
    // Its pose field is left at its default, so the picture falls back on the running frame, 2.
    running.image_index = 2;
    auto& pickup = rt().create<game::Objeto>(30, 10);
    pickup.sprite_index = 2;
    // The picture shows idx, so frame 1 is expected and not image_index 3; the angle of 45 is
    // dropped as well.
    pickup.idx = 1;
    pickup.image_index = 3;
    pickup.image_angle = 45;
    Instance& shot = make("AtaqueEnemigo", 40, 10, 2);
    // A shot is turned by its direction: 135 is expected, and the image_angle of 10 is ignored.
    shot.direction = 135;
    shot.image_angle = 10;
    shot.image_xscale = -1;
    Instance& other = make("PauseTestThing", 50, 10, 2);
    other.image_index = 3;
    other.image_angle = 30;
    // A plain kind keeps its frame, angle and depth, but its picture is opaque: alpha 1, not 0.2.
    other.image_alpha = 0.2;
    other.depth = -7;
    auto& posed_talker = rt().create<PauseTestTalker>(60, 10);
    posed_talker.sprite_index = 2;
    posed_talker.sub = 2;
    posed_talker.xs = -1;
    posed_talker.a = 0.3;
    Instance& plain_talker = make("npc", 70, 10, 2);
    plain_talker.image_index = 1;
    plain_talker.image_xscale = -1;
    // A talker without pose fields of its own is pictured from the built-in ones, this time with
    // its alpha.
    plain_talker.image_alpha = 0.7;

    game::freeze_standard();

    struct Want {
        double x, frame, xscale, angle, alpha;
    };
    // One row per instance, keyed by x. The first reads: the monster at 10 with sub 3, xs -1 and a
    // 0.5 gives frame 3, mirrored, half see-through.
    for (const Want& w : std::vector<Want>{{10, 3, -1, 0, 0.5},
                                           {20, 2, 1, 0, 1},
                                           {30, 1, 1, 0, 1},
                                           {40, 0, -1, 135, 1},
                                           {50, 3, 1, 30, 1},
                                           {60, 2, -1, 0, 0.3},
                                           {70, 1, -1, 0, 0.7}}) {
        SCOPED_TRACE("picture at x " + std::to_string(w.x));
        FrozenStuff* pic = picture_at(w.x, 10);
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->image_index, w.frame);
        EXPECT_EQ(pic->image_xscale, w.xscale);
        EXPECT_EQ(pic->image_angle, w.angle);
        EXPECT_DOUBLE_EQ(pic->image_alpha, w.alpha);
    }
    EXPECT_EQ(picture_at(50, 10)->depth, -7);
}

TEST_F(PauseFreeze, HeldDirectionsAreLetGoBeforeEveryoneStops) {
    auto& ear = *static_cast<Listener*>(rt().create_kind(listener_kind(), 0, 0));
    rt().input().key_down(engine::key::left);
    rt().input().key_down(engine::key::down);
    frames(1);
    game::freeze_standard();
    // The listener can hear the releases only while it is still active, so they have to be sent
    // before the instances are taken out. The keys are still physically down at this point.
    EXPECT_EQ(ear.released, (std::vector<int>{engine::key::left, engine::key::down}));
    EXPECT_FALSE(ear.active());
}

// The thaw must know which sound to resume, so the freeze keeps its number and the thaw puts it
// back to -1; otherwise a later thaw could resume a sound nobody paused.
TEST_F(PauseFreeze, TheMusicPausesAndTheThawResumesItAtTheMusicVolume) {
    engine::SoundBuffer tune;
    // 735 * 2 * 600 = 882000 zero samples: a silent tune that is played as a loop, so it cannot
    // end during the test.
    tune.samples.assign(735 * 2 * 600, 0);
    rt().audio().add_sound(40, "M_Test", engine::SoundGroup::Music, tune);
    rt().audio().play(40, 0, true);
    global._music = 40;
    global.bgvolume = 0.5;
    game::freeze_standard();
    EXPECT_TRUE(log_has("pause 40"));
    EXPECT_EQ(game::freeze_state().pausedMusic, 40);
    game::unfreeze_standard();
    EXPECT_TRUE(log_has("resume 40"));
    EXPECT_EQ(game::freeze_state().pausedMusic, -1);
    const auto& log = rt().audio().log();
    // The volume is looked for in the last log line, so it has to be applied after the resume.
    EXPECT_NE(log.back().find("0.5"), std::string::npos) << log.back();
}

// Follows one pixel inside the box through the freeze: red, then black under the cover, then red
// again once the cover is gone.
TEST_F(PauseFreeze, ADarkRoomShowsBlackBehindThePauseAndItsDarknessIsBackAfter) {
    Instance& darkness = make("Oscuridad", 0, 0, -1);
    static_cast<game::Oscuridad&>(darkness).a = 0;  // see-through, to tell the cover from it
    make("PauseTestThing", 100, 100, 0);            // a red box
    frames(1);
    EXPECT_EQ(rt().screen().at(105, 105), engine::rgba(255, 0, 0));
    game::freeze_standard();
    EXPECT_EQ(rt().count<game::OscuRemp>(), 1);
    frames(1);
    EXPECT_EQ(rt().screen().at(105, 105), engine::rgba(0, 0, 0));
    game::unfreeze_standard();
    EXPECT_EQ(rt().count<game::OscuRemp>(), 0);
    EXPECT_TRUE(darkness.active());
    frames(1);
    EXPECT_EQ(rt().screen().at(105, 105), engine::rgba(255, 0, 0));
}

// These rooms are recognised by name alone, since no darkness object is made here. The lit room is
// the counter-example and must get no cover.
TEST_F(PauseFreeze, TheClosingRoomsAreDarkWithoutADarknessObject) {
    for (const char* name : {"REFinal1", "REFInal4", "SomeLitRoom"}) {
        enter_room_named(name);
        game::freeze_standard();
        EXPECT_EQ(rt().count<game::OscuRemp>(), std::string(name) == "SomeLitRoom" ? 0 : 1) << name;
        // Thaws before the next room, so that each name starts from an unfrozen world.
        game::unfreeze_standard();
    }
}

TEST_F(PauseFreeze, ThawingWithoutAFreezeLeavesEveryoneAsTheyAre) {
    Instance& thing = make("PauseTestThing", 10, 10);
    // A hidden instance is included because a thaw must not take it for something the freeze left
    // behind.
    make("PauseTestThing", 20, 20).visible = false;
    game::unfreeze_standard();
    EXPECT_TRUE(thing.active());
    EXPECT_EQ(rt().count(kind_named("PauseTestThing")), 2);
}

// The system is left as it is, so the call has to return before it touches the world or the mode.
TEST_F(PauseFreeze, OffTheConsoleTheConsoleFreezeNeverActs) {
    Instance& thing = make("PauseTestThing", 10, 10);
    game::freeze_game();
    EXPECT_TRUE(thing.active());
    EXPECT_EQ(global.frozenMode, 0);
}

TEST_F(PauseFreeze, OnTheConsoleASuspendFreezesAndTheResumeThaws) {
    game::pretend_system_for_tests(game::OsKind::XboxOne, game::DeviceKind::Console);
    global.active_user = 1;
    // This text must come back at the thaw, so the freeze has to remember it before putting its
    // own in place.
    global.latest_rich = "Exploring";
    global.ok = 1;
    Instance& thing = make("PauseTestThing", 10, 10);
    game::freeze_game();
    EXPECT_FALSE(thing.active());
    EXPECT_EQ(global.frozenMode, 1);
    EXPECT_EQ(global.latest_rich, "TakeABreak");
    game::freeze_game();  // a second suspend while frozen changes nothing
    // Still one picture: a second pass would have pictured things again or lost the remembered
    // presence text.
    EXPECT_EQ(rt().count<FrozenStuff>(), 1);
    game::unfreeze_game();
    EXPECT_TRUE(thing.active());
    EXPECT_EQ(global.frozenMode, 0);
    EXPECT_EQ(rt().count<FrozenStuff>(), 0);
    EXPECT_EQ(global.latest_rich, "Exploring");
}

// The world is already frozen when the suspend arrives. The console freeze removes the menu and
// takes over the existing freeze, so a single console thaw brings everything back.
TEST_F(PauseFreeze, AConsoleSuspendDuringThePauseClosesItAndKeepsThePausesFreeze) {
    game::pretend_system_for_tests(game::OsKind::XboxOne, game::DeviceKind::Console);
    Instance& thing = make("PauseTestThing", 10, 10);
    game::freeze_standard();
    // Made after the freeze, as a menu over a stopped world, so it is not among the frozen
    // instances.
    make("MenuPausa", 0, 0, -1);
    game::freeze_game();
    EXPECT_EQ(rt().count(kind_named("MenuPausa")), 0);
    EXPECT_EQ(rt().count<FrozenStuff>(), 1);
    // Still just the one instance of the pause; the list was not built anew.
    EXPECT_EQ(global.frozen_list, 1);
    game::unfreeze_game();
    EXPECT_TRUE(thing.active());
    EXPECT_EQ(rt().count<FrozenStuff>(), 0);
}

TEST_F(PauseFreeze, TheConsoleFreezeKeepsOutOfTheStartUpRoomsAndWaitsForTheTitle) {
    game::pretend_system_for_tests(game::OsKind::XboxOne, game::DeviceKind::Console);
    Instance& thing = make("PauseTestThing", 10, 10);
    // Needed to carry the instance through the three room changes, so its state can be checked at
    // the end.
    thing.persistent = true;
    for (const char* name : {"RLOAD", "RINIT", "Portada"}) {
        enter_room_named(name);
        game::freeze_game();
        EXPECT_EQ(global.frozenMode, 0) << name;
    }
    make("Menu_inicial", 0, 0, -1);
    // The room is still the last of the three, Portada; with the menu there and the gate answering
    // true, the same call now freezes.
    game::set_title_freeze_gate([] { return true; });
    game::freeze_game();
    // Cleared straight after use, before the checks, so that the gate does not stay behind for
    // other tests.
    game::set_title_freeze_gate({});
    EXPECT_EQ(global.frozenMode, 1);
    EXPECT_FALSE(thing.active());
    game::unfreeze_game();
}

}  // namespace
