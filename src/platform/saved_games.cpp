// The saver and the loader of one slot and the slot's deletion. Every file goes through
// SaveArea::write_file (a synced temporary file renamed into place), and the main files are on
// disk before the first backup is touched, so at any moment one of the two sets is whole. "dm"
// carries the SHA-1 of the record it was saved with, so a crash between the two main writes
// cannot pair a new record with old visited rooms.
#include "platform/saved_games.hpp"

#include <cmath>
#include <optional>

#include "engine/core/runtime.hpp"
#include "engine/data/async_files.hpp"
#include "engine/data/base64.hpp"
#include "engine/data/files.hpp"
#include "engine/data/json.hpp"
#include "engine/data/sha1.hpp"
#include "platform/saved_record.hpp"
#include "state/dungeon_map.hpp"
#include "state/global.hpp"
#include "state/number_files.hpp"

namespace game {

ENGINE_REGISTER(GameSaver);
ENGINE_REGISTER(GameLoader);

namespace {

using nlohmann::json;

constexpr const char* kEtiquetaDm = "data_sha1";

// Exact comparison turns away fractions, negatives and NaN, so the int conversion in slot_file is
// defined and its path stays within the three slot folders.
bool slot_ok(double slot) { return slot == 0 || slot == 1 || slot == 2; }

std::string slot_file(double slot, const char* name) {
    // Slots count from 0 and folders from 1: slot 0 with "data" gives "saved/slot1/data".
    return "saved/slot" + std::to_string(int(slot) + 1) + "/" + name;
}

// Looks the key up with find, so asking for an absent text does not add an empty entry to the map.
std::string text_of(const char* key) {
    auto it = global.text_sys.find(key);
    return it == global.text_sys.end() ? std::string() : it->second;
}

// Writes one named field of every instance of a kind named `kind`, whatever its type.
class SetField : public engine::FieldVisitor {
  public:
    SetField(std::string_view name, double value) : name_(name), value_(value) {}
    // A visit offers each listed field in turn; a name that does not match is left as it is, so a
    // kind without the field is simply unaffected.
    void field(std::string_view name, double& v) override {
        if (name == name_) v = value_;
    }
    void field(std::string_view name, int& v) override {
        if (name == name_) v = int(value_);
    }
    void field(std::string_view, std::string&) override {}

