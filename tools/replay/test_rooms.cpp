// The tool's own rooms are built here in code rather than read from room files: a room is a few
// placements, and the fixture kinds they need (a monster that only stands, a ledge) belong to
// the tool, not to the game. Their numbers come after the catalogue's, so no game room is
// replaced, and they use nothing random, so replays in them stay deterministic.
#include "test_rooms.hpp"

#include <cmath>
#include <functional>

#include "engine/gfx/canvas.hpp"
#include "families/blanco.hpp"
#include "families/enemigo.hpp"
#include "items/treasure_statue.hpp"
#include "player/ataque_enemigo.hpp"
#include "rooms/room_catalogue.hpp"
#include "test_room_kit.hpp"

namespace replay {

namespace {

constexpr int kFirstTestRoom = game::kRoomCount + 1000;
// The statue's artefact flag; a new game has none set.
constexpr int kStatueFlag = 100;

void cell_mask(engine::Instance& i) {
    engine::SpriteBank& bank = i.rt().sprites();
    if (bank.has("sp_roca")) i.mask_index = bank.number_of("sp_roca");
}

// A monster that stands where it is put and never acts: a target for the spells with the hit
// points of a small monster.
class MonstruoPrueba : public game::Enemigo {
    ENGINE_KIND(MonstruoPrueba, game::Enemigo)
  public:
    void on_create() override {
        HP = maxHP = 6;
        engine::SpriteBank& bank = rt().sprites();
        if (bank.has("sp_gusa_fuera")) sprite_index = bank.number_of("sp_gusa_fuera");
        image_speed = 0;
        depth = -y;
    }
};

// A one-way ledge on one cell from its position: shots flying its way, `dir`, cross it.
class RepisaPrueba : public game::Blanco {
    ENGINE_KIND(RepisaPrueba, game::Blanco)
  public:
    double dir = 0;

    void on_create() override {
        cell_mask(*this);
        depth = -(y + kCell / 2);
    }
    game::FilaDisparo fila_disparo() const override { return game::FilaDisparo::Repisa; }
    double direccion_repisa() const override { return dir; }
    void visit_fields(engine::FieldVisitor& v) override {
        Parent::visit_fields(v);
        v.field("dir", dir);
    }
    // A stone lip with an arrow the way a shot may cross.
    void on_draw() override {
        auto& c = rt().canvas();
        c.set_color(engine::rgba(150, 130, 100));
        c.draw_rectangle(x, y, x + kCell, y + kCell, false);
        c.set_color(engine::rgba(90, 74, 56));
        c.draw_rectangle(x + 2, y + 2, x + kCell - 2, y + kCell - 2, true);
        const double cx = x + kCell / 2.0, cy = y + kCell / 2.0;
        const double rad = dir * 3.14159265358979 / 180;
        const double dx = std::cos(rad), dy = -std::sin(rad);
        c.set_color(engine::rgba(240, 220, 120));
        c.draw_triangle(cx + 16 * dx, cy + 16 * dy, cx - 12 * dx - 10 * dy, cy - 12 * dy + 10 * dx,
                        cx - 12 * dx + 10 * dy, cy - 12 * dy - 10 * dx, false);
    }
};

// A monster that stands and drops a bomb straight down every 120 frames: a target for the
// shield, which sends the bomb back up at it.
class BombarderoPrueba : public MonstruoPrueba {
    ENGINE_KIND(BombarderoPrueba, MonstruoPrueba)
  public:
    enum : int { kBomba = 0 };
    static constexpr int kCadencia = 120;

