// The pick-ups a kill, a broken barrel or bush or a dug spot leaves: the gems, the magic refill
// CuraMag1 and the heart. Their life is their family's (families/objeto.hpp); what touching one
// gives is the player's side. Their freeze pictures show the running animation frame.
//
// The gems, by worth: Gema (1, green), Gema5 (blue), Gema20 (red), Gema50 (violet), Gema100
// (gold) and Gema200 (white, the largest). The five others are Gema with their own worth and
// picture: sp_gema1, sp_gema5, sp_gema20, sp_gema50, sp_gema100, sp_gema200.
#pragma once

#include "families/objeto.hpp"

namespace game {

class Gema : public Objeto {
    ENGINE_KIND(Gema, Objeto)
  public:
    ClaseRecogible clase() const override { return ClaseRecogible::Gema; }
    double valor() const override { return 1; }
    void on_create() override;
    PictureFields picture_fields() const override { return {-1, 1, 1}; }

  protected:
    double animation_speed() const override { return 0.2; }
};

class Gema5 : public Gema {
    ENGINE_KIND(Gema5, Gema)
  public:
    double valor() const override { return 5; }
    void on_create() override;
};

class Gema20 : public Gema {
    ENGINE_KIND(Gema20, Gema)
  public:
    double valor() const override { return 20; }
    void on_create() override;
};

class Gema50 : public Gema {
    ENGINE_KIND(Gema50, Gema)
  public:
    double valor() const override { return 50; }
    void on_create() override;
};

class Gema100 : public Gema {
    ENGINE_KIND(Gema100, Gema)
  public:
    double valor() const override { return 100; }
    void on_create() override;
};

class Gema200 : public Gema {
    ENGINE_KIND(Gema200, Gema)
  public:
    double valor() const override { return 200; }
    void on_create() override;
};

class CuraMag1 : public Objeto {
    ENGINE_KIND(CuraMag1, Objeto)
  public:
    ClaseRecogible clase() const override { return ClaseRecogible::Magia; }
    void on_create() override;
    PictureFields picture_fields() const override { return {-1, 1, 1}; }

  protected:
    double depth_lift() const override { return 12; }
    double animation_speed() const override { return 0.12; }
};

// No hearts exist in glory mode: one made there removes itself at once.
class Heart : public Objeto {
    ENGINE_KIND(Heart, Objeto)
  public:
    ClaseRecogible clase() const override { return ClaseRecogible::Corazon; }
    void on_create() override;
    PictureFields picture_fields() const override { return {-1, 1, 1}; }

  protected:
    double depth_lift() const override { return 17; }
    double animation_speed() const override { return 0.08; }
};

}  // namespace game
