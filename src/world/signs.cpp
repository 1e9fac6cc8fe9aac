// The sign and its text. The file is opened only for the one line and closed at once: a room
// with a dozen signs would otherwise hold a dozen files open.
#include "world/signs.hpp"

#include "state/texts.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Cartel);

void Cartel::on_create() { show_sprite_if_any(*this, "sp_cartel"); }

void Cartel::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("str", str);
}

void set_cartel(Cartel& c, int file, int line) {
    DialogCursor cur;
    set_cartel(cur, c.str, file, line);
}

}  // namespace game
