// The recycling chooser: it opens on the whole stock, offers OK only while something is held,
// steps no quantity with one or none, and a held arrow (key, pad stick or finger) starts
// repeating 50 frames after its press and steps every 5 frames, wrapping, until it is let go.
#include "items/elegir_reciclar.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/border_text.hpp"
#include "frame/freeze_fixture.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/sounds.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"

namespace {

using game::ElegirReciclar;
using game::global;
namespace key = engine::key;

// Stands in for the object that opens the chooser. The chooser is given its id, leaves its choice
// in sel and cantidad_sell and sets off the alarm counted here, so answers shows how often it
// replied.
class ReciclarTestAsker : public engine::Instance, public game::Comprador {
    ENGINE_KIND(ReciclarTestAsker, engine::Instance)
  public:
    int answers = 0;
    void on_alarm(int n) override {
        if (n == game::Chooser::kAskerAnswer) ++answers;
    }
};

class RecyclingChooser : public testing_support::FreezeTest {
  protected:
    RecyclingChooser() {
        global.FX = 1;
        asker_ = &rt().create<ReciclarTestAsker>(0, 0);
        // No answer is -1, so an answer of 0 can be told from none at all.
        asker_->sel = -1;
        asker_->cantidad_sell = -1;
    }
    // Both settings reach beyond the test, so they are undone here, which also happens after a
    // failed ASSERT.
    ~RecyclingChooser() override {
        game::watch_border_text({});
        game::stop_pretending_system();
    }
    // Opened on `held` items and faded in, ready for keys.
    ElegirReciclar& open(double held, double precio = 5) {
        ElegirReciclar& e = rt().create<ElegirReciclar>(0, 0);
        // The fields are filled in before the first frame runs. The sound log is cleared last, so
        // plays() counts just what the test's own input causes.
        e.ctrl = asker_->id();
        e.str_potion = "Monster's Bone";
        e.precio = precio;
        e.max_potion = held;
        e.current_potion = held;
        frames(20);
        rt().audio().clear_log();
        return e;
    }
    void hold(int k) { rt().input().key_down(k); }
    void let_go(int k) { rt().input().key_up(k); }
    std::vector<std::string> labels_drawn() {
        std::vector<std::string> seen;
        // The watcher writes to the local list by reference, so it has to be taken off again
        // before the function returns.
        game::watch_border_text(
            [&](double, double, std::string_view text) { seen.emplace_back(text); });
        frames(1);
        game::watch_border_text({});
        return seen;
    }
    // The quantity after each of `n` frames.
    std::vector<double> trace(const ElegirReciclar& e, int n) {
        std::vector<double> out;
        for (int i = 0; i < n; ++i) {
            frames(1);
            out.push_back(e.cantidad);
        }
        return out;
    }
    // The frames (from 1) at which the trace changed.
    static std::vector<int> steps_of(const std::vector<double>& t, double before) {
        // A step is a change of value, wraps included: from 10, the trace 9, 9, 8 gives frames 1
        // and 3.
        std::vector<int> at;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] != before) at.push_back(int(i) + 1);
            before = t[i];
        }
        return at;
    }
    ReciclarTestAsker* asker_ = nullptr;
};

// Ten items at a price of 5 make 50. Right moves to OK, z confirms, and the asker's alarm follows
// within 20 frames.
TEST_F(RecyclingChooser, OpensOnTheWholeStockAndAnOkAtOnceAnswersIt) {
    ElegirReciclar& e = open(10);
    EXPECT_EQ(e.cantidad, 10);
    EXPECT_EQ(e.total(), 50);
    press(key::right);
    EXPECT_EQ(e.sel, 1);
    press(key::z);
    frames(20);
    EXPECT_EQ(asker_->answers, 1);
    EXPECT_EQ(asker_->sel, 1);
    EXPECT_EQ(asker_->cantidad_sell, 10);
    EXPECT_EQ(plays(game::S_Aceptar), 1);
}

TEST_F(RecyclingChooser, OpeningHidesTheDisplayAndTheTitleIsRecycling) {
    ElegirReciclar& e = open(2);
    EXPECT_EQ(global.ok, 0);
    const auto seen = labels_drawn();
    EXPECT_NE(std::find(seen.begin(), seen.end(), game::systext_get("recycle_items")), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), game::systext_get("OK")), seen.end());
    EXPECT_EQ(e.ok, 1);
}

TEST_F(RecyclingChooser, WithNoneHeldTheQuantityIsZeroAndThereIsNoOk) {
    ElegirReciclar& e = open(0);
    EXPECT_EQ(e.cantidad, 0);
    const auto seen = labels_drawn();
    EXPECT_EQ(std::find(seen.begin(), seen.end(), game::systext_get("OK")), seen.end());
    for (int k : {key::up, key::down, key::right}) {
        press(k);
        frames(11);
    }
    EXPECT_EQ(e.cantidad, 0) << "no arrow makes something of nothing";
    EXPECT_EQ(e.sel, 0);
    EXPECT_EQ(plays(game::S_Click), 0);
    press(key::z);
    // With no OK to move to, sel is still 0, so z cancels and the asker gets 0 in both fields.
    frames(20);
    EXPECT_EQ(asker_->sel, 0);
    EXPECT_EQ(asker_->cantidad_sell, 0);
    EXPECT_EQ(plays(game::S_Cancelar), 1);
}

