// Rooms: the order of entering, placed ids, leaving; and the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "runtime_fixture.hpp"

using namespace engine;
using testing_support::RuntimeTest;

namespace {

// Shared by the handlers, the creation steps and the room code, so one list shows how they
// interleave. Most entries carry x, which tells the two placed instances apart.
std::vector<std::string> log_;

class T_Placed : public Instance {
    ENGINE_KIND(T_Placed, Instance)
  public:
    int set_up = 0;
    void on_create() override { log_.push_back("create " + std::to_string(int(x))); }
    void on_room_start() override { log_.push_back("start " + std::to_string(int(x))); }
    void on_room_end() override { log_.push_back("end " + std::to_string(int(x))); }
    void on_destroy() override { log_.push_back("destroy " + std::to_string(int(x))); }
};
ENGINE_REGISTER(T_Placed);

class T_Keeper : public Instance {
    ENGINE_KIND(T_Keeper, Instance)
  public:
    // Set in the constructor, so a T_Keeper outlives a room change without the test having to ask
    // for it.
    T_Keeper() { persistent = true; }
    void on_room_start() override { log_.push_back("keeper start"); }
};
ENGINE_REGISTER(T_Keeper);

class RoomTest : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        log_.clear();
        RoomDef a;
        a.number = 3;
        a.name = "R_A";
        for (int i = 0; i < 2; ++i) {
            Placement p;
            p.kind = "T_Placed";
            p.x = 10 * (i + 1);
            // The step gets the base type. The cast holds because this placement names T_Placed as
            // its kind; a change of kind above must change it too.
            p.creation_step = [](Instance& inst) {
                log_.push_back("step " + std::to_string(int(inst.x)));
                static_cast<T_Placed&>(inst).set_up = 1;
            };
            a.placements.push_back(p);
        }
        a.creation_code = [] { log_.push_back("room code"); };
        rt().add_room(a);
        RoomDef b;
        b.number = 7;
        b.name = "R_B";
        b.width = 2000;
        b.height = 1000;
        rt().add_room(b);
    }
};

TEST_F(RoomTest, EnteringRunsCreateThenStepPerInstanceThenRoomCodeThenRoomStart) {
    rt().start(3);
    // Create and step run as a pair, so the first instance is finished before the second is made.
    // Room start waits until the room code has run, when all placed instances are there.
    EXPECT_EQ(log_, (std::vector<std::string>{"create 10", "step 10", "create 20", "step 20",
                                              "room code", "start 10", "start 20"}));
}

TEST_F(RoomTest, PlacedIdsAreTheSameOnEveryVisit) {
    rt().start(3);
    std::vector<InstanceId> first;
    for (auto* i : rt().all_of(kind_of<T_Placed>())) first.push_back(i->id());
    // The request is only carried out by the frame that follows, which is why each goto_room here
    // is paired with a frame().
    rt().goto_room(7);
    rt().frame();
    EXPECT_EQ(rt().count<T_Placed>(), 0);
    rt().goto_room(3);
    rt().frame();
    std::vector<InstanceId> second;
    for (auto* i : rt().all_of(kind_of<T_Placed>())) second.push_back(i->id());
    EXPECT_EQ(first, second);
    // The id follows from the room number and the index of the placement, not from a running
    // counter. Placed ids lie below kFirstRuntimeId, which keeps them apart from ids given out
    // during play.
    EXPECT_EQ(first[0], placed_id(3, 0));
    EXPECT_LT(first[1], kFirstRuntimeId);
}

TEST_F(RoomTest, LeavingRunsRoomEndButNotDestroyAndKeepsPersistentOnes) {
    rt().start(3);
    auto& keeper = rt().create<T_Keeper>(0, 0);
    log_.clear();
    rt().goto_room(7);
    EXPECT_EQ(rt().room(), 3);  // only at the end of the frame
    rt().frame();
    EXPECT_EQ(rt().room(), 7);
    // There is no destroy line: leaving drops the placed instances after their room end alone. The
    // persistent one goes along and gets a room start in the new room.
    EXPECT_EQ(log_, (std::vector<std::string>{"end 10", "end 20", "keeper start"}));
    EXPECT_TRUE(rt().exists(keeper.id()));
}

TEST_F(RoomTest, RoomOrderAndNames) {
    EXPECT_EQ(rt().room_number("R_B"), 7);
    EXPECT_EQ(rt().room_number("nope"), -1);
    // Next and previous go to the neighbour in the list of rooms, not to the number plus or minus
    // one: 7 follows 3. Past the last room the answer is -1.
    EXPECT_EQ(rt().room_next(3), 7);
    EXPECT_EQ(rt().room_previous(7), 3);
    EXPECT_EQ(rt().room_next(7), -1);
    rt().start(3);
    rt().goto_next_room();
    rt().frame();
    EXPECT_EQ(rt().room(), 7);
    rt().restart_room();
    rt().frame();
    EXPECT_EQ(rt().room(), 7);
    rt().end_game();
    EXPECT_TRUE(rt().ended());
}

TEST_F(RoomTest, UnknownKindInARoomIsLeftOut) {
    RoomDef r;
    r.number = 9;
    r.name = "R_Bad";
    // The bad placement comes first, so the count of 1 below shows that the one after it was still
    // made.
    r.placements.push_back({"NoSuchKind", 0, 0, 1, 1, {}});
    r.placements.push_back({"T_Placed", 5, 5, 1, 1, {}});
    rt().add_room(r);
    rt().start(9);
    EXPECT_EQ(rt().count<T_Placed>(), 1);
    EXPECT_EQ(rt().misses().names(Miss::Kind), std::vector<std::string>{"NoSuchKind"});
    testing_support::expect_misses(Miss::Kind, 1);
}

TEST_F(RoomTest, ViewJumpsToTargetAndStopsAtTheRoomEdges) {
    rt().start(7);  // 2000 x 1000, view 480 x 480
    auto& t = rt().create<T_Keeper>(1000, 500);
    rt().view().follow = t.id();
    // A follow speed of -1 means no limit: the view is centred on its target within one frame.
    rt().view().hspeed = rt().view().vspeed = -1;
    rt().frame();
    EXPECT_DOUBLE_EQ(rt().view().x, 1000 - 240);
    EXPECT_DOUBLE_EQ(rt().view().y, 500 - 240);
    t.x = 1990;
    t.y = 5;
    rt().frame();
    // Centring on 1990 would put the view at 1750, but the last position that fits is 2000 - 480 =
    // 1520. Likewise 5 - 240 = -235 is held at 0.
    EXPECT_DOUBLE_EQ(rt().view().x, 2000 - 480);
    EXPECT_DOUBLE_EQ(rt().view().y, 0);
}

TEST_F(RoomTest, ViewWithAFollowSpeedGlides) {
    rt().start(7);
    auto& t = rt().create<T_Keeper>(240, 240);
    rt().view().follow = t.id();
    rt().view().hspeed = 4;
    rt().view().vspeed = 0;
    rt().frame();
    EXPECT_DOUBLE_EQ(rt().view().x, 0);
    // The view now belongs at 340 - 240 = 100, but it may move only 4 per frame, so it stands at 4
    // and then at 8.
    t.x = 340;
    rt().frame();
    EXPECT_DOUBLE_EQ(rt().view().x, 4);
    rt().frame();
    EXPECT_DOUBLE_EQ(rt().view().x, 8);
    EXPECT_DOUBLE_EQ(rt().view().y, 0);
}

}  // namespace
