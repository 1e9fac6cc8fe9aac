// The room pages: each room's tile layers at most 8 pixels a cell (a sixth of the game's size),
// shrunk further to fit the thumbnail box, with a marker per instance from one table of kinds.
// A region whose tile set the art lacks is drawn in flat colours, floor, wall and path rows one
// colour each, its decoration left out, so that the world can be looked over before its art.
#include "room_sheet.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/kinds.hpp"
#include "engine/data/paths.hpp"
#include "engine/gfx/png.hpp"
#include "rooms/level_data.hpp"
#include "rooms/level_rooms.hpp"
#include "rooms/room_catalogue.hpp"
#include "rooms/room_map.hpp"

namespace sheet {

namespace {

namespace fs = std::filesystem;
namespace maps = game::maps;
using engine::Pixel;
using engine::rgba;

constexpr int kBoxW = 192, kBoxH = 160;  // a thumbnail, its label below it
constexpr int kLabel = 16, kGap = 12;
constexpr int kColumns = 9, kRows = 10;  // a full page is 1848 x 1892
constexpr double kMostPerCell = 8;
constexpr std::size_t kMapCap = 16 * 1024 * 1024;
const Pixel kPaper = rgba(52, 58, 68), kBox = rgba(36, 40, 48), kInk = rgba(235, 235, 235);
const Pixel kWhite = rgba(255, 255, 255), kNoMap = rgba(100, 100, 104);

// By tile set row: floor, wall, path.
const Pixel kFlat[] = {rgba(150, 140, 115), rgba(72, 60, 54), rgba(200, 184, 140)};

enum class Show { Sprite, Box, Dot, Nothing };
struct Marker {
    std::string_view kind;
    Show show;
    Pixel colour;  // the box's or dot's, and the dot of a sprite the art lacks
    std::string_view sprite = {};
};

const Pixel kExit = rgba(255, 232, 0), kThing = rgba(240, 170, 60), kFoe = rgba(235, 50, 40);
const Pixel kFigure = rgba(80, 220, 240), kFire = rgba(255, 140, 30), kStand = rgba(190, 120, 255);

// What an instance shows, by the first line whose kind it is or derives from: the sprite its
// kind shows in the game, scaled with the room; a box over the cells it covers (the ways out);
// a dot of its family's colour; or nothing (the controllers nobody sees).
const Marker kMarkers[] = {
    {"CustomR", Show::Box, kExit},  // CustomR10 and the warps derive from it
    {"Chara0", Show::Dot, kWhite},
    {"Cofre", Show::Sprite, kThing, "sp_cofre"},
    {"Cartel", Show::Sprite, kThing, "sp_cartel"},
    {"Bloqueo", Show::Sprite, kThing, "sp_bloqueo"},
    {"EstanteriaBloqueo", Show::Sprite, kThing, "sp_estanteria_bloqueo"},
    {"Roca", Show::Sprite, kThing, "sp_roca"},
    {"PortalP", Show::Sprite, kThing, "sp_portal_p"},  // PortalD10 too
    {"PortalG", Show::Sprite, kThing, "sp_portal_cerrado"},
    {"Cerradura", Show::Sprite, kThing, "sp_cerradura"},
    {"PuertaCasas", Show::Sprite, kExit, "sp_puerta"},
    {"Grieta", Show::Sprite, kExit, "sp_grieta"},
    {"Derribado", Show::Sprite, kThing, "sp_muro_derribado"},
    {"THunter", Show::Sprite, kThing, "sp_thunt"},
    {"InterruptorLlama", Show::Sprite, kFire, "sp_fx_llama"},
    {"Interruptor", Show::Sprite, kThing, "sp_interruptor"},
    {"Maniquies", Show::Sprite, kThing, "sp_maniquies"},
    {"TrajeVenta", Show::Sprite, kThing, "sp_icono_traje"},
    {"Agujero", Show::Sprite, kThing, "sp_agujero"},
    {"Enemigo", Show::Dot, kFoe},  // every monster and boss
    {"Torreta", Show::Dot, kFoe},
    {"GloboP", Show::Dot, rgba(255, 120, 190)},
    {"Candela", Show::Dot, kFire},  // every candle
    {"npc", Show::Dot, kFigure},
    {"Gato", Show::Dot, kFigure},
    {"GuardiaPortal", Show::Dot, kFigure},
    {"MuseoMons", Show::Dot, kStand},
    {"MuseoKinds", Show::Dot, kStand},
    {"MuseoBosses", Show::Dot, kStand},
    {"Decorado", Show::Dot, rgba(90, 200, 90)},
    {"OOculto", Show::Dot, rgba(185, 120, 60)},
    {"Objeto", Show::Dot, rgba(160, 255, 160)},
    {"CambioPiso", Show::Dot, rgba(120, 170, 255)},
    {"CTRL", Show::Nothing, 0},
    {"MarcaNivel", Show::Nothing, 0},
    {"PuzleRoca", Show::Nothing, 0},
    {"PuzRocas", Show::Nothing, 0},
    {"Puz_Enemigos", Show::Nothing, 0},
    {"TIMER", Show::Nothing, 0},
    {"CTRLPCambio", Show::Nothing, 0},
    {"EliminarBloqueo", Show::Nothing, 0},  // EliminarBloqueoMultiple too
    {"EliminarBloqueoTime", Show::Nothing, 0},
    {"CTRL_BloqueoDist", Show::Nothing, 0},
};
// A kind the table lacks shows a grey dot, a kind the game lacks (a slip in the map) a magenta
// one, so that neither goes unseen.
const Marker kUnlisted{"", Show::Dot, rgba(150, 150, 150)};
const Marker kUnknown{"", Show::Dot, rgba(255, 0, 255)};

struct Room {
    int number;  // -1: a map file not named NNN_Name.tmj
    std::string name, file;
};

// The level data's rooms, each with the file its map should have, and every other map file.
std::vector<Room> rooms_of(const fs::path& levels, const fs::path& folder) {
    const game::levels::LevelData data = game::levels::load_folder(levels);
    game::register_warps(data);  // the warps are kinds of their own, exits to the markers
    std::vector<Room> out;
    std::set<std::string> files;
    for (int n : game::level_room_numbers(data)) {
        const std::string name(game::room_name(n));
        out.push_back({n, name, maps::map_file_name(n, name)});
        files.insert(out.back().file);
    }
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".tmj" || files.contains(p.filename().string())) continue;
        const std::string stem = p.stem().string();
        const char* end = stem.data() + stem.size();
        int n = -1;
        const auto [rest, err] = std::from_chars(stem.data(), end, n);
        if (err == std::errc() && rest != end && *rest == '_')
            out.push_back({n, std::string(rest + 1, end), p.filename().string()});
        else
            out.push_back({-1, stem, p.filename().string()});
    }
    std::sort(out.begin(), out.end(), [](const Room& a, const Room& b) {
        return std::tuple(a.number < 0, a.number, a.file) <
               std::tuple(b.number < 0, b.number, b.file);
    });
    return out;
}