TEST_F(RecyclingChooser, WithExactlyOneTheArrowsAreHalfAndNothingSteps) {
    ElegirReciclar& e = open(1);
    EXPECT_FALSE(e.arrows_live());
    hold(key::down);
    // 80 frames go well past the 50 at which a repeat would start, so neither the press nor a
    // repeat may change the quantity.
    frames(80);
    let_go(key::down);
    press(key::up);
    EXPECT_EQ(e.cantidad, 1);
    EXPECT_EQ(plays(game::S_Click), 0);
    press(key::right);
    EXPECT_EQ(e.sel, 1) << "one is enough to sell";
}

// The press steps at frame 1 and the repeats come at 51, 56 and so on to 106: twelve of them,
// thirteen steps in all. The value at frame f is t[f - 1]: 8 at frame 51, 1 at frame 86, 10 again
// at frame 91 and 7 at frame 106.
TEST_F(RecyclingChooser, DownHeld110FramesStepsOnThePressThenEveryFiveFramesFromFifty) {
    ElegirReciclar& e = open(10);
    hold(key::down);
    const std::vector<double> t = trace(e, 110);
    let_go(key::down);
    // The press, then the repeat from 50 frames later every 5 frames.
    std::vector<int> expected_at{1};
    for (int f = 51; f <= 110; f += 5) expected_at.push_back(f);
    EXPECT_EQ(steps_of(t, 10), expected_at);
    // 10 down to 1, wrapping to the top, and on down to 7.
    EXPECT_EQ(t[0], 9);
    EXPECT_EQ(t[50], 8);
    EXPECT_EQ(t[85], 1);
    EXPECT_EQ(t[90], 10) << "down from 1 wraps to the stock";
    EXPECT_EQ(t.back(), 7);
    EXPECT_EQ(plays(game::S_Click), int(expected_at.size()));
    frames(30);
    EXPECT_EQ(e.cantidad, 7) << "letting go stops the repeat";
    EXPECT_EQ(e.powered_up, 0);
}

TEST_F(RecyclingChooser, UpLetGoBeforeTheTestDoesNotRepeatAndAPressAfterwardsStartsAgain) {
    ElegirReciclar& e = open(6);
    press(key::up);  // 6 wraps to 1
    EXPECT_EQ(e.cantidad, 1);
    frames(70);
    EXPECT_EQ(e.cantidad, 1) << "let go at once: the test finds nothing held";
    hold(key::up);
    // The key is let go 10 frames short of the test and pressed again. Had the first test stayed
    // pending, it would find the key down early in the second hold and add steps within the 30
    // frames traced; the second hold's own test comes too late to show.
    frames(40);
    let_go(key::up);
    frames(1);
    hold(key::up);
    const std::vector<double> t = trace(e, 30);
    let_go(key::up);
    EXPECT_EQ(steps_of(t, 2), std::vector<int>{1}) << "the first hold's test was called off";
}

// The steps come at frames 1, 51 and 56, and 61 is just beyond the trace. The 20 frames after the
// stick's return leave room for four more repeats, none of which may come.
TEST_F(RecyclingChooser, APadStickHeldDownRepeatsAsTheKeyDoes) {
    rt().input().gamepad_connect(0, "Pad");
    rt().create<game::GamePadMaper>(0, 0);
    frames(1);
    ElegirReciclar& e = open(10);
    rt().input().gamepad_axis(0, game::pad_axis::left_y, 0.9);
    const std::vector<double> t = trace(e, 60);
    EXPECT_EQ(t[0], 9);
    EXPECT_EQ(e.powered_up, 1);
    EXPECT_EQ(steps_of(t, 10).size(), 3u) << "the press and two repeats by frame 60";
    rt().input().gamepad_axis(0, game::pad_axis::left_y, 0);
    frames(20);
    EXPECT_EQ(e.powered_up, 0) << "the stick's return is a release";
    EXPECT_EQ(e.cantidad, t.back());
}

// The phone is pretended before the chooser is made, and boton is checked before the finger goes
// down. The touch point is worked out from the chooser's own layout, so it follows the arrow if
// that moves.
TEST_F(RecyclingChooser, AFingerHeldOnAnArrowRepeatsAndLiftingItStops) {
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    ElegirReciclar& e = open(10);
    ASSERT_EQ(e.boton, 1);
    const double ax = e.mitad + ElegirReciclar::kArrowX;
    const double ay = ElegirReciclar::kPriceY + ElegirReciclar::kArrowDy;  // the down arrow
    rt().input().touch(0, true, ax, ay);
    const std::vector<double> t = trace(e, 60);
    EXPECT_EQ(t[0], 9);
    EXPECT_EQ(steps_of(t, 10).size(), 3u);
    rt().input().touch(0, false, ax, ay);
    frames(20);
    EXPECT_EQ(e.powered_up, 0);
    EXPECT_EQ(e.cantidad, t.back());
}

}  // namespace
