// The candles: the ghost candle calls up its Foghost and times its flame, the flame caves'
// candles speak of each other in whatever order they are lit, the statue candle speaks and
// answers the puzzle hint, the hate candles' flames, and the set-up lighting a solved candle.
#include "puzzles/candles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "frame/txt.hpp"
#include "monsters/deadfa.hpp"
#include "rooms/setup_routines.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"
#include "world/placed_fixture.hpp"

namespace {

using game::CandelaFoghost;
using game::Foghost;
using game::global;
using game::TXT;

class Candles : public testing_support::PlacedTest {
  protected:
    // Lines of file 14 from `first`, as the bubble should show them.
    std::vector<std::string> lines(int first, int count) {
        game::DialogCursor cur;
        game::dialog_init(cur, 14, first);
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) out.push_back(game::dialog_get(cur));
        game::dialog_close(cur);
        return out;
    }
    // The number of speakers is also the expected number of pages, and page i must hold line first
    // + i. A missing bubble ends only this helper, not the test that called it.
    void expect_bubble(int first, std::vector<engine::InstanceId> speakers) {
        TXT* t = rt().find<TXT>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->pages(), int(speakers.size()));
        const std::vector<std::string> want = lines(first, int(speakers.size()));
        for (std::size_t i = 0; i < speakers.size(); ++i) {
            EXPECT_EQ(t->txt[i], want[i]) << "page " << i;
            EXPECT_EQ(t->per[i], speakers[i]) << "page " << i;
        }
        EXPECT_EQ(t->dok, 1);
    }
    // Lit as a fire shot lights it: the flame, then its user event.
    void light(game::Candela& c) {
        c.prender();
        rt().perform_user(c, game::CandelaPuzzleL::kUserPrendida);
    }
    // Each call registers a room under a number of its own, 20, 21, 22 and so on, since only the
    // name matters to the tests. The counter moves on only after the same number has been used for
    // both the definition and the jump.
    void enter_room_named(const std::string& name) {
        engine::RoomDef r;
        r.number = next_room_;
        r.name = name;
        rt().add_room(std::move(r));
        rt().goto_room(next_room_++);
        frames(1);
    }
    // Does no harm when no bubble is open; the frame runs either way.
    void close_bubble() {
        if (TXT* t = rt().find<TXT>()) rt().destroy(*t);
        frames(1);
    }

  private:
    int next_room_ = 20;
};

TEST_F(Candles, TheGhostCandleCallsUpItsGhostTwoFramesAfterCreationUnlessTold) {
    // The candle told not to call comes last, because its branch leaves by continue and skips the
    // clean-up at the end of the loop.
    for (int automatic : {1, 0}) {
        SCOPED_TRACE(automatic);
        auto& c = rt().create<CandelaFoghost>(96, 144);
        // Set after creation but before the first frame; the two-frame delay is what gives a
        // placed candle time to be told.
        c.auto_ = automatic;
        frames(1);
        EXPECT_EQ(rt().count<Foghost>(), 0);
        frames(1);
        if (automatic == 0) {
            EXPECT_EQ(rt().count<Foghost>(), 0);
            // -1 is the value for no ghost. Otherwise myfog holds the ghost's id as a double,
            // hence the cast in the check below.
            EXPECT_EQ(c.myfog, -1);
            continue;
        }
        Foghost* fog = rt().find<Foghost>();
        ASSERT_NE(fog, nullptr);
        EXPECT_EQ(c.myfog, double(fog->id()));
        EXPECT_EQ(fog->x, 96 + 24);
        EXPECT_EQ(fog->y, 144 - 8);
        rt().destroy(c);
        rt().destroy(*fog);
    }
}

TEST_F(Candles, FireWakesTheGhostAndTheFlameGoesOutAfter240FramesWithoutReArming) {
    auto& c = rt().create<CandelaFoghost>(96, 144);
    frames(2);
    ASSERT_NE(rt().find<Foghost>(), nullptr);
    const engine::InstanceId fog = rt().find<Foghost>()->id();
    // Looks the ghost up by id each time, so no stale pointer is kept across frames. If it has
    // gone, the exception fails the test where a null dereference would crash it.
    auto ghost = [&]() -> Foghost& {
        Foghost* f = rt().get<Foghost>(fog);
        if (!f) throw std::runtime_error("the ghost is gone");
        return *f;
    };
    // Forced to 1 first, so that the 0 expected after the fire can only come from the candle's
    // event.
    ghost().imu = 1;

    rt().perform_user(c, CandelaFoghost::kUserFuego);
    EXPECT_EQ(c.ok, 1);
    EXPECT_EQ(rt().count<game::LlamaCand>(), 1);
    EXPECT_EQ(c.myflame, double(rt().find<game::LlamaCand>()->id()));
    EXPECT_EQ(ghost().imu, 0);  // the ghost's "lit" event: still and open to spells
    EXPECT_EQ(plays(game::S_Vela), 1);

    frames(100);
    rt().perform_user(c, CandelaFoghost::kUserFuego);  // fire again while it burns
    EXPECT_EQ(rt().count<game::LlamaCand>(), 1);
    EXPECT_EQ(plays(game::S_Vela), 1);
    // 100 + 139 = 239 frames since the first fire, one short of the end. Had the second fire
    // started the time again, the flame would last until frame 340.
    frames(139);
    EXPECT_EQ(c.ok, 1);
    frames(1);  // 240 frames after it was first lit
    EXPECT_EQ(c.ok, 0);
    EXPECT_EQ(c.myflame, -1);
    EXPECT_EQ(rt().count<game::LlamaCand>(), 0);
    EXPECT_EQ(ghost().imu, 1);  // the ghost's "out" event
}

