// The tailor's shop: the mannequins that wear the suits the player owns, and the suits on sale.
// A mannequin shows suit n (frame n) once it is hers; until then frame 9 for suits 1 and 3 and
// frame 8 for the others.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Maniquies : public engine::Instance {
    ENGINE_KIND(Maniquies, engine::Instance)
  public:
    int id_maniqui = -1;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// Makes `m` the mannequin of suit n, dressed as global.trajeDadad[n] says.
void check_maniqui(Maniquies& m, int n);

// A suit on sale: frame k shows suit k.
class TrajeVenta : public engine::Instance {
    ENGINE_KIND(TrajeVenta, engine::Instance)
  public:
    void on_create() override;
};

}  // namespace game
