// One-line base64 JSON files, the Linux comma repair, and the gamepad map pair with the checks
// that keep a damaged pair from replacing the defaults.
#include "state/gamepad_maps.hpp"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/core/runtime.hpp"
#include "engine/data/base64.hpp"
#include "engine/data/files.hpp"
#include "engine/data/json.hpp"
#include "state/global.hpp"
#include "state/number_files.hpp"
#include "state/system.hpp"

namespace game {
namespace {

constexpr std::array<std::pair<const char*, double>, 8> kDefaultButtons{{{"jk_pausa", 10},
                                                                         {"jk_prepag", 5},
                                                                         {"jk_avpag", 6},
                                                                         {"jk_cambio", 4},
                                                                         {"jk_menu", 3},
                                                                         {"jk_atacar", 1},
                                                                         {"jk_aceptar", 2},
                                                                         {"jk_info", 9}}};

void encode(const nlohmann::json& value, std::string& out) {
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ", ";
            first = false;
            out += engine::dump_json(key);
            out += ':';
            encode(member, out);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) out += ", ";
            encode(value[i], out);
        }
        out += ']';
    } else {
        out += engine::dump_json(value);
    }
}

// Commas outside texts that are not followed by a blank are decimal commas of an old encoder.
std::string repair_commas(std::string text) {
    bool in_text = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_text) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_text = false;
        } else if (c == '"') {
            in_text = true;
        } else if (c == ',' && (i + 1 >= text.size() || text[i + 1] != ' ')) {
            text[i] = '.';
        }
    }
    return text;
}

std::string first_line(const std::string& bytes) {
    return bytes.substr(0, bytes.find_first_of(std::string_view("\0\r\n", 3)));
}

// A button number as the reverse map writes it, or nullopt when it is not a usable button.
std::optional<std::string> button_text(const nlohmann::json& value) {
    if (!value.is_number() && !value.is_string()) return std::nullopt;
    const double b = engine::json_number(value, -1);
    if (b < 1 || b > 999 || b != std::floor(b)) return std::nullopt;
    return number_text(b);
}

std::optional<MapaAcciones> actions_of(const nlohmann::json& map0, MapaBotones& mirror) {
    if (!map0.is_object() || map0.size() != kDefaultButtons.size()) return std::nullopt;
    MapaAcciones actions;
    for (const auto& [action, fallback] : kDefaultButtons) {
        (void)fallback;
        const auto it = map0.find(action);
        if (it == map0.end()) return std::nullopt;
        const auto text = button_text(*it);
        if (!text || !mirror.emplace(*text, action).second) return std::nullopt;  // duplicate
        actions[action] = *parse_number_text(*text);
    }
    return actions;
}

bool mirrors(const nlohmann::json& map1, const MapaBotones& expected) {
    if (!map1.is_object() || map1.size() != expected.size()) return false;
    for (const auto& [button, action] : expected) {
        const auto it = map1.find(button);
        if (it == map1.end() || !it->is_string() || it->get<std::string>() != action) return false;
    }
    return true;
}

// The kept copy of the last pair that matched, and the names a new pair is written under before
// it is put in place. The temporary names are swept away at start-up.
constexpr const char* kLastMap0 = "gamepad/map0.last";
constexpr const char* kLastMap1 = "gamepad/map1.last";
constexpr const char* kNewMap0 = "gamepad/.~tmp-pair-map0";
constexpr const char* kNewMap1 = "gamepad/.~tmp-pair-map1";

struct LoadedMap {
    std::optional<nlohmann::json> map;
    std::string bytes;
    // Why there is no map: "" when there is one or the file is simply missing.
    std::string problem;
    bool missing = false;
};

LoadedMap load_map(const std::filesystem::path& rel) {
    LoadedMap out;
    const auto read = engine::rt().files().read(rel, engine::kSmallFileCap);
    if (!read.bytes) {
        out.missing = read.error == engine::ReadError::Missing;
        if (!out.missing) out.problem = engine::describe(read.error);
        return out;
    }
    out.bytes = *read.bytes;
    const auto text = engine::base64_decode(first_line(out.bytes));
    auto value = text ? engine::parse_json(*text) : std::nullopt;
    if (!value || !value->is_object()) {
        out.problem = "damaged";
        return out;
    }
    out.map = std::move(value);
    return out;
}

struct LoadedPair {
    LoadedMap m0, m1;
    std::optional<MapasGamepad> maps;
};

