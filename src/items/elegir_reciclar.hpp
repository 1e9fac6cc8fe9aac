// The recycling chooser ElegirReciclar: the shops' quantity chooser with the recycling title, the
// whole stock picked when it opens, OK only while something is held, and a held arrow that
// keeps stepping the quantity. A press steps once; if the arrow (key, pad or finger) is still
// held 50 frames later the repeat starts and steps it every 5 frames until it is let go.
#pragma once

#include "engine/core/instance.hpp"
#include "items/elegir_venta.hpp"

namespace game {

class ElegirReciclar : public ElegirVentaP {
    ENGINE_KIND(ElegirReciclar, ElegirVentaP)
  public:
    // Alarms, besides the base's: the stock is picked, the repeat test, the repeat's gate.
    enum : int { kStock = 7, kRepeatTest = 8, kRepeatGate = 9 };
    static constexpr int kRepeatDelay = 50;
    static constexpr int kRepeatEvery = 5;

    double current_potion = 0;  // how many are held; set by the caller with max_potion
    double powered_up = 0;      // the held arrow's repeat runs
    double timedone = 0;        // 1 while the repeat waits for its next step
    // The arrow a finger holds down: 1 up, -1 down, 0 none.
    double touch_arrow = 0;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_touch(engine::PointerEvent e, int point) override;
    void visit_fields(engine::FieldVisitor& v) override;

    // The arrow held now, by keyboard, pad (through GamePadMaper) or finger: 1 up, -1 down, 0
    // neither.
    int held_arrow() const;

  protected:
    std::string title_key() const override { return "recycle_items"; }
    bool ok_offered() const override { return max_potion >= 1; }
    bool hides_display() const override { return true; }
    void chooser_key(int key) override;
    void chooser_key_release(int key) override;
    void write_answer(engine::Instance& asker) override;

  private:
    // One step of the quantity toward `dir` (1 up, -1 down); nothing unless two or more are held.
    void step(int dir);
    // A press of an arrow: one step and the repeat test armed.
    void press(int dir);
    void let_go_arrow();
};

}  // namespace game
