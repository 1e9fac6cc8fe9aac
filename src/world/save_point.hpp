// The save point `Guardado` and the yellow fountain `FuenteAmarilla`, the two fixtures that
// restore the player when she examines them. The save point tops her points up to a floor,
// records where she stands as the place to resume from and opens the save screen; the fountain
// fills her points and saves nothing.
#pragma once

#include "world/examine.hpp"

namespace game {

class Guardado : public Examinable {
    ENGINE_KIND(Guardado, Examinable)
  public:
    enum : int { kWaitNotice = 9 };  // alarm: the save screen opens once the notice has gone
    static constexpr int kNoticePoll = 5;

    void on_create() override;
    void on_alarm(int n) override;

  protected:
    void examined(Chara0& p) override;

  private:
    void open_save_screen();
};

class FuenteAmarilla : public Examinable {
    ENGINE_KIND(FuenteAmarilla, Examinable)
  public:
    void on_create() override;

  protected:
    void examined(Chara0& p) override;
};

}  // namespace game