LoadedPair load_pair(const char* rel0, const char* rel1) {
    LoadedPair p{load_map(rel0), load_map(rel1), std::nullopt};
    if (p.m0.map && p.m1.map) p.maps = mapas_validos(*p.m0.map, *p.m1.map);
    return p;
}

// What is wrong with a pair that gave no maps, in a few words.
std::string pair_problem(const LoadedPair& p) {
    auto one = [](const char* rel, const LoadedMap& m) {
        return std::string(rel) + " is " + (m.missing ? "missing" : m.problem);
    };
    const bool bad0 = !p.m0.map, bad1 = !p.m1.map;
    if (bad0 && bad1) return one(kGamepadMap0, p.m0) + " and " + one(kGamepadMap1, p.m1);
    if (bad0) return one(kGamepadMap0, p.m0);
    if (bad1) return one(kGamepadMap1, p.m1);
    return std::string(kGamepadMap0) + " and " + kGamepadMap1 + " do not match";
}

void use(MapasGamepad maps) {
    global.keyjoy = std::move(maps.keyjoy);
    global.keyjoyR = std::move(maps.keyjoyR);
}

}  // namespace

std::string json_fixing(const nlohmann::json& map) {
    std::string out;
    encode(map, out);
    return os_type() == OsKind::Linux ? repair_commas(std::move(out)) : out;
}

bool vek_map_save_file(std::string_view text, const std::filesystem::path& rel) {
    return engine::rt().files().write_file(rel, engine::base64_encode(text));
}

std::optional<nlohmann::json> vek_map_load_file(const std::filesystem::path& rel) {
    return load_map(rel).map;
}

MapasGamepad mapas_gamepad_por_defecto() {
    MapasGamepad maps;
    for (const auto& [action, button] : kDefaultButtons) {
        maps.keyjoy[action] = button;
        maps.keyjoyR[number_text(button)] = action;
    }
    return maps;
}

std::optional<MapasGamepad> mapas_validos(const nlohmann::json& map0, const nlohmann::json& map1) {
    MapasGamepad maps;
    auto actions = actions_of(map0, maps.keyjoyR);
    if (!actions || !mirrors(map1, maps.keyjoyR)) return std::nullopt;
    maps.keyjoy = std::move(*actions);
    return maps;
}

void cargar_mapas_gamepad() {
    if (on_console()) return;
    auto& files = engine::rt().files();
    if (files.exists("jk_map0") && files.exists("jk_map1")) {
        std::fprintf(stderr,
                     "gamepad maps: jk_map0/jk_map1 are in an older protected format "
                     "that cannot be read here; they are left in place\n");
    }
    const LoadedPair current = load_pair(kGamepadMap0, kGamepadMap1);
    if (current.maps) {
        use(*current.maps);
        return;
    }
    if (current.m0.missing && current.m1.missing) return;  // never mapped: the defaults
    const std::string problem = pair_problem(current);
    // A save cut short between its two renames leaves a new map0 beside the old map1; the kept
    // pair is the one that was in place before it, and goes back in place.
    const LoadedPair last = load_pair(kLastMap0, kLastMap1);
    if (!last.maps) {
        std::fprintf(stderr, "gamepad maps: %s; the default maps are used\n", problem.c_str());
        return;
    }
    use(*last.maps);
    files.write_file(kGamepadMap0, last.m0.bytes);
    files.write_file(kGamepadMap1, last.m1.bytes);
    std::fprintf(stderr, "gamepad maps: %s; the last complete pair is used\n", problem.c_str());
}

// Both files go down under temporary names first, so that the only window in which the pair in
// place does not match is between the two renames, and the kept pair covers that window.
bool guardar_mapas_gamepad() {
    auto& files = engine::rt().files();
    const nlohmann::json map0(global.keyjoy);
    const nlohmann::json map1(global.keyjoyR);
    if (!vek_map_save_file(json_fixing(map0), kNewMap0) ||
        !vek_map_save_file(json_fixing(map1), kNewMap1)) {
        files.remove(kNewMap0);
        files.remove(kNewMap1);
        return false;
    }
    const LoadedPair current = load_pair(kGamepadMap0, kGamepadMap1);
    if (current.maps && !(files.write_file(kLastMap0, current.m0.bytes) &&
                          files.write_file(kLastMap1, current.m1.bytes))) {
        files.remove(kNewMap0);
        files.remove(kNewMap1);
        return false;
    }
    return files.rename(kNewMap0, kGamepadMap0) && files.rename(kNewMap1, kGamepadMap1);
}

}  // namespace game
