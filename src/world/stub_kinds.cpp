// The kinds the effects need, with no behaviour.
#include "world/stub_kinds.hpp"

namespace game {

ENGINE_REGISTER(PartOdio);
ENGINE_REGISTER(Enterrado66);
ENGINE_REGISTER(Enterrado67);
ENGINE_REGISTER(Enterrado68);
ENGINE_REGISTER(Enterrado69);

}  // namespace game
