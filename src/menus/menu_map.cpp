#include "menus/menu_map.hpp"

namespace game {

void MenuMap::open(double mostrar_llaves) { worldmap = mostrar_llaves < 0; }

void MenuMap::draw(double, double) const {}

}  // namespace game
