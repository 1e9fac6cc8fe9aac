// The two-option question on the headless runtime: fade-in before input, the cursor and its
// clicks, the music turned down while it is open, taps in touch mode, and the answer reaching
// the asker's alarm 5 in the frame the box goes.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/elegir.hpp"
#include "frame/freeze_fixture.hpp"
#include "state/global.hpp"
#include "state/system.hpp"

namespace {

using game::Elegir;
using game::global;

// Opens the two-option box on behalf of a small asker and follows the answer back to it. The box
// is given its texts and the asker's id, fades in, takes a key or a tap, fades out, and then
// writes the choice into the asker and sets off its alarm. The asker records when that alarm came
// and whether the box still existed, which lets the tests check the order inside a single frame.
// Timing is counted in frames from the creation of the box.
class ElegirTestAsker : public engine::Instance, public game::Preguntador {
    ENGINE_KIND(ElegirTestAsker, engine::Instance)
  public:
    int answers = 0;
    std::uint64_t answered_in = 0;
    bool box_alive_then = false;
    void on_alarm(int n) override {
        // Other alarms are ignored, so answers counts nothing but replies from the box.
        if (n != Elegir::kAskerAnswer) return;
        ++answers;
        answered_in = rt().frame_number();
        box_alive_then = rt().count<Elegir>() == 1;
    }
};

class Question : public testing_support::FreezeTest {
  protected:
    Question() {
        global.bgvolume = 0.8;
        // Fade time 0 puts the gain at 0.8 at once, so the music test starts from a settled level.
        rt().audio().set_group_gain(engine::SoundGroup::Music, global.bgvolume, 0);
        asker_ = &rt().create<ElegirTestAsker>(0, 0);
        // Neither option is -1, so a 0 found here later is a real answer and not a leftover.
        asker_->sel = -1;
        // Control is on beforehand, which makes the box's switch to 0 visible.
        global.ok = 1;
        rt().audio().clear_log();
    }
    // The fields are filled in after creation, so the box cannot rely on them while it is being
    // created. The asker is passed by id and may be gone by the time the answer is due.
    Elegir& ask() {
        Elegir& q = rt().create<Elegir>(0, 0);
        q.txt = "¿Seguro?";
        q.op1 = "Sí";
        q.op2 = "No";
        q.ctrl = asker_->id();
        return q;
    }
    double music() { return rt().audio().group_gain(engine::SoundGroup::Music); }
    ElegirTestAsker* asker_ = nullptr;
};

TEST_F(Question, ZRightAfterTheFadeInAnswersTheFirstOptionInTheFrameTheBoxGoes) {
    Elegir& q = ask();
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(plays(game::S_Ventana), 1);
    frames(18);
    press(engine::key::z);  // frame 19: still fading in
    EXPECT_EQ(q.ok, 0);
    EXPECT_EQ(plays(game::S_Aceptar), 0);
    frames(1);
    EXPECT_EQ(q.ok, 1);
    press(engine::key::z);
    EXPECT_EQ(plays(game::S_Aceptar), 1);
    // The press was frame 21 of the box; these 19 bring it to frame 40, and the answer comes on
    // frame 41, 20 frames after the press.
    frames(19);
    EXPECT_EQ(asker_->answers, 0);
    ASSERT_EQ(rt().count<Elegir>(), 1);
    frames(1);
    EXPECT_EQ(asker_->answers, 1);
    EXPECT_EQ(asker_->sel, 0);
    EXPECT_TRUE(asker_->box_alive_then);
    // The counter has already moved on when frames returns, so the frame that just ran is one
    // less.
    EXPECT_EQ(asker_->answered_in, rt().frame_number() - 1) << "the frame just run";
    EXPECT_EQ(rt().count<Elegir>(), 0);
    EXPECT_EQ(global.ok, 0) << "the asker gives control back, not the box";
}

TEST_F(Question, DownDownUpEndsOnTheFirstOptionWithTwoClicks) {
    Elegir& q = ask();
    frames(20);
    press(engine::key::down);
    EXPECT_EQ(q.sel, 1);
    press(engine::key::down);  // already at the bottom: no wrap, no click
    EXPECT_EQ(q.sel, 1);
    press(engine::key::up);
    EXPECT_EQ(q.sel, 0);
    // Three presses but two moves: 0 to 1, blocked at 1, then 1 to 0.
    EXPECT_EQ(plays(game::S_Click), 2);
    press(engine::key::down);
    press(engine::key::z);
    frames(20);
    EXPECT_EQ(asker_->sel, 1);
}

TEST_F(Question, ArrowsDoNothingBeforeTheFadeInEnds) {
    Elegir& q = ask();
    press(engine::key::down);
    EXPECT_EQ(q.sel, 0);
    EXPECT_EQ(plays(game::S_Click), 0);
}

TEST_F(Question, MusicPlaysAtThreeTenthsWhileTheBoxIsOpenAndComesBackAfter) {
    ask();
    frames(30);  // 500 ms
    // The box scales the player's own volume instead of setting a fixed one: 0.3 * 0.8 = 0.24.
    EXPECT_NEAR(music(), 0.3 * 0.8, 1e-9);
    press(engine::key::z);
    frames(30);
    EXPECT_NEAR(music(), 0.8, 1e-9);
    EXPECT_EQ(rt().count<Elegir>(), 0);
}

TEST_F(Question, AnAskerThatIsGoneLeavesTheBoxToCloseQuietly) {
    ask();
    rt().destroy(*asker_);
    frames(20);
    press(engine::key::z);
    frames(20);
    EXPECT_EQ(rt().count<Elegir>(), 0);
}

class TouchQuestion : public Question {
  protected:
    TouchQuestion() {
        game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    }
    // The finger is lifted after the frame, so the box sees it down for exactly one frame and the
    // release belongs to the next.
    void tap(double x, double y) {
        rt().input().touch(0, true, x, y);
        rt().frame();
        rt().input().touch(0, false, x, y);
    }
};

TEST_F(TouchQuestion, ATapOutsideBothAnswersDoesNothingAndOneOnTheSecondAnswersIt) {
    Elegir& q = ask();
    EXPECT_EQ(q.boton, 1);
    frames(20);
    tap(q.mitad, 270);  // between the two frames
    EXPECT_EQ(q.target_pressed, 0);
    tap(q.mitad + 100, 340);
    EXPECT_EQ(q.sel, 1);
    EXPECT_EQ(q.target_pressed, 1);
    // This lands on the first answer, but a choice is already pending and must not be replaced.
    tap(q.mitad, 203);  // one tap only
    EXPECT_EQ(q.sel, 1);
    // The accepted tap was frame 22 and the ignored one frame 23; eight more make 31, one short of
    // the box's own key press.
    frames(8);
    EXPECT_EQ(q.ok, 1);
    frames(1);  // 10 frames after the tap the box presses Z itself
    EXPECT_EQ(q.ok, 0);
    frames(20);
    EXPECT_EQ(asker_->sel, 1);
}

}  // namespace