  private:
    std::string_view name_;
    double value_;
};

// The text a slot file holds: up to its first zero byte or line break, base64-decoded.
std::optional<std::string> decode_slot_file(const std::optional<std::string>& bytes) {
    if (!bytes) return std::nullopt;
    // The length 3 is needed because the set starts with a zero byte, which would end a plain
    // literal at once. With no terminator `end` is npos and substr takes the whole text.
    const auto end = bytes->find_first_of(std::string_view("\0\r\n", 3));
    return engine::base64_decode(std::string_view(*bytes).substr(0, end));
}

std::string slot_bytes(const std::string& text) {
    std::string bytes = engine::base64_encode(text);
    // The zero byte is the end mark at which decode_slot_file stops.
    bytes.push_back('\0');
    return bytes;
}

}  // namespace

// Gives the visited rooms if the map belongs to the record with this SHA-1. A wrong tag or one
// value that is not a number refuses the whole map; a map with no tag is accepted for whichever
// record is asked about. An empty result is still a valid map, unlike nullopt.
std::optional<NumberMap> mapa_dm(std::string_view text, const std::string& record_sha1) {
    auto map = engine::parse_json(text);
    if (!map || !map->is_object()) return std::nullopt;
    NumberMap rooms;
    for (const auto& [key, value] : map->items()) {
        if (key == kEtiquetaDm) {
            if (!value.is_string() || value.get<std::string>() != record_sha1) return std::nullopt;
        } else if (value.is_number()) {
            rooms[key] = value.get<double>();
        } else {
            return std::nullopt;
        }
    }
    return rooms;
}

// --- GameSaver ---------------------------------------------------------------------------------

void GameSaver::on_create() {
    // -1 stands for no request pending; it is set before run_step, which may store a real
    // identifier here.
    global.saveid_buff = -1;
    strl_name = text_of("saved_name_x");
    strl_desc = text_of("saved_desc_x");
    run_step();
}

void GameSaver::visit_fields(engine::FieldVisitor& v) {
    v.field("paso", paso);
    v.field("sel", sel);
    v.field("strl_name", strl_name);
    v.field("strl_desc", strl_desc);
}

// Runs the stage `paso` names: main files, then backups, then success. on_create starts it and
// on_async calls it again after each completed write, so a stage begins only when the one before
// has succeeded.
void GameSaver::run_step() {
    sel = global.memoria;
    if (!slot_ok(sel)) return report(false);
    auto& files = engine::rt().async_files();
    if (paso == double(kPasoPrincipal)) {
        const std::string record = partida_g(sel);
        json dm = json::object();
        for (const auto& [key, value] : global.dungeon_map) dm[key] = value;
        // The record text must exist first, since the tag is the hash of exactly that text before
        // base64.
        dm[kEtiquetaDm] = engine::sha1_hex(record);
        // Kept in the object for the second stage, so the backups get the same bytes and their tag
        // still matches, even if the game state has changed while the main files were being
        // written.
        textos_ = {slot_bytes(record), slot_bytes(json_fixing(dm)), slot_bytes(cabecera_texto())};
        global.saveid_buff = files.save("saved", {{slot_file(sel, "data"), textos_[0]},
                                                  {slot_file(sel, "dm"), textos_[1]},
                                                  {slot_file(sel, "header"), textos_[2]}});
    } else if (paso == double(kPasoCopias)) {
        global.saveid_buff = files.save("saved", {{slot_file(sel, "data_backup"), textos_[0]},
                                                  {slot_file(sel, "dm_backup"), textos_[1]},
                                                  {slot_file(sel, "header_backup"), textos_[2]}});
    } else {
        report(true);
    }
}

void GameSaver::on_async(const engine::AsyncResult& result) {
    // Other requests finish through this event too; only the one this object is waiting for may
    // move it on.
    if (double(result.id) != global.saveid_buff) return;
    global.saveid_buff = -1;
    // A failure in the first stage ends here with the older backups untouched.
    if (!result.ok) return report(false);
    paso += 1;
    run_step();
}

void GameSaver::report(bool ok) {
    // The screens are told before the object asks for its own destruction; callers return straight
    // after.
    informar(ok);
    engine::rt().destroy(*this);
}

void GameSaver::informar(bool ok) {
    if (ok)
        informar_pantallas("MenuGuardado", {});
    else
        informar_pantallas("MenuGuardado", {{"errsv", 1}});
}

// --- GameLoader --------------------------------------------------------------------------------

void GameLoader::on_create() {
    global.saveid_buff = -1;
    strl_name = text_of("saved_name_x");
    sel = global.memoria;
    if (!slot_ok(sel)) return report(false);
    global.saveid_buff = engine::rt().async_files().load(
        "saved", {slot_file(sel, "data"), slot_file(sel, "data_backup"), slot_file(sel, "dm"),
                  slot_file(sel, "dm_backup")});
}

void GameLoader::visit_fields(engine::FieldVisitor& v) {
    v.field("paso", paso);
    v.field("sel", sel);
    v.field("room_carga", room_carga);
    v.field("strl_name", strl_name);
    v.field("strl_desc", strl_desc);
}

void GameLoader::on_async(const engine::AsyncResult& result) {
    if (double(result.id) != global.saveid_buff) return;
    global.saveid_buff = -1;
    // A file absent from the result and one that does not decode both come out as nullopt.
    auto file = [&](const char* name) -> std::optional<std::string> {
        auto it = result.files.find(slot_file(sel, name));
        if (it == result.files.end()) return std::nullopt;
        return decode_slot_file(it->second);
    };
    std::vector<std::string> records;
    for (const char* name : {"data", "data_backup"}) {
        // Validation happens before partida_c loads anything, and the main record is put first, so
        // it is preferred.
        if (auto text = file(name); text && partida_valida(*text)) records.push_back(*text);
    }
    paso = kPasoFin;
    if (records.empty()) return report(false);
    const std::optional<std::string> dms[] = {file("dm"), file("dm_backup")};
    const std::string* chosen = &records.front();
    NumberMap rooms;
    // Looks for a record and map that belong together: data with dm, data with dm_backup, then
    // data_backup with each. If data is new while dm and both backups are from the save before,
    // the new hash matches neither tag and data_backup is loaded with its own rooms. With no match
    // at all, the first valid record loads with no visited rooms. The lambda lets one return leave
    // both loops.
    [&] {
        for (const auto& record : records) {
            const std::string tag = engine::sha1_hex(record);
            for (const auto& dm : dms) {
                if (!dm) continue;
                if (auto map = mapa_dm(*dm, tag)) {
                    chosen = &record;
                    rooms = std::move(*map);
                    return;
                }
            }
        }
    }();
    if (!partida_c(*chosen, room_carga)) return report(false);
    // Assigned only once partida_c has accepted the record.
    global.dungeon_map = std::move(rooms);
    report(true);
}

void GameLoader::report(bool ok) {
    informar(ok);
    engine::rt().destroy(*this);
}

void GameLoader::informar(bool ok) {
    if (ok)
        informar_pantallas("MenuCarga", {{"room_carga", room_carga}, {"loado", 1}});
    else
        informar_pantallas("MenuCarga", {{"loado", 0}});
}

void informar_pantallas(std::string_view kind,
                        std::initializer_list<std::pair<std::string_view, double>> fields) {
    const engine::KindId k = engine::kinds().find_if_any(kind);
    // A kind that is not registered has no screens to tell.
    if (k == engine::kUnknownKind) return;
    engine::rt().each(k, [&](engine::Instance& screen) {
        for (const auto& [name, value] : fields) {
            SetField v(name, value);
            screen.visit_fields(v);
        }
        // The fields are filled in before the alarm is set, so the screen finds the outcome there
        // when it fires.
        screen.alarm[kAlarmaInforme] = kFramesInforme;
    });
}

// --- deletion and the older header writer -------------------------------------------------------

bool borrar_partida(double slot) {
    if (!slot_ok(slot)) return false;
    auto& area = engine::rt().files();
    // The records go first and the headers last. The first file that cannot be removed stops the
    // deletion, with those before it already gone. Missing files are skipped, so deleting an empty
    // slot succeeds.
    for (const char* name : {"data", "dm", "data_backup", "dm_backup", "header", "header_backup"}) {
        const std::string rel = slot_file(slot, name);
        if (area.entry(rel) == engine::EntryKind::None) continue;
        if (!area.remove(rel)) return false;
    }
    return true;
}

bool guardar_partida(double slot) {
    if (!slot_ok(slot)) return false;
    (void)partida_g(slot);
    const auto& g = global;
    // Without a progress function the last number is 0.
    const double progress = progreso_partida ? progreso_partida(0) : 0;
    TextFileOut out(engine::rt().files(), slot_file(slot, "header"));
    // The order is the format: readers go by position, and the place is the fifth number, as in
    // lugar_antiguo.
    for (double v : {g.maxHP, g.HP, g.maxMP, g.MP, g.lugar, g.oniricos, g.brazalete,
                     g.tiempo_jugado, g.nmuertes, g.modopain, progress})
        fil_write(out, v);
    return out.close();
}

}  // namespace game
