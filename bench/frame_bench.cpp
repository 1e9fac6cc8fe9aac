// The cost of one frame with N moving instances in a 3840 x 3840 room: each mover tests its mask
// against the walls ahead every frame (place_free) and has collision handlers for walls and for
// the other movers, so the broad phase is exercised both ways.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"

namespace {

// Times whole runtime frames as the number of bouncing movers grows. The benchmark builds a
// headless runtime, adds two box sprites, starts a walled room, scatters the movers and only then
// enters the timed loop. Walls come from room placements by kind name, while movers are created
// directly, so setup stays out of the measurement.
constexpr int kRoomSize = 3840;

class BenchWall : public engine::Instance {
    ENGINE_KIND(BenchWall, engine::Instance)
  public:
    BenchWall() {
        // Sprite numbers tie the kinds to the boxes added in FrameStep: 0 is the 48-pixel wall, 1
        // the 24-pixel mover.
        sprite_index = 0;
        solid = true;
    }
};
ENGINE_REGISTER(BenchWall);

class BenchMover : public engine::Instance {
    ENGINE_KIND(BenchMover, engine::Instance)
  public:
    static void declare(engine::KindDecl& d) {
        d.collides_with<BenchWall>().collides_with<BenchMover>();
    }
    long touches = 0;
    BenchMover() { sprite_index = 1; }
    // Each axis is tried alone from the current position, so a wall ahead in x reverses hspeed and
    // leaves vspeed as it was.
    void on_step() override {
        if (!rt().place_free(*this, x + hspeed, y)) hspeed = -hspeed;
        if (!rt().place_free(*this, x, y + vspeed)) vspeed = -vspeed;
    }
    void on_collision(engine::KindId, engine::Instance&) override { ++touches; }
};
ENGINE_REGISTER(BenchMover);

engine::Sprite box(int number, int size) {
    engine::Sprite s;
    s.number = number;
    s.width = s.height = size;
    // The mover's origin is its centre (12, 12); the wall's stays at its top-left corner, so walls
    // tile at multiples of 48.
    s.xorigin = s.yorigin = number == 1 ? size / 2 : 0;
    s.frames.emplace_back(size, size, engine::rgba(200, 200, 200));
    return s;
}

void FrameStep(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "orvane-bench-save";
    engine::RuntimeConfig cfg;
    cfg.headless = true;
    cfg.save_dir = dir;
    cfg.bitmap_fonts_only = true;
    engine::Runtime rt(cfg);
    rt.sprites().add(box(0, 48));
    rt.sprites().add(box(1, 24));
    engine::RoomDef room;
    room.number = 0;
    room.name = "bench";
    room.width = room.height = kRoomSize;
    // 3840 / 48 gives 80 walls a side, from 0 to 3792; each corner gets two.
    for (int i = 0; i < kRoomSize; i += 48) {
        room.placements.push_back({"BenchWall", double(i), 0, 1, 1, {}});
        room.placements.push_back({"BenchWall", double(i), kRoomSize - 48.0, 1, 1, {}});
        room.placements.push_back({"BenchWall", 0, double(i), 1, 1, {}});
        room.placements.push_back({"BenchWall", kRoomSize - 48.0, double(i), 1, 1, {}});
    }
    // Fixed multipliers scatter the inner walls identically every run: i = 6 lands at x = 96 +
    // 3678 % 3600 = 174.
    for (int i = 0; i < 200; ++i)
        room.placements.push_back(
            {"BenchWall", 96.0 + (i * 613) % 3600, 96.0 + (i * 389) % 3600, 1, 1, {}});
    rt.add_room(std::move(room));
    rt.start(0);
    engine::Random rnd;
    // The fixed seed keeps the movers' starting layout repeatable between runs.
    rnd.seed(7);
    for (int i = 0; i < state.range(0); ++i) {
        auto& m =
            rt.create<BenchMover>(100 + rnd.real(kRoomSize - 200), 100 + rnd.real(kRoomSize - 200));
        m.speed = 2 + rnd.real(2);
        m.direction = rnd.real(360);
    }
    for (auto _ : state) rt.frame();
    // One item is one mover for one frame, so rates compare across the four sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove_all(dir);
}
BENCHMARK(FrameStep)->Arg(100)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
