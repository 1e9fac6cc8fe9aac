// The trade screen of the exchange chain: what the player gives on the first row, what she gets
// on the second, each with its icon, and cancel (left) or OK (right). It opens on cancel, so a
// hasty Z refuses rather than trades away the item. The answer is the asker's `sel`: 0 accept,
// 1 cancel.
#pragma once

#include <string>

#include "engine/core/instance.hpp"
#include "items/chooser.hpp"

namespace game {

class ElegirTrade : public Chooser {
    ENGINE_KIND(ElegirTrade, Chooser)
  public:
    static constexpr double kAccept = 0, kCancel = 1;

    // Where things stand, from the view's middle (mitad) and its top.
    static constexpr double kTopY = 40;  // the plate's top
    static constexpr double kTitleY = 90, kGiveY = 170, kArrowY = 220, kGetY = 270;
    static constexpr double kIconX = -150, kNameGap = 40;
    static constexpr double kButtonsY = 392, kButtonDx = 110;
    static constexpr double kButtonHalfW = 79, kButtonHalfH = 36;

    // Set by the caller right after creating it.
    std::string str1, str2;  // the item given, the item got
    double ico1 = 0, ico2 = 0;

    std::string txt;  // the question
    std::string strl_cancel, strl_aceptar;

    void on_create() override;
    void on_touch(engine::PointerEvent e, int point) override;
    void on_draw_overlay() override;
    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    double cancel_sel() const override { return kCancel; }
    // Right to OK, Left back to cancel; Up and Down do nothing.
    void chooser_key(int key) override;

  private:
    void draw_row(double y, double icon, const std::string& name) const;
    void draw_buttons() const;
};

}  // namespace game
