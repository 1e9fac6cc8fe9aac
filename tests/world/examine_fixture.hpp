// A room for the fixtures the player examines: her pose sprites (feet box x - 9 .. x + 10,
// y + 12 .. y + 28), the room controller past its fade-in, new-game state, the shipped texts and
// effects on, with control in her hands. Fixtures stand at (kFx, kFy); the helpers put her a
// given gap away from one side of that square.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keys.hpp"
#include "frame/ctrl.hpp"
#include "player/chara0_fixture.hpp"
#include "state/game_state.hpp"

namespace testing_support {

class ExamineTest : public CharaTest {
  protected:
    static constexpr double kFx = 480, kFy = 240;

    ExamineTest() {
        game::carga();
        game::global.FX = 1;
        enter();
        ctrl_ = &rt().create<game::CTRL>(0, 0);
        hero_ = &player(kFx + 24, kFy + 200);
        for (int i = 0; i < 60 && game::global.ok != 1; ++i) frames(1);
        rt().audio().clear_log();
    }

    game::Chara0& hero() { return *hero_; }
    game::CTRL& ctrl() { return *ctrl_; }

    // Her box `gap` pixels from that side of the square at (kFx, kFy), level with its middle.
    void stand_left(double gap) { at(kFx - 10 - gap, kFy + 14); }
    void stand_right(double gap) { at(kFx + 57 + gap, kFy + 14); }
    void stand_below(double gap) { at(kFx + 24, kFy + 36 + gap); }
    void stand_above(double gap) { at(kFx + 24, kFy - 28 - gap); }
    void at(double x, double y) {
        hero_->x = x;
        hero_->y = y;
    }

    void press_z() { press(engine::key::z); }
    void press(int key) {
        rt().input().key_down(key);
        frames(1);
        rt().input().key_up(key);
    }
    // Frames until `done` holds, at most `limit`; false when it never did.
    template <class F>
    bool run_until(F done, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    // The sounds started, in order.
    std::vector<int> sounds_played() const {
        std::vector<int> out;
        for (const std::string& l : rt_->audio().log())
            if (l.rfind("play ", 0) == 0) out.push_back(std::stoi(l.substr(5)));
        return out;
    }

  private:
    game::CTRL* ctrl_ = nullptr;
    game::Chara0* hero_ = nullptr;
};

}  // namespace testing_support
