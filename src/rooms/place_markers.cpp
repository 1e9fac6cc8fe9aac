// The 47 place-marker kinds as one table, and the one create handler that applies a row.
#include "rooms/place_markers.hpp"

#include <array>

#include "engine/core/runtime.hpp"
#include "platform/console_services.hpp"
#include "rooms/setup_routines.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"
#include "world/intro_lugar.hpp"
#include "world/places.hpp"

namespace game {

namespace {

// Console statistics kinds the markers send.
constexpr int kStatProgress = 2;
constexpr int kStatPlaceChange = 12;

constexpr int kNoMusic = -1;
constexpr int kHushAtFinalStep = 41;  // the crypt stays quiet for the scene of that step
constexpr int kMansionNamed = 291;    // the bugged mansion shows its name once this is solved

constexpr auto E = Presence::EveryEntry;
constexpr auto C = Presence::PlaceChanges;
constexpr auto N = Presence::Never;
constexpr std::string_view kExploring = "OrvaneExploring";
constexpr std::string_view kDungeon = "DungeonExplore";

// A kind of an overworld place (discovers it), of any other place, and of a keyed dungeon.
constexpr PlaceMarkerKind world(std::string_view name, int lugar, int music) {
    return {name, lugar, music, -1, E, kExploring, 0, 0, -1, true, true};
}
constexpr PlaceMarkerKind inside(std::string_view name, int lugar, int music,
                                 std::string_view presence = kExploring) {
    return {name, lugar, music, -1, E, presence, 0, 0, -1, true, false};
}
constexpr PlaceMarkerKind dungeon(std::string_view name, int lugar, int music, int level,
                                  int oneiric_below) {
    return {name, lugar, music, -1, E, kDungeon, oneiric_below, level, -1, true, false};
}

constexpr std::array<PlaceMarkerKind, 47> kKinds{{
    {"Lugar_Colinas", 0, M_Colinas, -1, C, kExploring, 0, 0, -1, true, true},
    // The opening rooms and the direction maze stand in place 13 long before the indigo lands
    // are found: only LugarAnil, the lands themselves, discovers it.
    {"LugarAzul", 13, M_Arboleda, -1, E, kExploring, 0, 0, -1, true, false},
    world("LugarAnil", 13, M_Arboleda),
    world("LugarEriol", 12, M_Eriol),
    world("L_Nieve", 7, M_Nieve),
    world("L_Delta", 9, M_Colinas),
    {"L_Misterioso", -12, M_Onirico, -1, N, {}, 0, 0, -1, true, false},
    world("LagoModoke", 3, M_Pradera),
    inside("LugarArboleda", -28, M_Arboleda),
    world("LugarPrado", 8, M_Pradera),
    world("LugarCabo", 1, M_Colinas),
    world("Lugar_Ciudad", 2, M_Ciudad),
    inside("Lugar_BiblioOrvane", -5, M_Ciudad),
    inside("L_CasaDadad", -17, M_Hogar),
    inside("L_GrutaAnil", -26, M_Gruta),
    inside("L_MundoOnirico", -18, M_Onirico),
    inside("L_PilarOnirico", -19, M_Onirico, "FeatherSearch"),
    inside("L_Heroe", -20, M_Heroe),
    inside("L_CastilloB", -23, M_Ciudad),
    inside("L_CasaOraculo", -24, M_Casita),
    inside("L_CValor", -25, M_Valor, kDungeon),
    inside("L_CastilloPina", -21, M_CastilloPina),
    inside("L_GrutaSecreta", -22, M_Onirico),
    world("LugarIsla", 11, M_Casita),
    world("LugarVolcan", 4, M_Gruta),
    world("Lugar_PicoCele", 10, M_Nieve),
    world("LugarOtedo", 6, M_Hogar),
    world("LugarAbisal", 5, M_Colinas),
    dungeon("L_AlmacenS", -3, M_Mazmorra1, 1, 1),
    dungeon("Lugar_SotanoB", -6, M_Mazmorra2, 2, 2),
    dungeon("L_CuevaCastigo", -10, M_Mazmorra3, 3, 3),
    dungeon("L_Bosquefeerico", -11, M_Mazmorra4, 4, 4),
    dungeon("L_TorreEmerger", -13, M_Mazmorra5, 5, 5),
    dungeon("L_Dunas", -14, M_Mazmorra6, 6, 6),
    dungeon("L_GrutaInfernal", -15, M_Mazmorra7, 7, 7),
    dungeon("L_CastilloDeidad", -16, M_Mazmorra8, 8, 8),
    // The storehouse's hidden room: the storehouse's place, so walking in changes nothing.
    dungeon("L_AlmacenSecreto", -3, kNoMusic, 0, 1),
    {"L_CriptaOdio", -27, M_Cripta, kHushAtFinalStep, E, kDungeon, 0, 0, -1, true, false},
    inside("L_RuinasDesierto", -29, M_Ruinas, kDungeon),
    inside("L_SubterraneaAnimas", -30, M_Gruta),
    {"L_MansionBug", -32, M_Mansion, -1, E, kDungeon, 0, 0, kMansionNamed, true, false},
    inside("L_CasaBrujaRoja", -2, M_BrujaRoja),
    inside("L_CasaBrujaVerde", -7, M_Casita),
    inside("L_CasaBrujaAmarilla", -9, M_Casita),
    inside("L_CasaEncantada", -4, kNoMusic),
    // The museum and the tailor's are shops inside the city and the cape: no place change.
    {"L_Museo", -31, M_Ciudad, -1, E, "MuseumVisit", 0, 0, -1, false, false},
    {"L_Sastre", -33, M_Sastre, -1, E, "TailorShop", 0, 0, -1, false, false},
}};

std::string presence_of(const PlaceMarkerKind& row) {
    if (row.oneiric_below > 0 && global.oniricos < row.oneiric_below) return "OneiricSearch";
    return std::string(row.presence_text);
}

void start_music(const PlaceMarkerKind& row) {
    if (row.music == kNoMusic) return;
    if (row.hush_at >= 0 && global.hacer == row.hush_at) return;
    play_music(row.music);
}

// The kinds are known by name before any room names one.
[[maybe_unused]] const bool kRegistered = [] {
    for (const PlaceMarkerKind& row : kKinds)
        engine::kinds().add(std::string(row.name), MarcaLugar::static_kind(), -1,
                            [&row] { return MarcaLugar::make(row); });
    return true;
}();

}  // namespace

ENGINE_REGISTER(MarcaLugar);

std::span<const PlaceMarkerKind> place_marker_kinds() { return kKinds; }

const PlaceMarkerKind* place_marker_kind(std::string_view name) {
    for (const PlaceMarkerKind& row : kKinds)
        if (row.name == name) return &row;
    return nullptr;
}

std::string banner_text(const PlaceMarkerKind& row) {
    if (row.name_flag >= 0 && global.puzzle[row.name_flag] == 0) return "????";
    LugarFields place;
    get_lugar(place, row.lugar);
    if (row.level <= 0) return place.l_nombre;
    return (lang_esp() ? "Nivel " : "Level ") + std::to_string(row.level) + "#" + place.l_nombre;
}

std::unique_ptr<engine::Instance> MarcaLugar::make(const PlaceMarkerKind& row) {
    auto m = std::make_unique<MarcaLugar>();
    m->row_ = &row;
    return m;
}

void MarcaLugar::on_create() {
    visible = false;
    if (!row_) {
        rt().destroy(*this);
        return;
    }
    const PlaceMarkerKind& row = *row_;
    lugar = row.lugar;
    start_music(row);
    check_point();
    if (row.presence == Presence::EveryEntry) xbox_set_string(presence_of(row));
    if (global.lugar != lugar) {
        global.lugar = lugar;
        if (row.presence == Presence::PlaceChanges) xbox_set_string(presence_of(row));
        if (row.place_stat) xbox_send_stat(kStatPlaceChange);
        if (row.discovers && global.descubierta[lugar] == 0) {
            global.descubierta[lugar] = 1;
            xbox_send_stat(kStatProgress);
        }
        const std::string text = banner_text(row);
        rt().create<IntroLugar>(0, 0).lugar = text;
    }
    rt().destroy(*this);
}

void MarcaLugar::visit_fields(engine::FieldVisitor& v) { v.field("lugar", lugar); }

}  // namespace game
