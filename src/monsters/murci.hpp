// The drifters: the bats Murci and Murci2, and the bomb Sweetomb, which drifts as they do and
// bursts when she touches it or something destroys it.
#pragma once

#include <cstdint>

#include "monsters/voladores.hpp"

namespace game {

class Murci : public Volador {
    ENGINE_KIND(Murci, Volador)
  public:
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;

  protected:
    // Its animation speed while it drifts.
    virtual double animacion() const { return 0.2; }
    void aparecer() override;
    void crear_con(const DatosVolador& d);
};

class Murci2 : public Murci {
    ENGINE_KIND(Murci2, Murci)
  public:
    void on_create() override;
};

// Its blast hurts her through an enemy explosion: its own touch deals nothing. A burst that no
// spell caused (her touch, a rock) is remembered like a kill but counts for nothing and drops
// nothing.
class Sweetomb : public Murci {
    ENGINE_KIND(Sweetomb, Murci)
  public:
    double dado = 0;  // 1 once a spell has hit it

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_destroy() override;
    void visit_fields(engine::FieldVisitor& v) override;

    ReglaHechizo regla_hechizo() const override { return ReglaHechizo::Explosivo; }
    void marcar_dado() override;
    void on_player_touch(Jugador& p) override;

  protected:
    double animacion() const override { return 0.15; }
    void aplastado_por(const engine::Instance& roca) override;

  private:
    // Where the blast goes: what destroyed it, when that is known.
    bool con_causa_ = false;
    double causa_x_ = 0, causa_y_ = 0;
    std::uint64_t marcado_en_ = ~std::uint64_t(0);  // the frame a spell last marked it
    void causa(double cx, double cy);
    void buscar_causa();
};

}  // namespace game
