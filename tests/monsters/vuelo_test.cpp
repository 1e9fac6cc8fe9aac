// The flyers' shared rules: the turn of a blocked flyer, the walking blade's turn, and the
// push-out back to the start point and out of flyer blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/mathx.hpp"
#include "monsters/barreras.hpp"
#include "monsters/voladores_fixture.hpp"
#include "world/ground_marks.hpp"

using testing_support::VueloPrueba;

namespace {

// These tests put one flyer at (kX, kY), wall off chosen spots around it and compare the direction
// or position the flight rules give with a table. VueloTest supplies the flyer and places 3 x 3
// obstacles one step of kSpeed away, so a rule that looks one step ahead meets exactly the
// directions a case names. The blocked turns depend on a random sign, so for_both_signs replays
// each turn with known seeds and tells the test which sign to expect. Obstacles stay until they
// are destroyed, so a case must clear the earlier ones or build on them on purpose.
constexpr double kX = 200, kY = 200, kSpeed = 10;

class VueloTest : public testing_support::VoladoresTest {
  protected:
    VueloPrueba& flyer() {
        auto& f = rt().create<VueloPrueba>(kX, kY);
        f.speed = kSpeed;
        return f;
    }
    // A 3 x 3 block over the point one step of kSpeed from the flyer in direction d.
    template <class Make>
    void over_step(double d, Make make) {
        // Rounding puts the block on whole pixels. For d = 45 the step is 7.07 wide, so tx is 207
        // and the block spans 206 to 209, clear of the one for d = 90, which spans 199 to 202.
        const double tx = std::round(kX + engine::lengthdir_x(kSpeed, d));
        const double ty = std::round(kY + engine::lengthdir_y(kSpeed, d));
        make(tx - 1, ty - 1, tx + 2, ty + 2);
    }
    void clear_blocks() {
        for (engine::KindId k :
             {game::ColisionVoladores::static_kind(), testing_support::MuroPrueba::static_kind(),
              game::NoEnemigo::static_kind()})
            rt().destroy_kind(k);
    }
    // Runs `turn` with each of several seeds; the sign s it drew is read from the same seed.
    template <class Turn>
    void for_both_signs(Turn turn) {
        // The generator is seeded, asked for the sign, then seeded again, so the turn draws the
        // same sign as its first random value. This holds only while the rule makes that same
        // two-way choice before any other draw.
        std::set<double> seen;
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            rt().random().seed(seed);
            const double s = rt().random().choose({1.0, -1.0});
            rt().random().seed(seed);
            turn(s);
            seen.insert(s);
        }
        // If the twelve seeds gave one sign only, half of each table would go unchecked, so both
        // signs must have turned up.
        ASSERT_EQ(seen.size(), 2u);
    }
};

// Adding 720 keeps the operand of fmod positive, since fmod keeps the sign of its first argument.
// For d = 300 and a turn of 315, 1335 leaves 255.
double wrap(double d) { return std::fmod(d + 720, 360.0); }

struct BounceCase {
    std::vector<double> blocked;  // relative to d
    double plus, minus;           // the answer relative to d for s = +1 and s = -1
};

TEST_F(VueloTest, ABlockedFlyerTriesTheDiagonalsThenTheSidesNeverBackAndElseKeepsItsWay) {
    const std::vector<double> diagonals{45, 135, 225, 315};
    auto with = [](std::vector<double> v, std::initializer_list<double> more) {
        v.insert(v.end(), more);
        return v;
    };
    // Each row closes more directions than an open field. With only 45 closed, s = +1 must give
    // 135 and s = -1 must give 315; with the four diagonals closed, the sides 90 and 270 come into
    // use.
    const std::vector<BounceCase> cases{
        {{}, 45, 45},
        {{45}, 135, 315},
        {{45, 315}, 135, 225},
        {{45, 135, 315}, 225, 225},
        {diagonals, 90, 270},
        {with(diagonals, {90}), 270, 270},
        {with(diagonals, {90, 270}), 0, 0},  // straight back is open, and never taken
        {with(diagonals, {90, 270, 180}), 0, 0},
    };
    auto& f = flyer();
    // The second heading, 300, makes the sums pass 360: a turn of 90 must come back as 30, not
    // 390.
    for (double d : {0.0, 300.0})
        for (const BounceCase& c : cases) {
            // The same flyer serves every case, so blocks left from the last row would close
            // directions this row expects open.
            clear_blocks();
            for (double rel : c.blocked)
                over_step(d + rel, [&](double x1, double y1, double x2, double y2) {
                    block(x1, y1, x2, y2);
                });
            for_both_signs([&](double s) {
                EXPECT_DOUBLE_EQ(game::bounce_move(f, d), wrap(d + (s > 0 ? c.plus : c.minus)))
                    << "d " << d << ", s " << s << ", " << c.blocked.size() << " blocked";
            });
        }
}

