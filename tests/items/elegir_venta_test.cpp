// The quantity chooser under key scripts: Up and Down wrap, a single unit leaves the arrows
// silent, the arrow gate, the cancel keys, the answer (quantity included, cancelled or not)
// and the taps of touch mode.
#include "items/elegir_venta.hpp"

#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/freeze_fixture.hpp"
#include "state/global.hpp"
#include "state/sounds.hpp"
#include "state/system.hpp"

namespace {

using game::ElegirVentaP;
using game::global;
namespace key = engine::key;

// Takes the answer in the place of a real buyer: sel and cantidad_sell are written by the chooser,
// and the alarm is counted so that a missing or double answer shows.
class VentaTestAsker : public engine::Instance, public game::Comprador {
    ENGINE_KIND(VentaTestAsker, engine::Instance)
  public:
    int answers = 0;
    void on_alarm(int n) override {
        if (n == game::Chooser::kAskerAnswer) ++answers;
    }
};

class QuantityChooser : public testing_support::FreezeTest {
  protected:
    QuantityChooser() {
        global.FX = 1;
        asker_ = &rt().create<VentaTestAsker>(0, 0);
        // -1 is neither a choice nor a quantity the chooser can give, so both fields show whether
        // an answer has been written.
        asker_->sel = -1;
        asker_->cantidad_sell = -1;
    }
    // Opened and faded in, ready for keys.
    ElegirVentaP& open(double max, double precio = 80) {
        // The chooser starts at a quantity of 1 with cancel picked. Here sel is 0 for cancel and 1
        // for OK, the reverse of the trade screen's values.
        ElegirVentaP& e = rt().create<ElegirVentaP>(0, 0);
        e.ctrl = asker_->id();
        e.str_potion = "Blue Potion";
        e.desc_potion = "Restores 100 MP.";
        e.sp_potion = rt().sprites().number_of("sp_pocima_azul");
        e.precio = precio;
        e.max_potion = max;
        // The fade in has to be over before keys count. The sound log is cleared after it, so that
        // tests count only the sounds they cause.
        frames(20);
        rt().audio().clear_log();
        return e;
    }
    // Changes the key's state without running a frame. The test runs the frames itself, which lets
    // it place a second key at an exact distance from the first.
    void hold(int k) { rt().input().key_down(k); }
    void let_go(int k) { rt().input().key_up(k); }
    VentaTestAsker* asker_ = nullptr;
};

TEST_F(QuantityChooser, UpAndDownStepTheQuantityAndWrapAtBothEnds) {
    ElegirVentaP& e = open(3);
    struct Step {
        int key;
        double cantidad;
    };
    // From 1 with a top of 3, Up gives 2, 3 and then 1 again, and Down gives 3, 2 and 1. Both
    // wraps click like any other step, hence six clicks.
    for (const Step& s : {Step{key::up, 2}, Step{key::up, 3}, Step{key::up, 1}, Step{key::down, 3},
                          Step{key::down, 2}, Step{key::down, 1}}) {
        press(s.key);
        EXPECT_EQ(e.cantidad, s.cantidad) << "after " << (s.key == key::up ? "Up" : "Down");
    }
    EXPECT_EQ(plays(game::S_Click), 6);
}

TEST_F(QuantityChooser, AChangeLightsItsArrowForTenFramesAndMovesTheGemForTheNewTotal) {
    ElegirVentaP& e = open(20, 80);
    const double gem_for_80 = e.gem_x;
    // Twelve steps up from 1 reach 13. The total grows from 80, two digits, to 1040, four digits,
    // so the icon has to move left to make room.
    for (int i = 0; i < 12; ++i) press(key::up);  // 13 x 80 = 1040, one digit more
    EXPECT_EQ(e.total(), 1040);
    EXPECT_LT(e.gem_x, gem_for_80) << "the icon stays just left of a wider total";
    EXPECT_EQ(e.up_lit, 1);
    EXPECT_EQ(e.down_lit, 0);
    // The lit time counts from the last change: nine frames after it the arrow is still lit, and
    // the tenth puts it out.
    frames(ElegirVentaP::kLitFrames - 1);
    EXPECT_EQ(e.up_lit, 1);
    frames(1);
    EXPECT_EQ(e.up_lit, 0);
}

TEST_F(QuantityChooser, WithOneUnitUpAndDownChangeNothingAndStaySilent) {
    ElegirVentaP& e = open(1);
    press(key::up);
    press(key::down);
    EXPECT_EQ(e.cantidad, 1);
    EXPECT_EQ(plays(game::S_Click), 0);
    // The sum is 0 only if neither arrow was lit, as both fields hold 0 or 1.
    EXPECT_EQ(e.up_lit + e.down_lit, 0);
    EXPECT_FALSE(e.arrows_live()) << "the arrows show at half opacity";
    // Two units are the smallest top at which there is something to step through, so this is the
    // other side of the limit.
    EXPECT_TRUE(open(2).arrows_live());
}

TEST_F(QuantityChooser, UpWhileDownIsHeldIsIgnoredUntilDownIsLetGoOrTenFramesPass) {
    ElegirVentaP& e = open(5);
    hold(key::down);
    frames(1);
    EXPECT_EQ(e.cantidad, 5) << "down from 1 wraps to the top";
    // Down stays held through these frames and the quantity is still 5 below, so a held key steps
    // once and does not repeat.
    frames(4);
    press(key::up);  // Down still held, 5 frames after it acted
    EXPECT_EQ(e.cantidad, 5);
    let_go(key::down);
    // The release has to be seen by a frame before Up is pressed, as the gate opens on that frame.
    // Up then wraps from 5 to 1.
    frames(1);
    press(key::up);
    EXPECT_EQ(e.cantidad, 1) << "letting Down go opened the gate at once";

    hold(key::down);
    frames(1);
    EXPECT_EQ(e.cantidad, 5);
    // Ten frames after Down acted, the gate is open again without a release, so Up is taken and
    // wraps 5 to 1 although Down is still held.
    frames(10);  // the gate reopens on its own while Down is still held
    press(key::up);
    EXPECT_EQ(e.cantidad, 1);
    let_go(key::down);
}

TEST_F(QuantityChooser, RightPicksOkAndLeftPicksCancelEachWithOneClick) {
    ElegirVentaP& e = open(3);
    // The chooser opens on cancel, so Left has nowhere to go and makes no click. The two clicks
    // counted at the end are the two real moves.
    press(key::left);  // already on cancel
    EXPECT_EQ(e.sel, 0);
    EXPECT_EQ(plays(game::S_Click), 0);
    press(key::right);
    EXPECT_EQ(e.sel, 1);
    press(key::right);
    EXPECT_EQ(e.sel, 1);
    press(key::left);
    EXPECT_EQ(e.sel, 0);
    EXPECT_EQ(plays(game::S_Click), 2);
}

TEST_F(QuantityChooser, ZOnOkAnswersTheQuantityWhenTheChooserHasFadedOut) {
    ElegirVentaP& e = open(3);
    press(key::up);
    press(key::up);
    press(key::right);
    press(key::z);
    EXPECT_EQ(plays(game::S_Aceptar), 1);
    // Down would step 3 to 2 if it were still read during the fade out, and the asker would then
    // be given the wrong quantity.
    press(key::down);  // input has stopped
    EXPECT_EQ(e.cantidad, 3);
    // Pins the moment of the answer: eighteen frames after the Down key it has not come, and on
    // the nineteenth it has, with the chooser gone in the same frame.
    frames(18);
    EXPECT_EQ(asker_->answers, 0);
    frames(1);
    EXPECT_EQ(asker_->answers, 1);
    EXPECT_EQ(asker_->sel, 1);
    EXPECT_EQ(asker_->cantidad_sell, 3);
    EXPECT_EQ(rt().count<ElegirVentaP>(), 0);
    EXPECT_EQ(global.ok, 0) << "the sale gives control back, not the chooser";
}

TEST_F(QuantityChooser, EveryCancelKeyCancelsFromOkAndStillAnswersTheQuantity) {
    for (const int k : {key::x, key::c, key::escape, key::enter}) {
        ElegirVentaP& e = open(4);
        // One step up makes the quantity 2, which tells the answered quantity apart from the 1 the
        // chooser starts with.
        press(key::up);
        press(key::right);
        press(k);
        // The cancel key moves sel from OK back to cancel at once. It is read here because the
        // chooser is gone after the twenty frames below, and e may not be used then.
        EXPECT_EQ(e.sel, 0) << "key " << k;
        EXPECT_EQ(plays(game::S_Cancelar), 1) << "key " << k;
        frames(20);
        EXPECT_EQ(asker_->sel, 0) << "key " << k;
        EXPECT_EQ(asker_->cantidad_sell, 2) << "key " << k;
        // Reset so that the next key has to write the quantity again. The answers are left to add
        // up, and the total of 4 at the end means one for each key.
        asker_->cantidad_sell = -1;
    }
    EXPECT_EQ(asker_->answers, 4);
}

TEST_F(QuantityChooser, ZOnCancelCancelsWithTheCancelSound) {
    open(2);
    press(key::z);
    EXPECT_EQ(plays(game::S_Cancelar), 1);
    EXPECT_EQ(plays(game::S_Aceptar), 0);
    frames(20);
    EXPECT_EQ(asker_->sel, 0);
    // With no arrow pressed, the starting quantity of 1 is what gets answered, even on cancel.
    EXPECT_EQ(asker_->cantidad_sell, 1);
}

// The same chooser on a pretended phone. The system is set in the constructor, so it is in place
// before a test makes the chooser.
class TouchQuantityChooser : public QuantityChooser {
  protected:
    TouchQuantityChooser() {
        game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    }
    // One tap takes two frames, one with the finger down and one with it lifted, so a second tap
    // on the same spot counts as a new press and not as a held one.
    void tap(double x, double y) {
        rt().input().touch(0, true, x, y);
        rt().frame();
        rt().input().touch(0, false, x, y);
        rt().frame();
    }
};

TEST_F(TouchQuantityChooser, TheArrowsStepTheQuantityAndOkConfirmsTenFramesAfterItsTap) {
    ElegirVentaP& e = open(3);
    // Both arrows share this column. The one that raises the quantity lies kArrowDy above the
    // price line, and the one that lowers it the same distance below.
    const double ax = e.mitad + ElegirVentaP::kArrowX;
    tap(ax, ElegirVentaP::kPriceY - ElegirVentaP::kArrowDy);
    EXPECT_EQ(e.cantidad, 2);
    tap(ax, ElegirVentaP::kPriceY + ElegirVentaP::kArrowDy);
    EXPECT_EQ(e.cantidad, 1);
    tap(ax, ElegirVentaP::kPriceY + ElegirVentaP::kArrowDy);
    EXPECT_EQ(e.cantidad, 3) << "a tap wraps as the key does";

    // The tap moves sel to OK at once but only marks itself as waiting in target_pressed. The
    // accept sound comes with the confirmation, later.
    tap(e.mitad + ElegirVentaP::kButtonDx, ElegirVentaP::kButtonsY);
    EXPECT_EQ(e.sel, 1);
    EXPECT_EQ(e.target_pressed, 1);
    tap(e.mitad - ElegirVentaP::kButtonDx, ElegirVentaP::kButtonsY);  // a tap is waiting
    EXPECT_EQ(e.sel, 1);
    EXPECT_EQ(plays(game::S_Aceptar), 0);
    // If the OK tap's first frame is 0, its release is frame 1 and the cancel tap took frames 2
    // and 3. These ten frames therefore run past frame 10, where the choice is confirmed.
    frames(10);
    EXPECT_EQ(plays(game::S_Aceptar), 1);
    // Lets the fade out end, since the asker hears nothing before that.
    frames(20);
    EXPECT_EQ(asker_->sel, 1);
    EXPECT_EQ(asker_->cantidad_sell, 3);
}

}  // namespace