// A tile shrunk to w x h by averaging the pixels each one covers, so that it keeps its colour
// rather than one pixel picked from its pattern.
engine::Image shrink(const engine::Image& set, int left, int top, int w, int h) {
    engine::Image out(w, h);
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u) {
            double r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int y = v * maps::kCell / h; y < (v + 1) * maps::kCell / h; ++y)
                for (int x = u * maps::kCell / w; x < (u + 1) * maps::kCell / w; ++x, ++n) {
                    const Pixel p = set.get(left + x, top + y);
                    const double alpha = engine::pixel_a(p);
                    r += engine::pixel_r(p) * alpha;
                    g += engine::pixel_g(p) * alpha;
                    b += engine::pixel_b(p) * alpha;
                    a += alpha;
                }
            if (a > 0) out.at(u, v) = rgba(int(r / a), int(g / a), int(b / a), int(a / n));
        }
    return out;
}

class Painter {
  public:
    Painter(engine::Canvas& c, const engine::SpriteBank& s, const engine::BackgroundBank& b)
        : c_(c), sprites_(s), backgrounds_(b) {}

    void room(const maps::RoomMap& m, int x, int y) {
        const double px =
            std::min({kMostPerCell, double(kBoxW) / m.width, double(kBoxH) / m.height});
        const int ox = x + (kBoxW - int(std::lround(m.width * px))) / 2;
        const int oy = y + (kBoxH - int(std::lround(m.height * px))) / 2;
        auto edge = [px](int origin, int cell) { return origin + int(std::lround(cell * px)); };
        const int tileset = backgrounds_.number_of(m.tileset());
        const std::vector<int>* layers[] = {&m.floor, &m.walls, &m.decoration};
        for (const std::vector<int>* layer : layers) {
            if (tileset < 0 && layer == &m.decoration) continue;
            for (std::size_t i = 0; i < layer->size(); ++i) {
                const int g = (*layer)[i];
                const int cx = int(i) % m.width, cy = int(i) / m.width;
                const int x0 = edge(ox, cx), x1 = edge(ox, cx + 1);
                const int y0 = edge(oy, cy), y1 = edge(oy, cy + 1);
                if (g < 1 || g > maps::kTilesetColumns * maps::kTilesetRows || x1 <= x0 || y1 <= y0)
                    continue;
                if (tileset >= 0) {
                    c_.draw_image_ext(tile(tileset, g, x1 - x0, y1 - y0), x0, y0, 1, 1, 0, kWhite,
                                      1);
                } else if (const int row = (g - 1) / maps::kTilesetColumns; row < 3) {
                    c_.set_color(kFlat[row]);
                    c_.draw_rectangle(x0, y0, x1 - 1, y1 - 1, false);
                }
            }
        }
        const double k = px / maps::kCell;
        for (const maps::MapObject& o : m.instances)
            if (o.x >= 0 && o.y >= 0 && o.x <= m.width * maps::kCell &&
                o.y <= m.height * maps::kCell)
                mark(marker_of(o.kind), o, ox + o.x * k, oy + o.y * k, k);
    }

