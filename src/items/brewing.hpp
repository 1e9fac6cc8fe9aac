// Brewing the yellow potion: a talker brews it from a fixed recipe of gathered materials and
// gems. The offer scene CAM_Pocima asks with its own chooser, ElegirPocion, which shows the
// recipe beside what the player holds and offers its OK only when every ingredient is at hand.
#pragma once

#include <array>
#include <string>

#include "engine/core/instance.hpp"
#include "items/chooser.hpp"
#include "items/offer_scene.hpp"

namespace game {

// One ingredient: an item, or the gems (item kGemas), and how many the potion takes.
struct Ingrediente {
    int item;
    double needed;
};
inline constexpr int kGemas = -1;

// The recipe, in the order the chooser shows it.
// clang-format off
inline constexpr std::array<Ingrediente, 6> kReceta{{
    {11, 5},       // monster's bone
    {12, 5},       // life flower
    {13, 30},      // Kohel herb
    {14, 20},      // Otedo leaf
    {18, 1},       // mermaid's tear
    {kGemas, 200}, // gems
}};
// clang-format on

// What the player holds of an ingredient (an item never owned holds -1).
double ingrediente_held(const Ingrediente& i);
// Every ingredient of the recipe is held in the amount it takes.
bool check_ingredientes();

// Creates CAM_Pocima for `talker` when no yellow potion is held; true when it did. The talker has
// stopped Dadad and taken control.
bool crear_cam_pocima(engine::Instance& talker);

class CAM_Pocima : public OfferScene {
    ENGINE_KIND(CAM_Pocima, OfferScene)
  public:
    double posible_potion = 0;  // the recipe was complete when the offer opened

  protected:
    const OfferRow& row() const override;
    // The witch's answer to a cancel says whether she was ready to brew.
    OfferLines decline_lines() const override;
    void opened() override;
    // The recipe's own chooser, with the gems held shown in the display.
    void ask() override;
    bool is_accept() const override { return sel == 1; }
    void answered() override;
    // A yellow potion already held: the stack holds one, so nothing is brewed.
    bool may_grant() const override;
    OfferPrize prize() const override;
    // The notice, then the recipe is taken and the potion given.
    void reward() override;
};

// The chooser of the recipe. sel 0 is cancel, 1 accept; it opens on cancel.
class ElegirPocion : public Chooser {
    ENGINE_KIND(ElegirPocion, Chooser)
  public:
    // The buttons' row and their touch areas, as offsets from the view's middle.
    static constexpr double kButtonY = 340, kButtonX = 100;
    static constexpr double kTouchTop = 310, kTouchBottom = 370;
    static constexpr double kTouchInner = 22, kTouchOuter = 175;

    double posible_potion = 0;  // the recipe is complete: the OK button shows
    std::string txt;            // the question
    std::string strl_cancel, strl_aceptar;

    void on_create() override;
    void on_touch(engine::PointerEvent e, int point) override;
    void on_draw_overlay() override;

  protected:
    // Right to OK only when the recipe is complete; left back to cancel.
    void chooser_key(int key) override;

  private:
    void draw_row(int i, int icon) const;
    void draw_button(double button, const std::string& label) const;
};

}  // namespace game
