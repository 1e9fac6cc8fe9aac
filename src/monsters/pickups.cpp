/*
 * Gives each pick-up its own picture as it is created, once the parent's creation has run. The
 * larger gems derive from Gema, so their creation first passes through Gema::on_create, and their
 * own sprite call has to come last to replace sp_gema1.
 */
#include "monsters/pickups.hpp"

#include "engine/core/runtime.hpp"
#include "state/global.hpp"

namespace game {

ENGINE_REGISTER(Gema);
ENGINE_REGISTER(Gema5);
ENGINE_REGISTER(Gema20);
ENGINE_REGISTER(Gema50);
ENGINE_REGISTER(Gema100);
ENGINE_REGISTER(Gema200);
ENGINE_REGISTER(CuraMag1);
ENGINE_REGISTER(Heart);

void Gema::on_create() {
    Parent::on_create();
    sprite("sp_gema1");
}

void Gema5::on_create() {
    Parent::on_create();
    sprite("sp_gema5");
}

void Gema20::on_create() {
    Parent::on_create();
    sprite("sp_gema20");
}

void Gema50::on_create() {
    Parent::on_create();
    sprite("sp_gema50");
}

void Gema100::on_create() {
    Parent::on_create();
    sprite("sp_gema100");
}

void Gema200::on_create() {
    Parent::on_create();
    sprite("sp_gema200");
}

void CuraMag1::on_create() {
    Parent::on_create();
    sprite("sp_pickup_magia");
}

void Heart::on_create() {
    Parent::on_create();
    // The test comes after the parent's creation, and the return keeps a heart just destroyed from
    // going on to take its picture.
    if (global.modopain != 0) {
        rt().destroy(*this);
        return;
    }
    sprite("sp_corazon");
}

}  // namespace game
