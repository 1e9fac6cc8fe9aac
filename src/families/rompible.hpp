// Rompible: the family base of the breakables, the barrels and the bushes. Any spell shot that
// touches one breaks it; its own destroy handler drops what it holds, releases monsters or
// leaves a hole. A burning bush sets its bush neighbours alight through their alarm kArde.
#pragma once

#include "families/blanco.hpp"

namespace game {

class Rompible : public Blanco {
    ENGINE_KIND(Rompible, Blanco)
  public:
    // Alarm 11: the bush catches fire (five flames, its neighbours alight 15 frames later, then
    // it is destroyed). Barrels have no use for it.
    enum : int { kArde = 11 };
    // What a breakable is to the shots' rules.
    enum class Clase {
        Barril,     // the barrels
        Arbusto,    // the big bush and the bushes that burn as it does (heart, trap)
        FlorBomba,  // the exploding bush: fire or not, its neighbours catch fire
        OtraFlor,   // another bush kind: it breaks with its leaves; as a bush it catches fire
    };

    engine::InstanceId att_id_rec = engine::kNoone;  // the shot that broke it
    double leaves_fx = 1;  // 1 falling leaves when it goes, 0 a burnt stub

    FilaDisparo fila_disparo() const override { return FilaDisparo::Rompible; }
    virtual Clase clase() const { return Clase::Barril; }
    // A bush neighbour of a burning bush: every bush kind but the barrels.
    bool es_arbusto() const { return clase() != Clase::Barril; }

    void visit_fields(engine::FieldVisitor& v) override;
};

// Every bush standing one cell (48 pixels) left, right, above or below (cx, cy) catches fire
// 15 frames from now and will leave a burnt stub.
void prender_vecinos(double cx, double cy);

}  // namespace game
