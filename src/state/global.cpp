/*
 * Builds the shared state from the globals list.
 */
#include "state/global.hpp"

#include "state/globals_game.hpp"

namespace game {

Global::Global() { globals::declare<GlobalsList>(*this); }

// Other files' static initializers may run before this.
Global global;

}  // namespace game
