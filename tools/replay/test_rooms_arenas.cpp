// The room of an ambush arena: a wall across the room with a gap two cells wide that she comes
// up through from the south. Past the line, the camera marker in the gap gets its two seals and
// the forest arena's two flyers come at the room's middle.
#include "engine/core/kinds.hpp"
#include "test_room_kit.hpp"

namespace replay {

namespace {

// The rooms' camera marker, for a game that does not have it yet: an invisible point.
class MarcaCamara : public engine::Instance {
  public:
    void on_create() override { visible = false; }
};

void ensure_viewer() {
    if (engine::kinds().find_if_any("viewer") == engine::kUnknownKind)
        engine::register_kind<MarcaCamara>("viewer", engine::kNoKind, -1);
}

}  // namespace

engine::RoomDef arenas_room(engine::Runtime& rt) {
    ensure_viewer();
    engine::RoomDef def = walled_room(rt, "test:arenas", engine::rgba(60, 100, 50), "bg_hierba");
    const int tiles = rt.backgrounds().number_of("ts_castillo");
    wall(def, tiles, 1, 11, 9, 1);
    wall(def, tiles, 12, 11, 7, 1);
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(at("viewer", 10 * kCell, 11 * kCell));
    def.placements.push_back(at("EscenaEneBosqueF", 12 * kCell + 24, 10 * kCell + 20));
    def.placements.push_back(at("Chara0", 11 * kCell, 13 * kCell));
    return def;
}

}  // namespace replay
