// Registration of the puzzle pieces' family base.
#include "families/puzle.hpp"

namespace game {

ENGINE_REGISTER(Puzle);

}  // namespace game
