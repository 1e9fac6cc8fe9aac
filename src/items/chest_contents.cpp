// The chest contents.
#include "items/chest_contents.hpp"

#include "items/chests.hpp"
#include "items/grants.hpp"

namespace game {

void cofre_ex(Cofre& chest, int) {
    chest._sub_ = 0;
    monedas_sumar(chest, 1);
}

}  // namespace game