TEST_F(Candles, AGhostCandleWithoutItsGhostStillBurnsAndGoesOutQuietly) {
    auto& c = rt().create<CandelaFoghost>(96, 144);
    // With no ghost ever made, myfog has nothing to point to, and both lighting and going out must
    // cope with that. The sound count of 0, against 1 in the test above, shows that S_Vela depends
    // on the ghost.
    c.auto_ = 0;
    rt().perform_user(c, CandelaFoghost::kUserFuego);
    EXPECT_EQ(c.ok, 1);
    EXPECT_EQ(plays(game::S_Vela), 0);
    frames(240);
    EXPECT_EQ(c.ok, 0);
    EXPECT_EQ(rt().count<game::LlamaCand>(), 0);
}

TEST_F(Candles, InEveryOrderOnlyTheThirdFlameCaveCandleSaysAllBurnAndSetsFlag50) {
    // Sorted ascending, because next_permutation stops after the last ordering and reaches all six
    // only from the first one.
    std::array<int, 3> order = {45, 47, 49};
    do {
        SCOPED_TRACE(std::to_string(order[0]) + " " + std::to_string(order[1]) + " " +
                     std::to_string(order[2]));
        // The flags outlive the candles, so each order has to start from cleared ones or the first
        // candle could already count as the third.
        for (int flag : {45, 47, 49, 50}) global.puzzle[flag] = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            auto& c = rt().create<game::CandelaPuzzleL>(48.0 * i, 0);
            c.pid = order[i];
            light(c);
            EXPECT_EQ(global.puzzle[order[i]], 1);
            EXPECT_EQ(global.ok, 0);
            if (i < 2) {
                expect_bubble(89, {game::kHablaNadie, game::kHablaChara});
                EXPECT_EQ(global.puzzle[50], 0);
            } else {
                expect_bubble(92, {game::kHablaChara, game::kHablaChara});
                EXPECT_EQ(global.puzzle[50], 1);
            }
            // expect_bubble takes whichever TXT it finds, so the old one must be gone before the
            // next candle speaks.
            close_bubble();
        }
        // Clears out everything, flames included, so that the next order begins in an empty room.
        for (engine::Instance* i : rt().all_of(engine::kNoKind, true)) rt().destroy(*i);
        frames(1);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Candles, TheStatueCandleSpeaksSetsItsFlagAndIsUnsolvedOnlyWhileUnlit) {
    auto& c = rt().create<game::CandelaEstatua>(0, 0);
    c.pid = 194;
    // Asked before lighting, so that the change to false is shown to come from the flame.
    EXPECT_TRUE(c.unsolved());
    light(c);
    EXPECT_FALSE(c.unsolved());
    EXPECT_EQ(global.puzzle[194], 1);
    EXPECT_EQ(global.ok, 0);
    expect_bubble(95, {game::kHablaNadie, game::kHablaChara, game::kHablaChara});
}

TEST_F(Candles, TheSetUpLightsACandleWhoseFlagIsSet) {
    // Only flag 52 is set; 53 stays 0, so the two candles differ in nothing but their flag.
    global.puzzle[52] = 1;
    auto& lit = rt().create<game::CandelaEstatua>(0, 0);
    auto& unlit = rt().create<game::CandelaEstatua>(96, 0);
    game::check_candela(lit, 52);
    game::check_candela(unlit, 53);
    EXPECT_EQ(lit.ok, 1);
    EXPECT_EQ(unlit.ok, 0);
    // The set-up stores the flag number even in a candle it leaves dark, so that lighting it later
    // can record the right flag.
    EXPECT_EQ(unlit.pid, 53);
    auto flames = rt().all_of(game::LlamaCand::static_kind());
    // Fatal on a mismatch, because the lines below index the first flame.
    ASSERT_EQ(flames.size(), 1u);
    EXPECT_EQ(flames[0]->x, 0 + 23);
    EXPECT_EQ(flames[0]->y, 0 + 9);
    EXPECT_EQ(rt().find<TXT>(), nullptr);  // no line at set-up
}

TEST_F(Candles, HateCandlesBurnDarkExceptInTheTwoRoomsOfPlainFlames) {
    struct Case {
        const char* room;
        const char* flame;
    };
    const Case cases[] = {
        {"Odio9", "sp_llama_odio"}, {"EntradaOdio", "sp_fx_llama"}, {"REFinal5", "sp_fx_llama"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        // The room comes before the candle: a hate candle is already burning when created, with no
        // frame run and no event, so its flame is chosen from the room entered by then.
        enter_room_named(c.room);
        auto& candle = rt().create<game::CandelaOdio>(0, 0);
        EXPECT_EQ(candle.ok, 1);
        game::LlamaCand* flame = rt().find<game::LlamaCand>();
        ASSERT_NE(flame, nullptr);
        EXPECT_EQ(flame->sprite_index, sprite(c.flame));
        rt().destroy(*flame);
        rt().destroy(candle);
    }
}

}  // namespace
