// Reading and writing the Tiled maps. Tile layers are stored base64-encoded (little-endian 32-bit
// global tile ids, no compression), as Tiled writes them with that encoding, which keeps a map a
// few kilobytes; Tiled reads plain arrays too, and so does this reader. Objects carry their kind
// as "type" (Tiled 1.8) or "class" (Tiled 1.9 on).
#include "rooms/room_map.hpp"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/data/base64.hpp"

namespace game::maps {

namespace {

using nlohmann::json;

// Names are in the order of the member lists that parse_map pairs them with by index, so a name
// moved here must be moved there too. Layers are looked up by name, so their order in the file is
// free.
constexpr const char* kTileLayers[] = {"floor", "walls", "decoration"};
constexpr const char* kObjectLayers[] = {"instances", "collision"};

// Cell 258 becomes the bytes 02 01 00 00. Shifting the value out byte by byte gives the same text
// whatever the byte order of the machine.
std::string encode_cells(const std::vector<int>& cells) {
    std::string bytes;
    bytes.reserve(cells.size() * 4);
    for (int c : cells) {
        const auto v = std::uint32_t(c);
        for (int b = 0; b < 4; ++b) bytes.push_back(char((v >> (8 * b)) & 0xFF));
    }
    return engine::base64_encode(bytes);
}

// Gives exactly `count` cells or nullopt, so code that gets a parsed map can index every layer by
// row * width + column. Both forms of layer data end at the same count check.
std::optional<std::vector<int>> decode_cells(const json& data, std::size_t count) {
    std::vector<int> cells;
    if (data.is_array()) {
        for (const json& v : data) {
            // One fraction, string or null among the entries refuses the whole layer instead of
            // being rounded or skipped.
            if (!v.is_number_unsigned() && !v.is_number_integer()) return std::nullopt;
            cells.push_back(v.get<int>());
        }
    } else if (data.is_string()) {
        const auto bytes = engine::base64_decode(data.get<std::string>());
        // A 3 x 2 layer decodes to 24 bytes. A length that is no multiple of four would leave part
        // of an id over, so it is refused before the loop reads whole groups of four.
        if (!bytes || bytes->size() % 4 != 0) return std::nullopt;
        for (std::size_t i = 0; i + 3 < bytes->size(); i += 4) {
            std::uint32_t v = 0;
            // The inner cast to uint8_t matters where char is signed: a byte of 0x80 or more would
            // otherwise widen to a negative number and fill the higher bytes with ones.
            for (int b = 0; b < 4; ++b)
                v |= std::uint32_t(std::uint8_t((*bytes)[i + b])) << (8 * b);
            // The top bits are Tiled's flip flags; a room's tiles are never flipped.
            cells.push_back(int(v & 0x1FFFFFFFu));
        }
    } else {
        return std::nullopt;
    }
    if (cells.size() != count) return std::nullopt;
    return cells;
}

// The json library turns a braced list of pairs that each start with a string into an object,
// which is what makes this one property entry and not an array of arrays.
json property(const char* name, const char* type, json value) {
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// Only what differs from MapObject's defaults is written as a property. read_object leaves the
// same defaults in place when a property is absent, so the two must agree: an object with row -1
// and both scales 1 gets no "properties" key at all.
json object_json(const MapObject& o) {
    json props = json::array();
    if (o.row >= 0) props.push_back(property("row", "int", o.row));
    if (o.xscale != 1) props.push_back(property("xscale", "float", o.xscale));
    if (o.yscale != 1) props.push_back(property("yscale", "float", o.yscale));
    json j = {{"id", o.id},         {"name", ""},    {"type", o.kind},
              {"x", o.x},           {"y", o.y},      {"width", o.width},
              {"height", o.height}, {"rotation", 0}, {"visible", true}};
    if (!props.empty()) j["properties"] = std::move(props);
    return j;
}

// The layer takes its size from the map, not from `cells`. The list must hold width * height
// entries, or parse_map will refuse the written file.
json tile_layer(int id, const char* name, const RoomMap& m, const std::vector<int>& cells) {
    return {{"id", id},
            {"name", name},
            {"type", "tilelayer"},
            {"width", m.width},
            {"height", m.height},
            {"x", 0},
            {"y", 0},
            {"opacity", 1},
            {"visible", true},
            {"encoding", "base64"},
            {"data", encode_cells(cells)}};
}

// Objects are written in list order, and "index" tells Tiled to draw them in that order instead of
// sorting them by y. This is how the creation order of the instances survives the trip through the
// file.
json object_layer(int id, const char* name, const std::vector<MapObject>& objects) {
    json list = json::array();
    for (const MapObject& o : objects) list.push_back(object_json(o));
    return {{"id", id},
            {"name", name},
            {"type", "objectgroup"},
            {"draworder", "index"},
            {"objects", list},
            {"x", 0},
            {"y", 0},
            {"opacity", 1},
            {"visible", true}};
}

// The result points into `owner`, so it is valid only as long as that JSON value lives. Null
// covers a missing list, a missing name and an entry without a "value"; of two entries with the
// same name the first wins.
const json* find_property(const json& owner, std::string_view name) {
    const auto it = owner.find("properties");
    if (it == owner.end() || !it->is_array()) return nullptr;
    for (const json& p : *it)
        if (p.is_object() && p.value("name", "") == name && p.contains("value")) return &p["value"];
    return nullptr;
}

// Expects a freshly made `out`, since row and the scales are assigned only when their property is
// found. `error` is written only on the way to returning false.
bool read_object(const json& o, MapObject& out, std::string& error) {
    if (!o.is_object()) {
        error = "an object that is not a JSON object";
        return false;
    }
    out.kind = o.value("type", "");
    // An empty "type" counts as absent, so a file that has both keys still gets its kind from
    // "class".
    if (out.kind.empty()) out.kind = o.value("class", "");
    if (out.kind.empty()) {
        error = "object " + std::to_string(o.value("id", 0)) + " has no kind (type)";
        return false;
    }
    // A missing key or a value that is not a number gives the fallback. A width of 0 that is
    // present is kept as 0; only an absent one becomes a full cell.
    auto number = [&](const char* key, double fallback) {
        const auto it = o.find(key);
        return it != o.end() && it->is_number() ? it->get<double>() : fallback;
    };
    out.id = int(number("id", 0));
    out.x = number("x", 0);
    out.y = number("y", 0);
    out.width = number("width", kCell);
    out.height = number("height", kCell);
    // The row is an index and must be written as an integer: 3 is taken, while 3.0 is a float in
    // JSON and leaves the row at -1. The scales below accept either form.
    if (const json* row = find_property(o, "row"); row && row->is_number_integer())
        out.row = row->get<int>();
    if (const json* s = find_property(o, "xscale"); s && s->is_number())
        out.xscale = s->get<double>();
    if (const json* s = find_property(o, "yscale"); s && s->is_number())
        out.yscale = s->get<double>();
    return true;
}

}  // namespace

// Exact, case-sensitive match; an unlisted kind does not block.
bool blocks_walking(std::string_view kind) {
    constexpr std::string_view kSolid[] = {
        "Colision", "ColisionLigera", "Bloqueo",           "Cerradura", "Roca",
        "GloboP",   "Derribado",      "EstanteriaBloqueo", "Puerta"};
    for (std::string_view k : kSolid)
        if (k == kind) return true;
    return false;
}

// Each kind here is also in kSolid above, and a new one belongs in both lists: opening something
// means nothing for a kind that never blocked.
bool opens_when_solved(std::string_view kind) {
    return kind == "Bloqueo" || kind == "Cerradura" || kind == "Derribado" ||
           kind == "EstanteriaBloqueo" || kind == "Puerta";
}

// Checks run from the outside in (JSON, grid, size, layers, cells, objects) and stop at the first
// failure, so `error` names one problem. On success `error` is left as it was.
std::optional<RoomMap> parse_map(std::string_view text, std::string& error) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next test catches.
    const json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON map";
        return std::nullopt;
    }
    // The fallbacks "" and 0 can never pass, so a missing key fails the same way as a wrong one.
    if (j.value("orientation", "") != "orthogonal" || j.value("tilewidth", 0) != kCell ||
        j.value("tileheight", 0) != kCell) {
        error = "not an orthogonal map of 48-pixel cells";
        return std::nullopt;
    }
    RoomMap m;
    m.width = j.value("width", 0);
    m.height = j.value("height", 0);
    // The upper bound keeps a layer at 1,000,000 cells at most, so width * height also fits an int
    // in the message further down.
    if (m.width <= 0 || m.height <= 0 || m.width > 1000 || m.height > 1000) {
        error = "a map size of " + std::to_string(m.width) + " x " + std::to_string(m.height);
        return std::nullopt;
    }
    // The map's own properties are optional. One that is absent or of the wrong type leaves the
    // RoomMap default, such as room -1 or edited false, and is no error.
    if (const json* p = find_property(j, "room"); p && p->is_number_integer())
        m.room = p->get<int>();
    if (const json* p = find_property(j, "name"); p && p->is_string())
        m.name = p->get<std::string>();
    if (const json* p = find_property(j, "region"); p && p->is_string())
        m.region = p->get<std::string>();
    if (const json* p = find_property(j, "look"); p && p->is_string())
        m.look = p->get<std::string>();
    if (const json* p = find_property(j, "edited"); p && p->is_boolean()) m.edited = p->get<bool>();
    const auto layers = j.find("layers");
    if (layers == j.end() || !layers->is_array()) {
        error = "no layers";
        return std::nullopt;
    }
    // Searches the top level only and returns the first layer of that name; layers nested in a
    // Tiled group are not found, and extra layers are ignored.
    auto layer = [&](const char* name) -> const json* {
        for (const json& l : *layers)
            if (l.is_object() && l.value("name", "") == name) return &l;
        return nullptr;
    };
    std::vector<int>* cells[] = {&m.floor, &m.walls, &m.decoration};
    for (std::size_t k = 0; k < 3; ++k) {
        const json* l = layer(kTileLayers[k]);
        if (!l || l->value("type", "") != "tilelayer" || !l->contains("data")) {
            error = std::string("no tile layer '") + kTileLayers[k] + "'";
            return std::nullopt;
        }
        // A layer without its own size is taken to have the map's.
        if (l->value("width", m.width) != m.width || l->value("height", m.height) != m.height) {
            error = std::string("tile layer '") + kTileLayers[k] + "' is not the map's size";
            return std::nullopt;
        }
        auto got = decode_cells((*l)["data"], std::size_t(m.width) * std::size_t(m.height));
        if (!got) {
            error = std::string("tile layer '") + kTileLayers[k] + "' does not hold " +
                    std::to_string(m.width * m.height) + " cells";
            return std::nullopt;
        }
        *cells[k] = std::move(*got);
    }
    std::vector<MapObject>* lists[] = {&m.instances, &m.collision};
    for (std::size_t k = 0; k < 2; ++k) {
        const json* l = layer(kObjectLayers[k]);
        if (!l || l->value("type", "") != "objectgroup" || !(*l)["objects"].is_array()) {
            error = std::string("no object layer '") + kObjectLayers[k] + "'";
            return std::nullopt;
        }
        // One bad object refuses the whole map. Appending in file order keeps the instances in
        // creation order.
        for (const json& o : (*l)["objects"]) {
            MapObject obj;
            if (!read_object(o, obj, error)) return std::nullopt;
            lists[k]->push_back(std::move(obj));
        }
    }
    return m;
}

