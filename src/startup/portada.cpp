// Portada, the object the title room places: it puts the title screen Menu_inicial in the room
// and goes. The title itself lives with the other menus.
#include "engine/core/runtime.hpp"
#include "menus/menu_inicial.hpp"
#include "startup/startup.hpp"

namespace game {

ENGINE_REGISTER(Portada);

void Portada::on_create() {
    rt().create<Menu_inicial>(x, y);
    rt().destroy(*this);
}

}  // namespace game
