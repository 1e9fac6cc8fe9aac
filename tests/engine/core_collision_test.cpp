// Collision handlers and geometry queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "runtime_fixture.hpp"

using namespace engine;
using testing_support::RuntimeTest;

namespace {

// The list is global because the runtime creates the instances and their handlers know nothing of
// the fixture. It outlives each test, so `SetUp` empties it.
std::vector<std::string> hits;

class T_Wall : public Instance {
    ENGINE_KIND(T_Wall, Instance)
  public:
    T_Wall() {
        sprite_index = 0;
        solid = true;
    }
};
ENGINE_REGISTER(T_Wall);

// A stone is also a wall: queries for `T_Wall` find it, and it sets off handlers declared for
// either kind.
class T_Stone : public T_Wall {
    ENGINE_KIND(T_Stone, T_Wall)
};
ENGINE_REGISTER(T_Stone);

class T_Walker : public Instance {
    ENGINE_KIND(T_Walker, Instance)
  public:
    static void declare(KindDecl& d) { d.collides_with<T_Wall>().collides_with<T_Stone>(); }
    bool destroy_on_hit = false;
    T_Walker() { sprite_index = 0; }
    // `with` is the kind the handler was declared for, not the other instance's own kind. One
    // stone at x 20 therefore brings two calls, "stone 20" and "wall 20".
    void on_collision(KindId with, Instance& other) override {
        hits.push_back(std::string(with == kind_of<T_Stone>() ? "stone" : "wall") + " " +
                       std::to_string(int(other.x)));
        if (destroy_on_hit) rt().destroy(*this);
    }
};
ENGINE_REGISTER(T_Walker);

class CollisionTest : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        hits.clear();
        add_room(0, 640, 480);
        rt().start(0);
    }
};

// The walker declares the wall first and the stone second, so the expected order comes from the
// kinds' descent and not from the declarations.
TEST_F(CollisionTest, DerivedKindHandlerRunsBeforeParentKind) {
    rt().create<T_Stone>(20, 20);
    rt().create<T_Walker>(25, 25);
    rt().frame();
    EXPECT_EQ(hits, (std::vector<std::string>{"stone 20", "wall 20"}));
}

// The walker covers 25..40 and overlaps both walls, at 20..35 and 22..37. Destroying itself on the
// first hit must suppress the second.
TEST_F(CollisionTest, InstanceDestroyedInCollisionPhaseTakesNoFurtherPart) {
    rt().create<T_Wall>(20, 20);
    rt().create<T_Wall>(22, 22);
    auto& w = rt().create<T_Walker>(25, 25);
    w.destroy_on_hit = true;
    rt().frame();
    EXPECT_EQ(hits, (std::vector<std::string>{"wall 20"}));
}

// At x 16 the walker covers 16..31 and shares no column with the wall; at 15 they share column 15.
TEST_F(CollisionTest, TouchingBoxesDoNotMeet) {
    rt().create<T_Wall>(0, 0);  // covers 0..15
    auto& w = rt().create<T_Walker>(16, 0);
    rt().frame();
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(rt().place_meeting(w, 16, 0, kind_of<T_Wall>()));
    EXPECT_TRUE(rt().place_meeting(w, 15, 0, kind_of<T_Wall>()));
}

// The wall is moved by writing its fields, with no call to tell the runtime, so the queries must
// not answer from its old position.
TEST_F(CollisionTest, QueriesFollowMovesMadeDuringTheFrame) {
    auto& wall = rt().create<T_Wall>(100, 100);
    auto& w = rt().create<T_Walker>(0, 0);
    EXPECT_FALSE(rt().place_meeting(w, 0, 0, kind_of<T_Wall>()));
    wall.x = 5;  // moved through a pointer, as a pushed rock is
    wall.y = 3;
    EXPECT_TRUE(rt().place_meeting(w, 0, 0, kind_of<T_Wall>()));
    EXPECT_FALSE(rt().place_free(w, 0, 0));
    wall.sprite_index = -1;  // no sprite: meets nothing
    EXPECT_TRUE(rt().place_free(w, 0, 0));
}

// Rectangle edges are inclusive: one ending at 99 misses the wall at 100, one ending at 100
// touches its corner. Distance runs between boxes, from the wall's far edge at 116 to the stone at
// 300, which gives 184.
TEST_F(CollisionTest, PointRectangleLineAndDistance) {
    auto& a = rt().create<T_Wall>(100, 100);  // 100..115
    auto& b = rt().create<T_Stone>(300, 100);
    EXPECT_EQ(rt().instance_position(100, 100, kind_of<T_Wall>()), &a);
    EXPECT_EQ(rt().instance_position(116, 100, kind_of<T_Wall>()), nullptr);
    EXPECT_EQ(rt().collision_rectangle(0, 0, 99, 99, kind_of<T_Wall>()), nullptr);
    EXPECT_EQ(rt().collision_rectangle(0, 0, 100, 100, kind_of<T_Wall>()), &a);
    EXPECT_EQ(rt().collision_line(0, 108, 640, 108, kind_of<T_Stone>()), &b);
    EXPECT_EQ(rt().collision_line(0, 108, 640, 108, kind_of<T_Wall>()), &a);  // the first made
    EXPECT_EQ(rt().collision_line(0, 90, 640, 95, kind_of<T_Wall>()), nullptr);
    EXPECT_DOUBLE_EQ(rt().distance_between(a, b), 300 - 116);
    EXPECT_EQ(rt().nearest(290, 0, kind_of<T_Wall>()), &b);
    EXPECT_EQ(rt().instances_in_rectangle(0, 0, 639, 479, kind_of<T_Wall>()).size(), 2u);
}

// Unscaled, the mask covers 184..215 across. A scale of -2 doubles it about the origin to
// 168..231, so 231 is inside and 232 is not.
TEST_F(CollisionTest, MasksScaleAndMirrorAroundTheOrigin) {
    auto& c = rt().create<T_Wall>(200, 200);
    c.sprite_index = 1;  // 32x32, origin at centre
    EXPECT_NE(rt().instance_position(184, 184, kNoKind), nullptr);
    EXPECT_EQ(rt().instance_position(183, 200, kNoKind), nullptr);
    c.image_xscale = -2;
    EXPECT_NE(rt().instance_position(169, 200, kNoKind), nullptr);
    EXPECT_NE(rt().instance_position(231, 200, kNoKind), nullptr);
    EXPECT_EQ(rt().instance_position(232, 200, kNoKind), nullptr);
}

// The point (16, 16) is near the ellipse's centre. The point (1, 1) lies inside the bounding box
// but about 20 pixels from the centre, beyond the radius of about 16, so a test of the box alone
// would wrongly find it.
TEST_F(CollisionTest, EllipseMaskLeavesTheCornersFree) {
    Sprite s;
    s.number = 50;
    s.width = s.height = 32;
    s.mask = Mask::ellipse(0, 0, 31, 31);
    rt().sprites().add(s);
    auto& e = rt().create<T_Wall>(0, 0);
    e.sprite_index = 50;
    EXPECT_NE(rt().instance_position(16, 16, kNoKind), nullptr);
    EXPECT_EQ(rt().instance_position(1, 1, kNoKind), nullptr);
}

}  // namespace