// The json type keeps object keys sorted, so the order of keys in these lists does not reach the
// file, while the order of array entries does. Nothing but the map goes into the text, which makes
// repeated writes identical.
std::string write_map(const RoomMap& m) {
    json props =
        json::array({property("edited", "bool", m.edited), property("look", "string", m.look),
                     property("name", "string", m.name), property("region", "string", m.region),
                     property("room", "int", m.room)});
    // One above the highest id in either object layer, so ids Tiled hands out later do not
    // collide: ids 3 and 7 give 8, and a map without objects gives 1.
    int next_object = 1;
    for (const auto* list : {&m.instances, &m.collision})
        for (const MapObject& o : *list) next_object = std::max(next_object, o.id + 1);
    const std::string ts = m.tileset();
    // The first id of 1 matches gid(), which leaves 0 free for "no tile". With 8 columns and 4
    // rows the ids run from 1 to 32 and the image is 384 x 192 pixels.
    json tileset = {{"firstgid", 1},
                    {"name", ts},
                    {"image", "tilesets/" + ts + ".png"},
                    {"imagewidth", kTilesetColumns * kCell},
                    {"imageheight", kTilesetRows * kCell},
                    {"tilewidth", kCell},
                    {"tileheight", kCell},
                    {"tilecount", kTilesetColumns * kTilesetRows},
                    {"columns", kTilesetColumns},
                    {"margin", 0},
                    {"spacing", 0}};
    // The next layer id is 6 because the layers below use 1 to 5; a layer added here must raise
    // it.
    json j = {{"type", "map"},
              {"version", "1.8"},
              {"tiledversion", "1.8.2"},
              {"orientation", "orthogonal"},
              {"renderorder", "right-down"},
              {"infinite", false},
              {"compressionlevel", -1},
              {"width", m.width},
              {"height", m.height},
              {"tilewidth", kCell},
              {"tileheight", kCell},
              {"nextlayerid", 6},
              {"nextobjectid", next_object},
              {"properties", props},
              {"tilesets", json::array({tileset})},
              {"layers",
               json::array({tile_layer(1, "floor", m, m.floor), tile_layer(2, "walls", m, m.walls),
                            tile_layer(3, "decoration", m, m.decoration),
                            object_layer(4, "instances", m.instances),
                            object_layer(5, "collision", m.collision)})}};
    return j.dump(1) + "\n";
}

// Pads to at least three digits, so file names sort in room order: 5 gives "005". The buffer holds
// seven characters and the terminator, ample for the catalogue's numbers.
std::string map_file_name(int room, std::string_view name) {
    char number[8];
    std::snprintf(number, sizeof number, "%03d", room);
    return std::string(number) + "_" + std::string(name) + ".tmj";
}

}  // namespace game::maps
