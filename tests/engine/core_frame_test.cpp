// The order of one frame, alarms, room changes and deactivation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "runtime_fixture.hpp"

using namespace engine;
using testing_support::RuntimeTest;

namespace {

// Handlers of T_Recorder append their lines here, so a test can compare the order of calls as a
// plain list. All instances and tests in this file share it, hence the clear in SetUp and again
// just before the part of a test that is measured.
std::vector<std::string> journal;
void note(const std::string& s) { journal.push_back(s); }

// Records every handler it runs.
class T_Recorder : public Instance {
    ENGINE_KIND(T_Recorder, Instance)
  public:
    // The kind collides with itself, so one overlapping pair gives two entries, one from each
    // side.
    static void declare(KindDecl& d) { d.collides_with<T_Recorder>(); }
    std::string tag = "r";
    void on_create() override { note(tag + ":create"); }
    void on_begin_step() override { note(tag + ":begin"); }
    void on_step() override { note(tag + ":step"); }
    void on_end_step() override { note(tag + ":end"); }
    void on_alarm(int n) override { note(tag + ":alarm" + std::to_string(n)); }
    void on_collision(KindId, Instance&) override { note(tag + ":collision"); }
    void on_key_press(int k) override { note(tag + ":key" + std::to_string(k)); }
    void on_animation_end() override { note(tag + ":animend"); }
    void on_outside_room() override { note(tag + ":outside"); }
    void on_draw() override { note(tag + ":draw"); }
    void on_draw_overlay() override { note(tag + ":overlay"); }
    void on_room_start() override { note(tag + ":roomstart"); }
    void on_room_end() override { note(tag + ":roomend"); }
    void on_destroy() override { note(tag + ":destroy"); }
};
ENGINE_REGISTER(T_Recorder);

class FrameTest : public RuntimeTest {
  protected:
    // The base set-up has to come first, because rt() is used right after it. Room 0 is then
    // entered, so a test starts in a running room and only has to create instances and run frames.
    void SetUp() override {
        RuntimeTest::SetUp();
        journal.clear();
        add_room(0);
        rt().start(0);
    }
};

TEST_F(FrameTest, HandlersRunInFrameOrder) {
    auto& a = rt().create<T_Recorder>(0, 0);
    a.sprite_index = 2;  // 4 frames
    a.image_speed = 4;   // wraps every frame
    a.alarm[0] = 1;
    // b overlaps a, which gives the collision pair, but its image speed of 0 means that no
    // b:animend is expected.
    auto& b = rt().create<T_Recorder>(4, 4);
    b.tag = "b";
    b.sprite_index = 0;
    b.image_speed = 0;
    rt().input().key_down(key::z);
    journal.clear();
    rt().frame();
    // Each phase goes through all instances in creation order before the next phase starts. The
    // whole list is compared, so an extra call fails the test just as a swapped one does.
    const std::vector<std::string> want = {"r:begin",     "b:begin", "r:alarm0",  "r:key90",
                                           "b:key90",     "r:step",  "b:step",    "r:collision",
                                           "b:collision", "r:end",   "b:end",     "r:animend",
                                           "r:draw",      "b:draw",  "r:overlay", "b:overlay"};
    EXPECT_EQ(journal, want);
}

TEST_F(FrameTest, AlarmTiming) {
    struct Case {
        const char* name;
        int set_to;
        int frames;
        int expected_runs;
    };
    // An alarm loses one per frame and its handler runs on reaching zero: set to 3 it goes 2, 1,
    // 0, so two frames give no run and five give exactly one. Values of 0 and -1 both leave it
    // idle.
    const Case cases[] = {{"one runs next frame", 1, 1, 1},
                          {"zero never runs", 0, 5, 0},
                          {"minus one never runs", -1, 5, 0},
                          {"three runs on the third frame", 3, 2, 0},
                          {"three runs once in five frames", 3, 5, 1}};
    for (const Case& c : cases) {
        journal.clear();
        auto& r = rt().create<T_Recorder>(0, 0);
        r.alarm[4] = c.set_to;
        frames(c.frames);
        int runs = 0;
        for (const auto& e : journal) runs += e == "r:alarm4";
        EXPECT_EQ(runs, c.expected_runs) << c.name;
        // The recorder must be gone before the next case. After the fourth case its alarm still
        // stands at 1; left alive, it would run in the fifth case and be counted there.
        rt().destroy(r);
        rt().frame();
    }
}

class T_Rearm : public Instance {
    ENGINE_KIND(T_Rearm, Instance)
  public:
    int runs = 0;
    bool set_in_begin = false;
    void on_begin_step() override {
        // Clearing the flag makes this a single shot, so alarm 1 is not set again in the following
        // frame.
        if (set_in_begin) {
            alarm[1] = 1;
            set_in_begin = false;
        }
    }
    void on_alarm(int) override {
        ++runs;
        // Alarm 0 is armed whichever alarm has run, as the number is ignored. The limit lets a
        // test turn this off by starting runs at 100 or more.
        if (runs < 100) alarm[0] = 1;
    }
};
ENGINE_REGISTER(T_Rearm);

TEST_F(FrameTest, AlarmRearmedFromItsHandlerRunsEveryFrame) {
    auto& r = rt().create<T_Rearm>(0, 0);
    r.alarm[0] = 1;
    // A 1 set inside the handler is due in the next frame, not in the one under way, so ten frames
    // give exactly ten runs.
    frames(10);
    EXPECT_EQ(r.runs, 10);
}

TEST_F(FrameTest, AlarmSetToOneInBeginStepRunsInTheSameFrame) {
    auto& r = rt().create<T_Rearm>(0, 0);
    r.set_in_begin = true;
    r.runs = 1000;  // no re-arming
    // Begin step comes before the alarm phase, so the 1 set there is counted down to 0 within this
    // frame and runs goes from 1000 to 1001.
    rt().frame();
    EXPECT_EQ(r.runs, 1001);
}

TEST_F(FrameTest, DeactivatedInstanceRunsNothingIsUnseenAndKeepsAlarms) {
    auto& r = rt().create<T_Recorder>(10, 10);
    r.sprite_index = 0;
    r.alarm[2] = 5;
    frames(1);  // alarm 4
    rt().deactivate(r);
    journal.clear();
    frames(10);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(r.alarm[2], 4);
    // To the queries a deactivated instance is as good as gone, yet the reference stays valid and
    // its fields can still be read.
    EXPECT_FALSE(rt().exists(r.id()));
    EXPECT_EQ(rt().count<T_Recorder>(), 0);
    EXPECT_EQ(rt().instance_position(12, 12, kind_of<T_Recorder>()), nullptr);
    EXPECT_EQ(rt().nearest(0, 0, kind_of<T_Recorder>()), nullptr);
    rt().activate(r);
    EXPECT_EQ(rt().instance_position(12, 12, kind_of<T_Recorder>()), &r);
    // The alarm goes on from the 4 it was left at and reaches 0 in the fourth frame. Had the ten
    // frames asleep counted, it would have run out long before.
    frames(4);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:alarm2"), 1);
}

TEST_F(FrameTest, DeactivateAllButKeepsTheListed) {
    auto& a = rt().create<T_Recorder>(0, 0);
    auto& b = rt().create<T_Recorder>(0, 0);
    auto& c = rt().create<T_Rearm>(0, 0);
    // The first list holds ids and the second kinds; being in either is enough. b stays by its id,
    // c by its kind, and a is in neither.
    rt().deactivate_all_except({b.id()}, {kind_of<T_Rearm>()});
    EXPECT_FALSE(a.active());
    EXPECT_TRUE(b.active());
    EXPECT_TRUE(c.active());
    rt().activate_kind(kind_of<T_Recorder>());
    EXPECT_TRUE(a.active());
}

TEST_F(FrameTest, GameSentKeysReachHandlersButNotPolling) {
    rt().create<T_Recorder>(0, 0);
    journal.clear();
    // The queued key reaches on_key_press in the next frame but does not enter the state that
    // key_pressed and key_held read.
    rt().queue_key_all(key::x, true);
    rt().frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:key88"), 1);
    EXPECT_FALSE(rt().input().key_pressed(key::x));
    EXPECT_FALSE(rt().input().key_held(key::x));
}

TEST_F(FrameTest, IdsAreNeverReused) {
    auto& a = rt().create<T_Recorder>(0, 0);
    const InstanceId first = a.id();
    rt().destroy(a);
    rt().frame();
    auto& b = rt().create<T_Recorder>(0, 0);
    EXPECT_NE(b.id(), first);
    EXPECT_FALSE(rt().exists(first));
}

TEST_F(FrameTest, DestroyRunsHandlerAtOnceAndLeavesQueries) {
    auto& a = rt().create<T_Recorder>(0, 0);
    a.sprite_index = 0;
    journal.clear();
    // No frame follows: by the time destroy() returns, the handler must have run and the queries
    // must have lost the instance.
    rt().destroy(a);
    EXPECT_EQ(journal, std::vector<std::string>{"r:destroy"});
    EXPECT_EQ(rt().count<T_Recorder>(), 0);
    EXPECT_EQ(rt().instance_position(1, 1, kNoKind), nullptr);
}

class T_Spawner : public Instance {
    ENGINE_KIND(T_Spawner, Instance)
  public:
    // Changes the instance lists while the step phase is walking them. A spawner made here takes
    // its first step in the next frame; stepping at once, it would create another without end.
    void on_step() override {
        rt().create<T_Spawner>(0, 0);
        if (auto* r = rt().find<T_Recorder>()) rt().destroy(*r);
    }
};
ENGINE_REGISTER(T_Spawner);

TEST_F(FrameTest, CreatingAndDestroyingDuringAPhaseIsSafe) {
    rt().create<T_Spawner>(0, 0);
    for (int i = 0; i < 5; ++i) rt().create<T_Recorder>(0, 0);
    // Recorders go one per stepping spawner: one in the first frame, two in the second, the last
    // two in the third, where the other two spawners find none.
    frames(3);
    // Each spawner made one more per frame: 1, 2, 4, 8.
    EXPECT_EQ(rt().count<T_Spawner>(), 8);
    EXPECT_EQ(rt().count<T_Recorder>(), 0);
}

TEST_F(FrameTest, DrawOrderIsByDepthThenCreation) {
    auto mk = [&](const char* tag, double depth) {
        auto& r = rt().create<T_Recorder>(0, 0);
        r.tag = tag;
        r.depth = depth;
    };
    mk("a", 0);
    mk("b", 10);
    mk("c", 0);
    mk("d", -5);
    mk("e", 10);
    journal.clear();
    rt().frame();
    std::vector<std::string> draws;
    // Only the first letter is kept, so the tags in this test must be one letter long.
    for (const auto& e : journal)
        if (e.ends_with(":draw")) draws.push_back(e.substr(0, 1));
    // The larger depth is drawn first and equal depths keep their creation order: b and e at 10, a
    // and c at 0, then d at -5.
    EXPECT_EQ(draws, (std::vector<std::string>{"b", "e", "a", "c", "d"}));
}

TEST_F(FrameTest, OutsideRoomRunsOnceWhenLeaving) {
    auto& r = rt().create<T_Recorder>(100, 100);
    r.sprite_index = 0;
    r.hspeed = -60;
    // x goes 40, -20, -80 and further left. The later frames begin with the instance already
    // outside, and they must not add another line.
    frames(5);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:outside"), 1);
}

TEST_F(FrameTest, MotionFromSpeedAndDirectionOrFromHspeed) {
    auto& a = rt().create<T_Recorder>(100, 100);
    a.speed = 2;
    a.direction = 90;  // up
    rt().frame();
    EXPECT_NEAR(a.x, 100, 1e-9);
    // y grows downwards, so speed 2 at direction 90 becomes a vspeed of -2 and moves y from 100 to
    // 98.
    EXPECT_NEAR(a.y, 98, 1e-9);
    EXPECT_NEAR(a.vspeed, -2, 1e-9);
    // The link works the other way too: with hspeed 3 and vspeed 0, speed becomes 3 and direction
    // 0, replacing the 2 and 90 set before.
    a.hspeed = 3;
    a.vspeed = 0;
    rt().frame();
    EXPECT_NEAR(a.x, 103, 1e-9);
    EXPECT_NEAR(a.speed, 3, 1e-9);
    EXPECT_NEAR(a.direction, 0, 1e-9);
}

}  // namespace