    void missing(const std::string& why, int x, int y) {
        c_.set_color(kNoMap);
        c_.draw_rectangle(x, y, x + kBoxW - 1, y + kBoxH - 1, false);
        c_.set_color(kInk);
        c_.draw_text(x + 6, y + 6, "no map");
        c_.draw_text_ext(x + 6, y + 6 + kLabel, why, -1, kBoxW - 12);
    }

    void label(const Room& r, int x, int y) {
        char number[8];
        std::snprintf(number, sizeof number, "%03d ", r.number);
        std::string text = (r.number >= 0 ? number : "") + r.name;
        while (text.size() > 1 && c_.string_width(text) > kBoxW) text.pop_back();
        c_.set_color(kInk);
        c_.draw_text(x, y + kBoxH + 1, text);
    }

  private:
    engine::Canvas& c_;
    const engine::SpriteBank& sprites_;
    const engine::BackgroundBank& backgrounds_;
    std::unordered_map<std::string, const Marker*> markers_;
    std::map<std::tuple<int, int, int, int>, engine::Image> tiles_;

    const Marker& marker_of(const std::string& kind) {
        const auto [it, fresh] = markers_.try_emplace(kind, &kUnknown);
        if (!fresh) return *it->second;
        const engine::KindId k = engine::kinds().find_if_any(kind);
        if (k < 0) return kUnknown;
        it->second = &kUnlisted;
        for (const Marker& m : kMarkers) {
            const engine::KindId base = engine::kinds().find_if_any(m.kind);
            if (base >= 0 && engine::kinds().is_a(k, base)) return *(it->second = &m);
        }
        return kUnlisted;
    }

