// The draw-state guard: what a scope sets on the canvas is put back when it ends, by a return or
// an exception, nested guards unwind in order, and a guard told to leave a field leaves it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/gfx/draw_state.hpp"
#include "gfx_fixture.hpp"

using namespace engine;

namespace {

// Checks that a scoped guard saves five drawing settings from the canvas and puts them back when
// it is destroyed. Each test starts from kBefore, which SetUp writes to the canvas, changes the
// settings under one or two guards, and compares a snapshot taken by state_of with the state it
// expects. The defaulted comparison covers every field, so one setting left unrestored fails the
// test.
struct State {
    int font;
    Pixel color;
    double alpha;
    HAlign halign;
    VAlign valign;
    bool operator==(const State&) const = default;
};

State state_of(const Canvas& c) { return {c.font(), c.color(), c.alpha(), c.halign(), c.valign()}; }

void set_state(Canvas& c, const State& s) {
    c.set_font(s.font);
    c.set_color(s.color);
    c.set_alpha(s.alpha);
    c.set_halign(s.halign);
    c.set_valign(s.valign);
}

// Differs from kInside in all five fields, so no lost restore can pass by chance.
const State kBefore{3, rgba(10, 20, 30), 0.25, HAlign::Right, VAlign::Bottom};
const State kInside{1, rgba(200, 100, 0), 0.75, HAlign::Center, VAlign::Middle};

class DrawStateTest : public gfx_test::CanvasTest {
  protected:
    void SetUp() override { set_state(canvas, kBefore); }
};

TEST_F(DrawStateTest, EverythingASetsComesBackWhenTheScopeEnds) {
    {
        DrawStateGuard keep(canvas);
        set_state(canvas, kInside);
        EXPECT_EQ(state_of(canvas), kInside);
    }
    EXPECT_EQ(state_of(canvas), kBefore);
}

TEST_F(DrawStateTest, AnExceptionThroughTheScopeStillPutsTheStateBack) {
    EXPECT_THROW(
        {
            DrawStateGuard keep(canvas);
            set_state(canvas, kInside);
            throw std::runtime_error("a draw that fails half-way");
        },
        std::runtime_error);
    EXPECT_EQ(state_of(canvas), kBefore);
}

TEST_F(DrawStateTest, NestedGuardsUnwindToWhatEachFound) {
    {
        DrawStateGuard outer(canvas);
        set_state(canvas, kInside);
        {
            DrawStateGuard inner(canvas);
            // Only two fields change here, yet the whole state must equal kInside after the inner
            // guard ends.
            canvas.set_font(7);
            canvas.set_alpha(0);
        }
        EXPECT_EQ(state_of(canvas), kInside);
    }
    EXPECT_EQ(state_of(canvas), kBefore);
}

TEST_F(DrawStateTest, AFieldLeftOutKeepsWhatTheScopeSet) {
    {
        // Colour and vertical alignment keep their kInside values; the three unnamed fields are
        // still restored.
        DrawStateGuard keep(canvas, {.color = false, .valign = false});
        set_state(canvas, kInside);
    }
    EXPECT_EQ(state_of(canvas),
              (State{kBefore.font, kInside.color, kBefore.alpha, kBefore.halign, kInside.valign}));
}

}  // namespace
