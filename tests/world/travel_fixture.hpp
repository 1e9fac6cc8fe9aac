// A headless room for the ways out: the player's test poses, the game's sprite names (the exit's
// cell mask, the arrow, the door's two animations), the door sounds, and a second room to
// arrive in, where the player is placed at (96, 144).
#pragma once

#include <string>

#include "engine/core/runtime.hpp"
#include "player/chara0_fixture.hpp"
#include "state/global.hpp"
#include "world/walls.hpp"

namespace testing_support {

class TravelTest : public CharaTest {
  protected:
    static constexpr int kHere = 0, kThere = 1;
    static constexpr double kPlacedX = 96, kPlacedY = 144;

    TravelTest() {
        engine::RoomDef there;
        there.number = kThere;
        there.name = "there";
        there.width = 960;
        there.height = 480;
        engine::Placement p;
        p.kind = "Chara0";
        p.x = kPlacedX;
        p.y = kPlacedY;
        there.placements.push_back(p);
        rt().add_room(std::move(there));
    }

    // One wall cell (48 x 48) at (x, y).
    game::Colision& wall_cell(double x, double y) { return rt().create<game::Colision>(x, y); }
    // Frames until the room is `room`, at most `limit`; -1 when it never is.
    int frames_until_room(int room, int limit = 600) {
        for (int f = 1; f <= limit; ++f) {
            rt().frame();
            if (rt().room() == room) return f;
        }
        return -1;
    }
    game::Chara0* her() { return rt().find<game::Chara0>(); }
};

}  // namespace testing_support
