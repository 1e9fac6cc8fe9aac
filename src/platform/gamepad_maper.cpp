// GamePadMaper's registration, and the touch-mode test and touch pad, which only phones use.
#include "platform/gamepad_maper.hpp"

#include "engine/core/runtime.hpp"
#include "state/global.hpp"
#include "state/system.hpp"

namespace game {

ENGINE_REGISTER(GamePadMaper);

double dvs_is_mobile_new() { return on_phone_os() && global.bt_gamepad < -0.5 ? 1 : 0; }

void create_gpad() {
    if (dvs_is_mobile_new() == 0) return;
    // The touch pad is built with the input work; until then its name matches no kind.
    const engine::KindId pad = engine::kinds().find_if_any("objScreenPad");
    if (pad == engine::kUnknownKind) return;
    engine::Runtime& rt = engine::rt();
    if (!rt.exists_kind(pad)) rt.create_kind(pad, 0, 0);
}

}  // namespace game
