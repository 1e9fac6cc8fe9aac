// The in-game menu's information box TXTAyuda: an entry's description typed out in a bubble
// that a small guide figure in the lower right speaks, over a darkened screen. Unlike the
// dialogue bubble it neither freezes the world nor touches the room controller.
#pragma once

#include "frame/txt.hpp"

namespace game {

// What a menu that opens the box carries: the box sets its `ok` to 1 when it goes, so that the
// menu takes input again. The in-game menu `Menu` derives from this.
class DuenoAyuda {
  public:
    virtual ~DuenoAyuda() = default;
    double ok = 1;
};

class TXTAyuda : public Bocadillo {
    ENGINE_KIND(TXTAyuda, Bocadillo)
  public:
    static constexpr int kGuiaEscribe = 323;  // the guide while the first page types out
    static constexpr int kGuiaEspera = 288;   // from then on
    enum : int { kGuideFrame = 5 };           // the alarm that steps the guide's frames
    double px = 0, py = 364;                  // the guide's position
    int sp = kGuiaEscribe;
    double sub = 0;

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw_overlay() override;
    // The menu that opened the box takes input again.
    void on_destroy() override;

  protected:
    // Unlike the bubble's place, neither rounded nor limited.
    void place_page() override;
    void page_typed() override { sp = kGuiaEspera; }
};

}  // namespace game
