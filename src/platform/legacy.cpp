// Migration of older saved games and settings. Slots go through the reader of the protected
// format and are rewritten in the current form; the three plain files move with a checked copy.
// Nothing older is deleted before its replacement has been read back from its place.
#include "platform/legacy.hpp"

#include <cstdio>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/data/base64.hpp"
#include "engine/data/files.hpp"
#include "engine/data/json.hpp"
#include "engine/data/sha1.hpp"
#include "platform/saved_games.hpp"
#include "platform/saved_record.hpp"
#include "state/dungeon_map.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/number_files.hpp"
#include "state/settings.hpp"
#include "state/system.hpp"

namespace game {
namespace {

using nlohmann::json;

constexpr const char* kTempSuffix = ".migrating";
// Left once the player has been told that the older slots cannot be adapted, so that the same
// message does not come back on every start while their files stay.
constexpr const char* kSlotsNoted = "config/legacy-slots-noted";
// The header's place when the older header is missing or unreadable: no place, shown as "-".
constexpr double kLugarDesconocido = -1;
constexpr int kLineasCabeceraAntigua = 5;

struct SingleFile {
    const char* logical;
    const char* target;
};
constexpr SingleFile kSingleFiles[] = {
    {"ajuVEK", kSettingsFile}, {"fs", kWindowMarker}, {"vekpain", "tarnosys/mpd"}};

LectorProtegido& lector() {
    static LectorProtegido reader;
    return reader;
}

enum class Conversion { Hecha, Ocupada, Ilegible, Rechazada, FalloEscritura };

void report_unadapted_slots() {
    std::fprintf(stderr,
                 "ERROR! Your device doesn't match with the file saved. The older "
                 "data couldn't be adapted.\n");
}

std::string slot_file(int slot, const std::string& name) {
    return "saved/slot" + std::to_string(slot + 1) + "/" + name;
}

// The bytes of a slot file as the saver writes them.
std::string slot_bytes(const std::string& text) {
    std::string bytes = engine::base64_encode(text);
    bytes.push_back('\0');
    return bytes;
}

std::optional<std::string> slot_text(const std::optional<std::string>& bytes) {
    if (!bytes) return std::nullopt;
    const auto end = bytes->find_first_of(std::string_view("\0\r\n", 3));
    return engine::base64_decode(std::string_view(*bytes).substr(0, end));
}

// The fifth number line of the older header: the place the slot was saved in.
double lugar_antiguo(int slot) {
    const auto& files = engine::rt().files();
    auto file = TextFileIn::open(files, nombre_antiguo("cabVEK" + std::to_string(slot)));
    if (!file) return kLugarDesconocido;
    std::optional<double> value;
    for (int i = 0; i < kLineasCabeceraAntigua; ++i) value = fil_load(*file);
    return value ? *value : kLugarDesconocido;
}

std::string cabecera_lineas(double place) {
    const auto& g = global;
    std::string text;
    for (double v : {g.maxHP, g.HP, g.maxMP, g.MP, place, g.oniricos, g.brazalete, g.tiempo_jugado,
                     g.nmuertes, g.modopain}) {
        text += engine::base64_encode(number_text(v));
        text += '\n';
    }
    return text;
}

// One converted file: its place, its bytes, and, beyond the bytes being the ones written, how
// to tell that what was read back can be loaded.
struct Destino {
    std::string target;
    std::string bytes;
    bool (*loads)(const std::string& text) = nullptr;
};

bool record_loads(const std::string& text) { return partida_valida(text); }
bool dm_loads(const std::string& text) { return mapa_dm(text, "").has_value(); }

bool read_back(const engine::SaveArea& files, const std::string& rel, const Destino& d) {
    const auto bytes = files.read_file(rel, engine::kSaveFileCap);
    if (bytes != d.bytes) return false;
    if (!d.loads) return true;
    const auto text = slot_text(bytes);
    return text && d.loads(*text);
}

// Writes every file under its temporary name, reads each back, then renames them into place.
// On any failure whatever this call made is removed again, so the targets stay absent.
bool put_in_place(const std::vector<Destino>& destinos) {
    auto& files = engine::rt().files();
    bool ok = true;
    for (const auto& d : destinos) {
        const std::string temp = d.target + kTempSuffix;
        ok = ok && files.write_file(temp, d.bytes) && read_back(files, temp, d);
    }
    std::vector<std::string> placed;
    for (const auto& d : destinos) {
        if (!ok) break;
        ok = files.rename(d.target + kTempSuffix, d.target);
        if (ok) placed.push_back(d.target);
    }
    for (const auto& d : destinos) files.remove(d.target + kTempSuffix);
    if (!ok)
        for (const auto& target : placed) files.remove(target);
    return ok;
}

Conversion convert_slot(int slot, bool backup, double& room_carga) {
    const std::string n = std::to_string(slot);
    const std::string old_suffix = backup ? "_bk" : "";
    const std::string new_suffix = backup ? "_backup" : "";
    const std::string old_record = nombre_antiguo("TARNOSaved" + n + old_suffix);
    const std::string old_dm = nombre_antiguo("TARNOSavedDMap" + n + old_suffix);
    const std::string old_header = nombre_antiguo("cabVEK" + n);
    auto& files = engine::rt().files();

    std::vector<std::string> targets{slot_file(slot, "data" + new_suffix),
                                     slot_file(slot, "dm" + new_suffix)};
    if (!backup) targets.push_back(slot_file(slot, "header"));
    for (const auto& t : targets)
        if (files.entry(t) != engine::EntryKind::None) return Conversion::Ocupada;

    auto record = cargar_mapa_protegido(old_record);
    if (!record) return Conversion::Ilegible;
    // The older code is checked: a record that fails it is damaged, and a fresh code would
    // make the damage look sound.
    double room = -1;
    if (!record->is_object() || partida_c(engine::dump_json(*record), room) != 1) {
        std::fprintf(stderr, "migration: the older slot %d%s fails its code; it is not converted\n",
                     slot, old_suffix.c_str());
        return Conversion::Rechazada;
    }
    const double startzone = engine::json_number(*record, "startzone", 0);
    room_carga = startzone;

    dungeon_map_create();
    if (auto dm = cargar_mapa_protegido(old_dm)) {
        if (auto rooms = mapa_dm(engine::dump_json(*dm), "")) global.dungeon_map = *rooms;
    }
    json dm_map = json::object();
    for (const auto& [key, value] : global.dungeon_map) dm_map[key] = value;

    std::vector<Destino> destinos{
        {targets[0], slot_bytes(partida_g_antigua(std::move(*record), startzone)), record_loads},
        {targets[1], slot_bytes(json_fixing(dm_map)), dm_loads}};
    if (!backup) destinos.push_back({targets[2], cabecera_lineas(lugar_antiguo(slot))});
    if (!put_in_place(destinos)) {
        std::fprintf(stderr, "migration: the older slot %d%s could not be written\n", slot,
                     old_suffix.c_str());
        return Conversion::FalloEscritura;
    }
    files.remove(old_record);
    files.remove(old_dm);
    if (!backup) files.remove(old_header);
    return Conversion::Hecha;
}

// The one failure every start would meet again on this device: its line is said once.
bool unadapted(Conversion c) { return c == Conversion::Ilegible; }

// Copies and checks byte for byte, so a short or failed write never replaces anything.
bool checked_copy(engine::SaveArea& files, const std::string& from, const std::string& to) {
    const auto original = files.read_file(from, engine::kSmallFileCap);
    if (!original || !files.write_file(to, *original)) return false;
    const auto copy = files.read_file(to, engine::kSmallFileCap);
    return copy && *copy == *original;
}

}  // namespace

std::string nombre_antiguo(std::string_view logical) { return engine::sha1_hex(logical); }

void usar_lector_protegido(LectorProtegido reader) { lector() = std::move(reader); }

std::optional<nlohmann::json> cargar_mapa_protegido(std::string_view rel) {
    if (!lector()) return std::nullopt;
    const auto bytes = engine::rt().files().read_file(std::string(rel), engine::kSaveFileCap);
    if (!bytes) return std::nullopt;
    return lector()(*bytes);
}

void partida_c_legacy(int slot, bool backup, double& room_carga) {
    if (unadapted(convert_slot(slot, backup, room_carga))) report_unadapted_slots();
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
    for (int slot = 0; slot < kSaveSlots; ++slot)
        for (const char* name : {"data", "dm", "header", "data_backup", "dm_backup"})
            files.remove(slot_file(slot, name) + kTempSuffix);
    bool noted = false;
    for (int slot = 0; slot < kSaveSlots; ++slot) {
        const std::string record = "TARNOSaved" + std::to_string(slot);
        double room_carga = -1;
        for (bool backup : {true, false}) {
            if (!files.exists(nombre_antiguo(backup ? record + "_bk" : record))) continue;
            carga();
            if (unadapted(convert_slot(slot, backup, room_carga))) noted = true;
        }
    }
    if (noted && !files.exists(kSlotsNoted)) {
        report_unadapted_slots();
        files.write_file(kSlotsNoted, "1\n");
    }
    for (const auto& f : kSingleFiles) mover_antiguo(f.logical, f.target);
}

}  // namespace game
