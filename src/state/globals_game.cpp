// The running system's answers to the start-up values of the globals list.
#include "state/globals_game.hpp"

#include "engine/data/paths.hpp"
#include "state/settings.hpp"

namespace game {

bool RunningSystem::spanish_system() const {
    const auto sys = engine::system_language();
    return sys == "es" || sys == "ca" || sys == "eu";
}

double RunningSystem::idioma_o_ingles(double lang) const { return game::idioma_o_ingles(lang); }

bool RunningSystem::handheld() const {
    return on_phone_os() || device_type() == DeviceKind::Phone ||
           device_type() == DeviceKind::Tablet;
}

MapasGamepad RunningSystem::default_pad_maps() const { return mapas_gamepad_por_defecto(); }

}  // namespace game