    void on_create() override {
        MonstruoPrueba::on_create();
        HP = maxHP = 12;
        ataque = 2;
        alarm[kBomba] = kCadencia;
    }
    void on_alarm(int n) override {
        MonstruoPrueba::on_alarm(n);
        if (n != kBomba) return;
        game::disparo_enemigo(x, y + kCell, 270, 4, rt().sprites().number_of("sp_bullet"), 60,
                              ataque);
        alarm[kBomba] = kCadencia;
    }
};

ENGINE_REGISTER(MonstruoPrueba);
ENGINE_REGISTER(RepisaPrueba);
ENGINE_REGISTER(BombarderoPrueba);

// Every target a spell shot meets, around her start in the middle, each within a shot's reach:
// a row of bushes above her, two monsters to her left, the statue to her right, and below her a
// ledge that shots going down cross and a wall block behind it.
engine::RoomDef spells_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:spells", engine::rgba(40, 30, 24), "bg_madera");
    const int tiles = rt.backgrounds().number_of("ts_castillo");
    wall(def, tiles, 9, 11, 3, 1);
    def.placements.push_back(at("CTRL", 0, 0));
    for (int cx = 7; cx <= 13; ++cx)
        def.placements.push_back(at("FlorGorda", cx * kCell, 5 * kCell));
    // Her sideways shots fly along y = kLine: every target on her left and right spans it.
    constexpr double kLine = 8 * kCell + 36;
    def.placements.push_back(at("MonstruoPrueba", 7 * kCell + 24, kLine));
    def.placements.push_back(at("MonstruoPrueba", 5 * kCell + 24, kLine));
    def.placements.push_back(at("THunter", 13 * kCell, kLine - 16, [](engine::Instance& i) {
        static_cast<game::THunter&>(i).idart = kStatueFlag;
    }));
    def.placements.push_back(at("RepisaPrueba", 10 * kCell, 10 * kCell, [](engine::Instance& i) {
        static_cast<RepisaPrueba&>(i).dir = 270;
    }));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, kLine));
    return def;
}

// The spells that fire no shot, on ground that may be dug: a line of three holes on her right for
// the filler, a crack on her left for the nova, and above her a monster that drops bombs on her
// for the shield.
engine::RoomDef effects_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:effects", engine::rgba(60, 100, 50), "bg_hierba");
    def.placements.push_back(at("CTRL", 0, 0));
    for (int cx = 11; cx <= 13; ++cx)
        def.placements.push_back(at("Agujero", cx * kCell, 9 * kCell));
    def.placements.push_back(at("Grieta", 9 * kCell, 8 * kCell + 24));
    def.placements.push_back(at("BombarderoPrueba", 10 * kCell + 24, 5 * kCell + 36));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

struct TestRoom {
    const char* name;
    engine::RoomDef (*build)(engine::Runtime&);
};

constexpr TestRoom kTestRooms[] = {
    {"test:spells", spells_room},       {"test:effects", effects_room},
    {"test:slimes", slimes_room},       {"test:still", still_room},
    {"test:spiders", spiders_room},     {"test:flyers", flyers_room},
    {"test:hoppers", hoppers_room},     {"test:chargers", chargers_room},
    {"test:chests", chests_room},       {"test:brewing", brewing_room},
    {"test:shops", shops_room},         {"test:gates", gates_room},
    {"test:arenas", arenas_room},       {"test:switches", switches_room},
    {"test:darkness", darkness_room},   {"test:oracles", oracles_room},
    {"test:hunter", hunter_room},       {"test:trades", trades_room},
    {"test:offers", offers_room},       {"test:tailor", tailor_room},
    {"test:recycling", recycling_room}, {"test:museum", museum_room},
    {"test:auras", auras_room},
};

}  // namespace

bool is_test_room_name(std::string_view name) { return name.starts_with(kTestRoomPrefix); }

std::vector<std::string> test_room_names() {
    std::vector<std::string> out;
    for (const TestRoom& r : kTestRooms) out.emplace_back(r.name);
    return out;
}

int install_test_room(engine::Runtime& rt, std::string_view name) {
    for (int k = 0; k < int(std::size(kTestRooms)); ++k) {
        if (name != kTestRooms[k].name) continue;
        const int number = kFirstTestRoom + k;
        if (!rt.room_def(number)) {
            engine::RoomDef def = kTestRooms[k].build(rt);
            def.number = number;
            def.placements.insert(def.placements.begin(), at("Resizer", 0, 0));
            rt.add_room(std::move(def));
        }
        return number;
    }
    return -1;
}

}  // namespace replay
