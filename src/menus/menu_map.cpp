// The map tab reads everything at the menu's opening, so that a tab change shows the same map
// and the drawing is a plain walk over the pictures it settled on. The panel is the menu's own,
// sp_menu_panel, in its second frame and at the menu's place; the pieces and markers stand
// where the place table and the dungeon map data put them.
#include "menus/menu_map.hpp"

#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "frame/border_text.hpp"
#include "state/dungeon_map.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"

namespace game {

namespace {

// The world map's origin on the panel; the table's offsets and points count from here.
constexpr double kMapLeft = 27, kMapTop = 159;
constexpr double kPanelTop = 45, kTopLineY = 103;  // as the menu draws its panel
// The objective's marker fades under hers when both stand on the same place.
constexpr double kObjetivoAqui = 0.65;
// The dungeons whose keys show but which have no map of their own.
constexpr int kSinMapa[] = {8, 11};

bool sin_mapa(double dungeon) {
    for (int d : kSinMapa)
        if (dungeon == d) return true;
    return false;
}

std::string with_number(std::string text, int n) {
    if (const auto at = text.find("%d%"); at != std::string::npos)
        text.replace(at, 3, std::to_string(n));
    return text;
}

std::string floor_text(int floor) {
    if (floor > 0) return with_number(systext_get("floor"), floor);
    if (floor < 0) return with_number(systext_get("sotano"), -floor);
    return systext_get("pbaja");
}

int sprite(const char* name) { return engine::rt().sprites().number_of(name); }

}  // namespace

void MenuMap::open(double mostrar_llaves) {
    *this = MenuMap{};
    wdungeon = mostrar_llaves;
    worldmap =
        mostrar_llaves < 0 || sin_mapa(mostrar_llaves) || global.modopain != 0 || !read_floor();
    if (worldmap) {
        salas.clear();
        n_rooms = 0;
        croomap = -1;
        descmap.clear();
        read_world();
    }
}

void MenuMap::read_world() {
    LugarFields f;
    for (int n = 0; n < kOverworldPlaces; ++n) {
        get_lugar(f, n);
        lugar_x[std::size_t(n)] = f.l_x;
        lugar_y[std::size_t(n)] = f.l_y;
        spm[std::size_t(n)] = f.l_sp;
        descubierta[std::size_t(n)] =
            n < int(global.descubierta.size()) && global.descubierta[std::size_t(n)] != 0;
    }
    if (global.lugar != -1) {
        get_lugar(f, global.lugar);
        perxx = f.p_px;
        peryy = f.p_py;
    }
    if (global.mapa_objetivo != -1) {
        get_lugar(f, global.mapa_objetivo);
        mapxx = f.p_px;
        mapyy = f.p_py;
        objetivo_aqui = global.mapa_objetivo == global.lugar;
    }
    lang = global.lang;
}

bool MenuMap::read_floor() {
    const std::optional<int> floor = dungeon_map_current_floor();
    if (!floor) return false;
    n_rooms = dmap_floor_cells(wdungeon, *floor);
    if (n_rooms <= 0) return false;
    salas.assign(std::size_t(n_rooms), Sala{});
    for (int r = 0; r < n_rooms; ++r) {
        Sala& s = salas[std::size_t(r)];
        s.visitada = check_dungeon_map(wdungeon, *floor, r) != 0;
        if (const auto cell = dmap_cell(wdungeon, *floor, r)) {
            s.sprite = cell->sprite;
            s.x = cell->x;
            s.y = cell->y;
        }
    }
    const std::optional<int> room = dungeon_map_current_room();
    croomap = room && *room >= 0 && *room < n_rooms ? *room : -1;
    LugarFields f;
    get_lugar(f, global.lugar);
    descmap = f.l_nombre + " - " + floor_text(*floor);
    return true;
}

std::string MenuMap::top_line() const { return worldmap ? systext_get("orvanemap") : descmap; }

std::vector<MapPicture> MenuMap::pictures(double x, double b) const {
    std::vector<MapPicture> out;
    if (!worldmap) {
        for (int r = 0; r < n_rooms; ++r) {
            const Sala& s = salas[std::size_t(r)];
            if (s.visitada && r != croomap) out.push_back({s.sprite, 0, x + s.x, s.y, b});
        }
        if (croomap >= 0) {
            const Sala& s = salas[std::size_t(croomap)];
            out.push_back({s.sprite, 1, x + s.x, s.y, b});
        }
        return out;
    }
    for (std::size_t n = 0; n < std::size_t(kOverworldPlaces); ++n)
        if (descubierta[n])
            out.push_back({int(spm[n]), lang, x + kMapLeft + lugar_x[n], kMapTop + lugar_y[n], b});
    if (perxx != -1)
        out.push_back({sprite("sp_mapa_jugador"), 0, x + kMapLeft + perxx, kMapTop + peryy, b});
    if (mapxx != -1)
        out.push_back({sprite("sp_mapa_objetivo"), 0, x + kMapLeft + mapxx, kMapTop + mapyy,
                       objetivo_aqui ? b * kObjetivoAqui : b});
    return out;
}

void MenuMap::draw(double x, double b) const {
    engine::Canvas& c = engine::rt().canvas();
    const engine::Pixel white = engine::rgba(255, 255, 255);
    c.draw_sprite_ext(sprite("sp_menu_panel"), 1, x, kPanelTop, 1, 1, 0, white, b);
    for (const MapPicture& p : pictures(x, b))
        c.draw_sprite_ext(p.sprite, p.frame, p.x, p.y, 1, 1, 0, white, p.alpha);
    c.set_alpha(b);
    c.set_font(int(global.trueFont2));
    c.set_halign(engine::HAlign::Center);
    c.set_valign(engine::VAlign::Middle);
    draw_border(x + 240, kTopLineY, top_line());
    c.set_halign(engine::HAlign::Left);
    c.set_valign(engine::VAlign::Top);
    c.set_alpha(1);
}

}  // namespace game
