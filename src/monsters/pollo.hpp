// The wind bird PolloViento: it perches until she comes near, then dives at her, and wanders
// when she is far or a flyer block stands between them.
#pragma once

#include "monsters/voladores.hpp"

namespace game {

class PolloViento : public Volador {
    ENGINE_KIND(PolloViento, Volador)
  public:
    static constexpr double kAlcance = 168;  // the gap between the boxes it dives across
    static constexpr double kVagar = 3, kPicado = 6;

    double activado = 0;  // 0 perched, 1 flying

    void on_create() override;
    void on_end_step() override;
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    void aparecer() override;

  private:
    int quieto_lado_ = -1, quieto_arriba_ = -1, quieto_abajo_ = -1;
    int vuelo_lado_ = -1, vuelo_arriba_ = -1, vuelo_abajo_ = -1;
    void pensar();
    void posar();
};

}  // namespace game