    const engine::Image& tile(int tileset, int gid, int w, int h) {
        const auto key = std::tuple(tileset, gid, w, h);
        auto it = tiles_.find(key);
        if (it == tiles_.end()) {
            const int cell = gid - 1;
            it = tiles_
                     .emplace(key, shrink(*backgrounds_.get(tileset),
                                          cell % maps::kTilesetColumns * maps::kCell,
                                          cell / maps::kTilesetColumns * maps::kCell, w, h))
                     .first;
        }
        return it->second;
    }

    void mark(const Marker& m, const maps::MapObject& o, double x, double y, double k) {
        if (m.show == Show::Nothing) return;
        if (m.show == Show::Box) {
            const double x1 = x + maps::kCell * o.xscale * k - 1,
                         y1 = y + maps::kCell * o.yscale * k - 1;
            c_.set_color(m.colour);
            c_.set_alpha(0.45);
            c_.draw_rectangle(x, y, x1, y1, false);
            c_.set_alpha(1);
            c_.draw_rectangle(x, y, x1, y1, true);
            return;
        }
        if (m.show == Show::Sprite && sprites_.has(std::string(m.sprite))) {
            c_.set_smoothing(true);
            c_.draw_sprite_ext(sprites_.number_of(std::string(m.sprite)), 0, x, y, o.xscale * k,
                               o.yscale * k, 0, kWhite, 1);
            c_.set_smoothing(false);
            return;
        }
        const double r = std::max(1.5, k * 16);
        c_.set_color(rgba(0, 0, 0));
        c_.draw_circle(x, y, r + 1, false);
        c_.set_color(m.colour);
        c_.draw_circle(x, y, r, false);
    }
};

}  // namespace

RoomPages write_room_pages(engine::Canvas& c, const engine::SpriteBank& sprites,
                           const engine::BackgroundBank& backgrounds, const fs::path& levels,
                           const fs::path& folder, const fs::path& out) {
    RoomPages result;
    const std::vector<Room> rooms = rooms_of(levels, folder);
    result.rooms = int(rooms.size());
    Painter paint(c, sprites, backgrounds);
    constexpr std::size_t kPerPage = kColumns * kRows;
    for (std::size_t first = 0; first < rooms.size(); first += kPerPage) {
        const int count = int(std::min(kPerPage, rooms.size() - first));
        const int columns = std::min(count, kColumns), rows = (count + kColumns - 1) / kColumns;
        c.begin_frame(kGap + columns * (kBoxW + kGap), kGap + rows * (kBoxH + kLabel + kGap),
                      kPaper);
        for (int i = 0; i < count; ++i) {
            const Room& r = rooms[first + std::size_t(i)];
            const int x = kGap + i % kColumns * (kBoxW + kGap);
            const int y = kGap + i / kColumns * (kBoxH + kLabel + kGap);
            c.set_color(kBox);
            c.draw_rectangle(x, y, x + kBoxW - 1, y + kBoxH - 1, false);
            const engine::ReadResult got = engine::read_data_file(folder / r.file, kMapCap);
            const bool none = got.error == engine::ReadError::Missing;
            std::string why = none ? "no file " + r.file : engine::describe(got.error);
            const auto map = got.bytes ? maps::parse_map(*got.bytes, why) : std::nullopt;
            if (map) {
                paint.room(*map, x, y);
            } else {
                paint.missing(why, x, y);
                ++result.unmapped;
                if (!none)
                    std::cout << "damaged map " << (folder / r.file).string() << ": " << why
                              << '\n';
            }
            paint.label(r, x, y);
        }
        ++result.pages;
        const fs::path page = out / ("rooms-" + std::to_string(result.pages) + ".png");
        if (!engine::save_png(c.screen(), page.string())) return result;
    }
    result.written = true;
    return result;
}

}  // namespace sheet
