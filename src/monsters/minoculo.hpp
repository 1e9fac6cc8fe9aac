// Minoculo, the floating eye: it glides all the time, bobs in the air, blinks, and chases her
// from afar while nothing but air lies between. The eye boss summons it as a guard.
#pragma once

#include "engine/core/instance.hpp"
#include "families/enemigo.hpp"

namespace game {

class Minoculo : public Enemigo {
    ENGINE_KIND(Minoculo, Enemigo)
  public:
    enum : int {
        kEmpujeVuelo = 7,  // the frame after creation: back to its start, out of flyer blocks
        // The template's first-frame alarm: the eye bobs on it instead, every `stimer` frames.
        kBalanceo = Enemigo::kFirstFrame,
        kParpadeo = 9,   // it closes its eye
        kAbrirOjo = 10,  // 5 frames later it opens it
    };

    double spd2 = 1;     // wandering speed; `spd` is the chase's
    double whdir = 1;    // the side it always turns to at a bump, +1 or -1
    double desp_y = 0;   // drawn this far below its position (0, -3 or -6)
    double dirvu = 0;    // bob: 0 rising, 1 sinking
    double stimer = 15;  // frames between two bob steps
    int spr_lado = -1, spr_arriba = -1, spr_abajo = -1;  // its facings

    void on_create() override;
    // The template's room start, with the flyers' push-out in place of the walkers'.
    void on_room_start() override;
    void on_alarm(int n) override;
    // The bump at flyer blocks, climbable walls and the spell-stopping walls, then the
    // drawing order.
    void on_end_step() override;
    void on_draw() override;
    double prob_botin() const override { return 85; }
    void visit_fields(engine::FieldVisitor& v) override;

  private:
    void pensar();
    void renovar_cara();
    bool toca_bloqueo();
};

}  // namespace game
