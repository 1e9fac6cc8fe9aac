/*
 * Builds a walled room with twelve wandering boxes and one box the player steers, to try out
 * sprites, collision, input and the following view. install() adds the drawn sprites to the
 * runtime, then a room whose placements name the registered kinds as text, and returns the room's
 * number. The sprite numbers tie the two halves together: each instance picks its picture by the
 * number install() registered it under.
 */
#include "testroom/test_room.hpp"

#include "engine/core/mathx.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"

namespace testroom {
namespace {

constexpr int kRoom = 0;
constexpr int kWidth = 1440, kHeight = 960;

// The stand-in sprites: drawn here so the room works whatever the art catalogue holds.
constexpr int kWallSprite = 9000, kMoverSprite = 9001, kWalkerSprite = 9002;

// A centred sprite of 24 has its origin at 12, so its position is its middle. The walls keep the
// origin at their corner, which lets them be placed on multiples of 48.
engine::Sprite solid_sprite(int number, const char* name, int size, engine::Pixel fill,
                            engine::Pixel edge, bool centred) {
    engine::Sprite s;
    s.number = number;
    s.name = name;
    s.width = s.height = size;
    s.xorigin = s.yorigin = centred ? size / 2 : 0;
    engine::Image img(size, size, fill);
    for (int i = 0; i < size; ++i) {
        // One pass draws all four sides, one pixel thick; the corners are simply written more than
        // once.
        img.at(i, 0) = img.at(i, size - 1) = img.at(0, i) = img.at(size - 1, i) = edge;
    }
    s.frames.push_back(std::move(img));
    return s;
}

class TestWall : public engine::Instance {
    ENGINE_KIND(TestWall, engine::Instance)
public:
    TestWall() {
        sprite_index = kWallSprite;
        solid = true;
        depth = 10;
    }
};
ENGINE_REGISTER(TestWall);

// Wanders in a straight line and turns back from walls.
class TestMover : public engine::Instance {
    ENGINE_KIND(TestMover, engine::Instance)
public:
    void on_create() override {
        sprite_index = kMoverSprite;
        speed = 2 + rt().random().real(2);
        direction = rt().random().real(360);
        image_speed = 0;
    }
    void on_step() override {
        // Each axis is tested alone at the next position, so a side wall turns only hspeed and the
        // box keeps its vertical course.
        if (!rt().place_free(*this, x + hspeed, y)) hspeed = -hspeed;
        if (!rt().place_free(*this, x, y + vspeed)) vspeed = -vspeed;
    }
};
ENGINE_REGISTER(TestMover);

// Walks with the arrow keys; the view follows it.
class TestWalker : public engine::Instance {
    ENGINE_KIND(TestWalker, engine::Instance)
public:
    void on_create() override {
        sprite_index = kWalkerSprite;
        depth = -10;
    }
    void on_step() override {
        auto& in = rt().input();
        // Opposite keys held together cancel to 0; right alone gives 4, left alone -4.
        const double dx = 4.0 * (in.key_held(engine::key::right) - in.key_held(engine::key::left));
        const double dy = 4.0 * (in.key_held(engine::key::down) - in.key_held(engine::key::up));
        // Testing the axes apart lets the walker slide along a wall when pushed into it
        // diagonally. The second test already uses the new x.
        if (dx != 0 && rt().place_free(*this, x + dx, y)) x += dx;
        if (dy != 0 && rt().place_free(*this, x, y + dy)) y += dy;
    }
    void on_draw_overlay() override {
        auto& c = rt().canvas();
        c.set_color(engine::rgba(255, 255, 255));
        c.set_font(2);
        c.set_halign(engine::HAlign::Left);
        c.set_valign(engine::VAlign::Top);
        // The "#" breaks the text into two lines.
        c.draw_text(12, 10, "Orvane Embers#test room: arrow keys move the box");
    }
};
ENGINE_REGISTER(TestWalker);

}  // namespace

int install(engine::Runtime& rt) {
    rt.sprites().add(solid_sprite(kWallSprite, "test_wall", 48, engine::rgba(90, 80, 110),
                                  engine::rgba(40, 34, 52), false));
    rt.sprites().add(solid_sprite(kMoverSprite, "test_mover", 24, engine::rgba(230, 170, 60),
                                  engine::rgba(120, 70, 20), true));
    rt.sprites().add(solid_sprite(kWalkerSprite, "test_walker", 32, engine::rgba(80, 200, 230),
                                  engine::rgba(20, 80, 110), true));

    engine::RoomDef room;
    room.number = kRoom;
    room.name = "R_Test";
    room.width = kWidth;
    room.height = kHeight;
    room.background_colour = engine::rgba(38, 66, 44);
    room.view.follow = "TestWalker";
    // Twice the walker's 4 pixels a step, so the view can keep up with it.
    room.view.hspeed = room.view.vspeed = 8;
    // Thirty walls fill the width exactly, the last at x 1392; the bottom row stands at y 912.
    for (int x = 0; x < kWidth; x += 48) {
        room.placements.push_back({"TestWall", double(x), 0, 1, 1, {}});
        room.placements.push_back({"TestWall", double(x), double(kHeight - 48), 1, 1, {}});
    }
    // Runs from 48 to 864, since the rows above have already filled the corners.
    for (int y = 48; y < kHeight - 48; y += 48) {
        room.placements.push_back({"TestWall", 0, double(y), 1, 1, {}});
        room.placements.push_back({"TestWall", double(kWidth - 48), double(y), 1, 1, {}});
    }
    // Walls at x 480 to 960, every 96 pixels, leave gaps of 48 that the 32-pixel walker fits
    // through.
    for (int i = 0; i < 6; ++i)
        room.placements.push_back({"TestWall", 480.0 + 96 * i, 432, 1, 1, {}});
    room.placements.push_back({"TestWalker", 240, 240, 1, 1, {}});
    // Spread over x 200 to 1080 and, by i % 3, over the heights 600, 660 and 720, clear of the
    // walls.
    for (int i = 0; i < 12; ++i)
        room.placements.push_back({"TestMover", 200.0 + 80 * i, 600.0 + (i % 3) * 60, 1, 1, {}});
    rt.add_room(std::move(room));
    return kRoom;
}

}  // namespace testroom
