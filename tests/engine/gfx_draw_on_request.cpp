// Headless frames that nobody looks at skip the pixels but not the drawing: with rasterising off
// the screen keeps its pixels while every draw call, the draw state and the surfaces behave as
// ever, and a runtime drawing on request runs every draw handler and gives the same picture as
// one that draws every frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "gfx_fixture.hpp"
#include "runtime_fixture.hpp"

namespace {

using engine::Canvas;
using engine::rgba;

class RasterOff : public gfx_test::CanvasTest {
  protected:
    void SetUp() override {
        engine::Sprite s;
        s.number = 0;
        s.width = s.height = 8;
        s.frames.emplace_back(8, 8, rgba(0, 200, 0));
        sprites.add(s);
        canvas.begin_frame(64, 32, black);
        canvas.set_color(white);
    }
};

TEST_F(RasterOff, NoDrawCallChangesTheScreen) {
    const std::vector<std::pair<std::string, std::function<void(Canvas&)>>> draws = {
        {"sprite", [](Canvas& c) { c.draw_sprite(0, 0, 4, 4); }},
        {"rectangle", [](Canvas& c) { c.draw_rectangle(1, 1, 20, 20, false); }},
        {"roundrect", [](Canvas& c) { c.draw_roundrect(1, 1, 30, 20, false); }},
        {"circle", [](Canvas& c) { c.draw_circle(10, 10, 6, false); }},
        {"line", [](Canvas& c) { c.draw_line(0, 0, 60, 30); }},
        {"wide line", [](Canvas& c) { c.draw_line(0, 0, 60, 30, 4); }},
        {"triangle", [](Canvas& c) { c.draw_triangle(0, 0, 30, 0, 0, 30, false); }},
        {"point", [](Canvas& c) { c.draw_point(3, 3); }},
        {"text", [](Canvas& c) { c.draw_text(2, 2, "Dadad"); }},
        {"clear", [](Canvas& c) { c.clear(rgba(9, 9, 9)); }},
    };
    for (const auto& [name, draw] : draws) {
        canvas.set_raster(true);
        canvas.begin_frame(64, 32, black);
        draw(canvas);
        ASSERT_NE(gfx_test::count(canvas.screen(), black), 64 * 32)
            << name << " draws nothing at all";
        canvas.begin_frame(64, 32, black);
        canvas.set_raster(false);
        draw(canvas);
        EXPECT_EQ(gfx_test::count(canvas.screen(), black), 64 * 32) << name;
    }
}

TEST_F(RasterOff, BeginFrameStillSizesTheScreenAndStateStillChanges) {
    canvas.set_raster(false);
    canvas.begin_frame(40, 24, white);
    EXPECT_EQ(canvas.screen().width, 40);
    EXPECT_EQ(canvas.screen().height, 24);
    canvas.set_alpha(0.25);
    canvas.set_halign(engine::HAlign::Center);
    EXPECT_DOUBLE_EQ(canvas.alpha(), 0.25);
    EXPECT_EQ(canvas.halign(), engine::HAlign::Center);
    EXPECT_GT(canvas.string_width("Dadad"), 0);
}

// A surface keeps its picture across frames, so a frame that skips the screen's pixels must
// still draw into it: a later picture shows it.
TEST_F(RasterOff, SurfacesAreStillDrawnInto) {
    const int s = canvas.surface_create(16, 16);
    canvas.set_raster(false);
    ASSERT_TRUE(canvas.surface_set_target(s));
    canvas.draw_rectangle(0, 0, 15, 15, false);
    canvas.surface_reset_target();
    canvas.draw_surface(s, 0, 0);
    EXPECT_EQ(gfx_test::count(canvas.screen(), white), 0);
    canvas.set_raster(true);
    canvas.draw_surface(s, 0, 0);
    EXPECT_EQ(gfx_test::count(canvas.screen(), white), 16 * 16);
}

// Its draw handler moves it, as some of the game's do: skipping the handler would show.
class T_DrawMover : public engine::Instance {
    ENGINE_KIND(T_DrawMover, engine::Instance)
  public:
    int draws = 0;
    void on_draw() override {
        ++draws;
        x += 3;
        draw_self();
    }
};
ENGINE_REGISTER(T_DrawMover);

class DrawOnRequest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        add_room(0, 480, 480);
        rt().start(0);
    }
    // Ten frames from a fresh mover; the picture of the last one.
    engine::Image ten_frames(bool on_request, T_DrawMover*& mover) {
        rt().set_draw_on_request(on_request);
        rt().destroy_kind(T_DrawMover::static_kind());
        mover = &rt().create<T_DrawMover>(0, 0);
        mover->sprite_index = 0;
        for (int f = 1; f <= 10; ++f) {
            if (f == 10) rt().want_picture();
            rt().frame();
        }
        return rt().screen();
    }
};

TEST_F(DrawOnRequest, EveryHandlerRunsAndTheAskedPictureIsTheSame) {
    T_DrawMover* mover = nullptr;
    const engine::Image every = ten_frames(false, mover);
    EXPECT_EQ(mover->draws, 10);
    const engine::Image asked = ten_frames(true, mover);
    EXPECT_EQ(mover->draws, 10);
    EXPECT_EQ(mover->x, 30);
    EXPECT_EQ(asked.width, every.width);
    EXPECT_EQ(asked.pixels, every.pixels);
}

TEST_F(DrawOnRequest, FramesNotAskedForLeaveTheLastPicture) {
    T_DrawMover* mover = nullptr;
    const engine::Image asked = ten_frames(true, mover);
    rt().frame();
    EXPECT_EQ(mover->draws, 11);
    EXPECT_EQ(rt().screen().pixels, asked.pixels);
    rt().want_picture();
    rt().frame();
    EXPECT_NE(rt().screen().pixels, asked.pixels) << "the mover has moved on";
}

}  // namespace
