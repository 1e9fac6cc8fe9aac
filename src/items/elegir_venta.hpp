// The quantity chooser ElegirVentaP of the shops: an item's icon, name and description, the
// quantity (Up and Down, wrapping between 1 and max_potion), the total in gems, and cancel or
// OK. The answer is the asker's `sel` (0 cancel, 1 OK) and `cantidad_sell`, the quantity shown
// when it closed, cancelled or not.
#pragma once

#include <string>

#include "engine/core/instance.hpp"
#include "frame/elegir.hpp"
#include "items/chooser.hpp"

namespace game {

// What an asker of the quantity chooser carries besides `sel`.
class Comprador : public Preguntador {
  public:
    double cantidad_sell = 0;
};

class ElegirVentaP : public Chooser {
    ENGINE_KIND(ElegirVentaP, Chooser)
  public:
    // Alarms, besides the base's: an arrow's light goes out, the arrow keys act again.
    enum : int { kUpLit = 2, kDownLit = 3, kGate = 4 };
    static constexpr int kLitFrames = 10;
    static constexpr int kGateFrames = 10;
    static constexpr double kDimArrows = 0.5;  // the arrows' opacity when there is nothing to pick

    // Where things stand, from the view's middle (mitad) and its top.
    static constexpr double kTopY = 40;  // the plate's top
    static constexpr double kTitleY = 80, kItemY = 150, kDescY = 190, kPriceY = 300;
    static constexpr double kButtonsY = 392, kButtonDx = 110;
    static constexpr double kLeftX = -200, kRightX = 200;  // the rows' edges
    static constexpr double kArrowX = -190, kArrowDy = 18, kArrowHalf = 24;
    static constexpr double kButtonHalfW = 79, kButtonHalfH = 36;
    static constexpr double kGemGap = 20;  // from the gem icon's centre to the total's left edge

    // Set by the caller right after creating it.
    std::string str_potion;   // the item's name
    std::string desc_potion;  // its description, under the name
    int sp_potion = -1;       // its icon
    double sub_potion = 0;
    double precio = 0;      // gems a unit
    double max_potion = 1;  // the largest quantity that may be chosen

    double cantidad = 1;
    double up_lit = 0, down_lit = 0;
    double n_accion = 1;  // 1: an arrow key may act
    double gem_x = 0;     // the gem icon's centre, just left of the total

    void on_create() override;
    void on_alarm(int n) override;
    void on_touch(engine::PointerEvent e, int point) override;
    void on_draw_overlay() override;
    void visit_fields(engine::FieldVisitor& v) override;

    double total() const { return precio * cantidad; }
    // The arrows act on the quantity only when there is more than one to pick from.
    bool arrows_live() const { return max_potion > 1; }

  protected:
    void chooser_key(int key) override;
    void chooser_key_release(int key) override;
    void write_answer(engine::Instance& asker) override;

    // --- what a twin of this chooser changes ----------------------------------------------
    // The title's system text.
    virtual std::string title_key() const { return "buy_opt"; }
    // The quantity and its arrows are drawn and take taps.
    virtual bool shows_quantity() const { return true; }
    // The OK button is there to be picked.
    virtual bool ok_offered() const { return true; }

    // The steps the keys and taps share.
    void select_cancel();
    void select_ok();
    void quantity_up();
    void quantity_down();
    // Puts the gem icon just left of the total as it now reads.
    void place_gem();

  private:
    void quantity_changed(int lit_alarm, double& lit);
    void close_gate(bool reopens);
    void tap_at(double px, double py);
    void draw_item_rows() const;
    void draw_price_row() const;
    void draw_buttons() const;
};

// The service chooser of the oracles and the treasure hunter: one service at a price, no
// quantity to pick, and OK is there only while the gems held reach the price.
class ElegirTreasures : public ElegirVentaP {
    ENGINE_KIND(ElegirTreasures, ElegirVentaP)
  protected:
    std::string title_key() const override { return "service"; }
    bool shows_quantity() const override { return false; }
    bool ok_offered() const override;
};

}  // namespace game
