// Cama: the bed in Dadad's house, placed once the story has moved past the step its room names.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Cama : public engine::Instance {
    ENGINE_KIND(Cama, engine::Instance)
};

}  // namespace game