namespace {
TEST_F(FrameTest, AnUnknownKindNameMatchesNothing) {
    rt().create<T_Recorder>(0, 0);
    testing_support::expect_misses(Miss::Kind, 1);  // the name is counted as a miss
    const KindId typo = kinds().find("T_Recordr");
    EXPECT_EQ(typo, kUnknownKind);
    // kUnknownKind must stay distinct from kNoKind. If a misspelt name were taken for the
    // wildcard, these calls would match the recorder.
    EXPECT_FALSE(rt().exists_kind(typo));
    EXPECT_EQ(rt().count(typo), 0);
    EXPECT_EQ(rt().collision_point(1, 1, typo), nullptr);
    EXPECT_EQ(rt().count(kNoKind), 1);  // "any kind"
}
}  // namespace

namespace {
class T_Thrower : public Instance {
    ENGINE_KIND(T_Thrower, Instance)
  public:
    void on_step() override { throw std::runtime_error("broken handler"); }
};
ENGINE_REGISTER(T_Thrower);

TEST_F(FrameTest, AHandlerThatThrowsDoesNotStopTheFrame) {
    // The thrower is created first, so its fault comes before the recorder's turn in the step
    // phase. r:step then shows that the phase went on, and r:end that later phases ran too.
    rt().create<T_Thrower>(0, 0);
    rt().create<T_Recorder>(0, 0);
    journal.clear();
    EXPECT_NO_THROW(rt().frame());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "r:step"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "r:end"), journal.end());
    EXPECT_EQ(rt().misses().names(Miss::Fault),
              std::vector<std::string>{"T_Thrower handler: broken handler"});
    testing_support::expect_misses(Miss::Fault, 1);
}
}  // namespace

namespace {
// Registered late and first made inside a walk over another kind, so its list is added then.
class T_Latecomer : public Instance {
    ENGINE_KIND(T_Latecomer, Instance)
};

TEST_F(FrameTest, AWalkOverAKindSurvivesTheFirstInstanceOfANewKind) {
    for (int i = 0; i < 3; ++i) rt().create<T_Recorder>(0, 0);
    int visited = 0;
    rt().with<T_Recorder>([&](T_Recorder&) {
        ++visited;
        // Only the first visit creates, so two recorders are still to come when the new kind
        // arrives.
        if (visited == 1) rt().create<T_Latecomer>(0, 0);
    });
    EXPECT_EQ(visited, 3);
    EXPECT_EQ(rt().count<T_Latecomer>(), 1);
}
}  // namespace
