// The statue and its set-up from the game state.
#include "items/treasure_statue.hpp"

#include "engine/core/runtime.hpp"
#include "state/global.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(THunter);

void THunter::on_create() { show_sprite_if_any(*this, "sp_thunt"); }

void THunter::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("idplace", idplace);
    v.field("idpuzzle", idpuzzle);
    v.field("idhacer", idhacer);
    v.field("idart", idart);
}

void set_artifact(THunter& t, int place, int needs, int step, int flag) {
    t.idplace = place;
    t.idpuzzle = needs;
    t.idhacer = step;
    t.idart = flag;
    if (global.puzzle[flag] != 0) {
        show_sprite_if_any(t, "sp_thuntact");
        t.image_speed = 0.05;
    }
    const bool waiting_for_flag = needs > -1 && global.puzzle[needs] == 0;
    if (waiting_for_flag || global.hacer < step) t.rt().destroy(t);
}

}  // namespace game
