// The placed picture holds the frame its set-up chose.
#include "world/scenery.hpp"

namespace game {

ENGINE_REGISTER(Decorado);

void Decorado::on_create() { image_speed = 0; }

}  // namespace game