TEST_F(VueloTest, TheBladeTurnsAQuarterEitherWayPastWallsAndMarkersButNeverBack) {
    auto& f = flyer();
    auto wall_at = [&](double d) {
        over_step(d, [&](double x1, double y1, double x2, double y2) { wall(x1, y1, x2, y2); });
    };
    auto marker_at = [&](double d) {
        over_step(d, [&](double x1, double y1, double x2, double y2) {
            auto& n = rt().create<game::NoEnemigo>(x1, y1);
            // A marker gets the test wall's mask and is stretched by 3 both ways, so it stands in
            // the way just as a wall from wall_at would.
            n.mask_index = testing_support::kMuroSprite;
            n.image_xscale = x2 - x1;
            n.image_yscale = y2 - y1;
        });
    };
    // Heading 180 makes the two quarter turns 270 and 90, and the way back 0.
    const double d = 180;
    for_both_signs(
        [&](double s) { EXPECT_DOUBLE_EQ(game::bounce_move_girofa(f, d), s > 0 ? 270 : 90); });
    // The obstacles pile up from here: first 270 is closed and both signs must give 90, then 90 is
    // closed too and the blade keeps 180.
    wall_at(270);
    for_both_signs([&](double) { EXPECT_DOUBLE_EQ(game::bounce_move_girofa(f, d), 90); });
    marker_at(90);
    // A flyer block is no obstacle to it; the way back (0) is open and still not taken.
    over_step(0, [&](double x1, double y1, double x2, double y2) { block(x1, y1, x2, y2); });
    for_both_signs([&](double) { EXPECT_DOUBLE_EQ(game::bounce_move_girofa(f, d), d); });
}

using Offset = std::pair<double, double>;

TEST_F(VueloTest, AFlyerGoesBackToItsStartThenOutOfFlyerBlocksByTheFirstClearOffset) {
    // Letters give the direction and digits the pixels; y grows downward, so u has a negative dy.
    const Offset c{0, 0}, u3{0, -3}, d3{0, 3}, r3{3, 0}, l3{-3, 0};
    const Offset u6{0, -6}, d6{0, 6}, r6{6, 0}, l6{-6, 0};
    // Each row blocks the spots tried so far and expects the next in the order, which fixes the
    // order itself. When all nine are blocked the flyer stays at its start point, overlap and all.
    const std::vector<std::pair<std::vector<Offset>, Offset>> cases{
        {{}, c},
        {{c}, u3},
        {{c, u3}, d3},
        {{c, u3, d3}, r3},
        {{c, u3, d3, r3}, l3},
        {{c, u3, d3, r3, l3}, u6},
        {{c, u3, d3, r3, l3, u6}, d6},
        {{c, u3, d3, r3, l3, u6, d6}, r6},
        {{c, u3, d3, r3, l3, u6, d6, r6}, l6},
        {{c, u3, d3, r3, l3, u6, d6, r6, l6}, c},
    };
    for (const auto& [blocked, move] : cases) {
        rt().destroy_kind(game::ColisionVoladores::static_kind());
        auto& f = flyer();
        // One-pixel blocks close a single spot each, without reaching the offsets 3 pixels away.
        for (auto [dx, dy] : blocked) block(kX + dx, kY + dy, kX + dx + 1, kY + dy + 1);
        // The flyer is moved away after its creation, so ending at (kX, kY) plus the offset shows
        // that the call used the point of creation and not the current place.
        f.x = kX + 40;
        f.y = kY - 25;
        game::recalcula_voladores(f);
        EXPECT_DOUBLE_EQ(f.x, kX + move.first) << blocked.size() << " blocked";
        EXPECT_DOUBLE_EQ(f.y, kY + move.second) << blocked.size() << " blocked";
        rt().destroy(f);
    }
}

TEST_F(VueloTest, WallsAndHolesAtTheStartDoNotPushAFlyer) {
    // The wall and the hole sit right on the start point; were they treated like flyer blocks, the
    // flyer would end 3 pixels off.
    pixel_wall(kX, kY);
    pixel_hole(kX, kY);
    auto& f = flyer();
    f.x = kX + 9;
    game::recalcula_voladores(f);
    EXPECT_DOUBLE_EQ(f.x, kX);
    EXPECT_DOUBLE_EQ(f.y, kY);
}

}  // namespace
