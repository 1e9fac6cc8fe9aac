// Migration of older saved games and settings. Slots need the protected format and so stay
// where they are; the three plain files move with a checked copy.
#include "platform/legacy.hpp"

#include <cstdio>

#include "engine/core/runtime.hpp"
#include "engine/data/files.hpp"
#include "engine/data/sha1.hpp"
#include "state/game_state.hpp"
#include "state/settings.hpp"
#include "state/system.hpp"

namespace game {
namespace {

constexpr const char* kTempSuffix = ".migrating";
// Left once the player has been told that the older slots cannot be adapted, so that the same
// message does not come back on every start while their files stay.
constexpr const char* kSlotsNoted = "config/legacy-slots-noted";

struct SingleFile {
    const char* logical;
    const char* target;
};
constexpr SingleFile kSingleFiles[] = {
    {"ajuVEK", kSettingsFile}, {"fs", kWindowMarker}, {"vekpain", "tarnosys/mpd"}};

void report_unadapted_slots() {
    std::fprintf(stderr,
                 "ERROR! Your device doesn't match with the file saved. The older "
                 "data couldn't be adapted.\n");
}

// With no reader of the protected format no record ever comes back, so the conversion of a
// readable one is not built: every older slot takes this failure path and keeps its files.
bool convert_slot(int slot, bool backup, double& /*room_carga*/) {
    const std::string record = "TARNOSaved" + std::to_string(slot) + (backup ? "_bk" : "");
    return cargar_mapa_protegido(nombre_antiguo(record)).has_value();
}

// Copies and checks byte for byte, so a short or failed write never replaces anything.
bool checked_copy(engine::SaveArea& files, const std::string& from, const std::string& to) {
    const auto original = files.read_file(from, engine::kSmallFileCap);
    if (!original || !files.write_file(to, *original)) return false;
    const auto copy = files.read_file(to, engine::kSmallFileCap);
    return copy && *copy == *original;
}

}  // namespace

std::string nombre_antiguo(std::string_view logical) { return engine::sha1_hex(logical); }

std::optional<nlohmann::json> cargar_mapa_protegido(std::string_view /*rel*/) {
    return std::nullopt;
}

void partida_c_legacy(int slot, bool backup, double& room_carga) {
    if (!convert_slot(slot, backup, room_carga)) report_unadapted_slots();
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
    // A copy cut short by a crash; its target was never put in place, so the old file is whole.
    for (const auto& f : kSingleFiles) files.remove(std::string(f.target) + kTempSuffix);
    bool unadapted = false;
    for (int slot = 0; slot < 3; ++slot) {
        const std::string record = "TARNOSaved" + std::to_string(slot);
        double room_carga = -1;
        for (bool backup : {true, false}) {
            if (!files.exists(nombre_antiguo(backup ? record + "_bk" : record))) continue;
            carga();
            if (!convert_slot(slot, backup, room_carga)) unadapted = true;
        }
    }
    if (unadapted && !files.exists(kSlotsNoted)) {
        report_unadapted_slots();
        files.write_file(kSlotsNoted, "1\n");
    }
    for (const auto& f : kSingleFiles) mover_antiguo(f.logical, f.target);
}

}  // namespace game
