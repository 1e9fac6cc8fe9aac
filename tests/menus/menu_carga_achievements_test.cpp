// The load screen grants again what a loaded game has earned: a game saved with bracelet level
// 3, continued from its slot, leaves the store holding the three bracelet achievements.
#include <gtest/gtest.h>

#include "engine/data/base64.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "menus/menu_carga.hpp"
#include "platform/achievement_store.hpp"
#include "platform/achievements.hpp"
#include "platform/saved_record.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"
#include "state/system.hpp"

namespace {

using game::global;
using game::MenuCarga;
namespace key = engine::key;

// Puts the load screen in room 1 of three bare rooms, with room 2 carrying the name RLogoFin, on a
// pretended Linux desktop. The pretence comes first and init_achievements() last, once the runtime
// has started.
class LoadScreenAchievements : public testing_support::StateTest {
  protected:
    LoadScreenAchievements() {
        game::pretend_system_for_tests(game::OsKind::Linux, game::DeviceKind::Desktop);
        game::carga();
        global.st_lang = "en";
        testing_support::use_game_names(rt());
        for (int n : {0, 1, 2}) add_room(n);
        engine::RoomDef logo = *rt().room_def(2);
        logo.name = "RLogoFin";
        rt().add_room(logo);
        rt().start(1);
        game::init_achievements();
    }
    template <class F>
    bool run_until(F done, int limit = 300) {
        // The condition is tested before each frame and once more after the last, so one that
        // comes true on frame 300 still counts.
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }
    void press(int k) {
        rt().input().key_down(k);
        frames(1);
        rt().input().key_up(k);
    }
};

TEST_F(LoadScreenAchievements, ALoadedGameGrantsWhatItHasEarned) {
    global.brazalete = 3;
    // partida_g(0) is taken while the bracelet level is 3, so the record holds that level. Slot 0
    // lives in the folder slot1.
    std::string bytes = engine::base64_encode(game::partida_g(0));
    bytes.push_back('\0');
    ASSERT_TRUE(files().write_file("saved/slot1/data", bytes));
    // Sets the live state up afresh after the write, so the 3 expected at the end has to come from
    // the file.
    game::carga();

    MenuCarga& m = rt().create<MenuCarga>(0, 0);
    ASSERT_TRUE(run_until([&] { return m.ok == 1; }));
    press(key::z);  // slot 0
    ASSERT_TRUE(run_until([&] { return m.ok == 1; }));
    // Choosing the card grants nothing yet; the three achievements appear once the load has
    // finished.
    EXPECT_TRUE(game::store_held().empty());
    press(key::z);  // continue
    ASSERT_TRUE(run_until([&] { return m.hecho == 1; }));
    EXPECT_EQ(global.brazalete, 3);
    EXPECT_EQ(game::store_held(),
              (std::vector<std::string>{"ACH_BRACELET_1", "ACH_BRACELET_2", "ACH_BRACELET_3"}));
}

}  // namespace
