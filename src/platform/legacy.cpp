// Migration of older saved games and settings. Slots need the protected format and so stay
// where they are; the three plain files move with a checked copy.
#include "platform/legacy.hpp"

#include <cstdio>

#include "engine/core/runtime.hpp"
#include "engine/data/files.hpp"
#include "engine/data/sha1.hpp"
#include "state/game_state.hpp"
#include "state/system.hpp"

namespace game {
namespace {

constexpr const char* kTempSuffix = ".migrating";

// Copies and checks byte for byte, so a short or failed write never replaces anything.
bool checked_copy(engine::SaveArea& files, const std::string& from, const std::string& to) {
    const auto original = files.read_file(from);
    if (!original || !files.write_file(to, *original)) return false;
    const auto copy = files.read_file(to);
    return copy && *copy == *original;
}

}  // namespace

std::string nombre_antiguo(std::string_view logical) { return engine::sha1_hex(logical); }

std::optional<nlohmann::json> cargar_mapa_protegido(std::string_view /*rel*/) {
    return std::nullopt;
}

void partida_c_legacy(int slot, bool backup, double& /*room_carga*/) {
    const std::string record = "TARNOSaved" + std::to_string(slot) + (backup ? "_bk" : "");
    // With no reader of the protected format no record ever comes back, so the conversion of
    // a readable one is not built: every older slot takes this failure path and keeps its files.
    if (!cargar_mapa_protegido(nombre_antiguo(record))) {
        std::fprintf(stderr,
                     "ERROR! Your device doesn't match with the file saved. The older "
                     "data couldn't be adapted.\n");
    }
}

bool mover_antiguo(std::string_view logical, const std::string& target) {
    auto& files = engine::rt().files();
    const std::string old = nombre_antiguo(logical);
    if (!files.exists(old) || files.exists(target)) return false;
    const std::string temp = target + kTempSuffix;
    if (!checked_copy(files, old, temp) || !files.rename(temp, target)) {
        files.remove(temp);
        std::fprintf(stderr, "migration: %s could not be moved to %s\n",
                     std::string(logical).c_str(), target.c_str());
        return false;
    }
    files.remove(old);
    return true;
}

void migrar_antiguos() {
    if (on_console()) return;
    auto& files = engine::rt().files();
    for (int slot = 0; slot < 3; ++slot) {
        const std::string record = "TARNOSaved" + std::to_string(slot);
        double room_carga = -1;
        if (files.exists(nombre_antiguo(record + "_bk"))) {
            carga();
            partida_c_legacy(slot, true, room_carga);
        }
        if (files.exists(nombre_antiguo(record))) {
            carga();
            partida_c_legacy(slot, false, room_carga);
        }
    }
    mover_antiguo("ajuVEK", "config/config");
    mover_antiguo("fs", "config/fs");
    mover_antiguo("vekpain", "tarnosys/mpd");
}

}  // namespace game
