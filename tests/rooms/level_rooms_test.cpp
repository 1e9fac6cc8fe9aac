// The rooms installed from the shipped level data: entering one places its instances in data
// order, set up from the game state of that moment.
#include "rooms/level_rooms.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/runtime_fixture.hpp"
#include "families/enemigo.hpp"
#include "items/chests.hpp"
#include "player/chara0.hpp"
#include "player/suits.hpp"
#include "rooms/layout_lint.hpp"
#include "rooms/level_data.hpp"
#include "rooms/room_catalogue.hpp"
#include "rooms/room_map.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"
#include "world/barriers.hpp"
#include "world/exits.hpp"

// The monster a room's map names for its `monster` rows; it counts the quiet removals.
class MonstruoDeSala : public game::Enemigo {
    ENGINE_KIND(MonstruoDeSala, game::Enemigo)
  public:
    static inline int quiet = 0;
    void on_destroy() override {
        if (natural == 1) ++quiet;
        Parent::on_destroy();
    }
};
ENGINE_REGISTER(MonstruoDeSala);

namespace {

using game::global;

const game::levels::LevelData& shipped() {
    static const game::levels::LevelData d =
        game::levels::load_folder(std::filesystem::path(ORVANE_SOURCE_DIR) / "data" / "levels");
    return d;
}

class LevelRooms : public testing_support::RuntimeTest {
  protected:
    LevelRooms() {
        global = game::Global{};
        game::carga();
        game::init_trajes();
        testing_support::use_game_names(rt());
        game::install_rooms(rt());
        game::install_level_rooms(rt(), shipped());
    }
    ~LevelRooms() override { global = game::Global{}; }

    void enter(const char* name) { rt().start(game::catalogue_number(name)); }
    std::vector<engine::Instance*> all(const char* kind) {
        return rt().all_of(engine::kinds().find(kind));
    }
};

TEST_F(LevelRooms, ARoomPlacesItsInstancesInDataOrderFromTheState) {
    global.cofre[106] = 1;
    enter("CuevaPrado2");
    const auto chests = all("Cofre");
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(static_cast<game::Cofre*>(chests[0])->mid, 106);
    EXPECT_EQ(chests[0]->image_index, 1);
    EXPECT_EQ(static_cast<game::Cofre*>(chests[1])->mid, 434);
    EXPECT_EQ(chests[1]->image_index, 0);
    const auto exits = all("CustomR");
    ASSERT_EQ(exits.size(), 3u);
    const auto& first = static_cast<const game::CustomR&>(*exits[0]);
    EXPECT_EQ(first.rom, 5);
    EXPECT_EQ(first.xx, 216);
    EXPECT_LT(chests[0]->creation_order(), first.creation_order());
    EXPECT_EQ(all("CTRL").size(), 1u);
    EXPECT_EQ(all("Chara0").size(), 1u);
}

TEST_F(LevelRooms, ASolvedBlockerIsGoneOnTheNextEntry) {
    enter("GrutaInfernal10");
    EXPECT_EQ(all("Bloqueo").size(), 2u);
    global.puzzle[87] = 1;
    rt().goto_room(game::catalogue_number("GrutaInfernal10"));
    rt().frame();
    EXPECT_TRUE(all("Bloqueo").empty());
}

TEST_F(LevelRooms, EveryArrivalPointFitsItsRoom) {
    for (const auto& [number, room] : shipped().rooms)
        for (const auto& e : room.entries) {
            if (e.word != "exit" || e.numbers.size() != 2) continue;
            const engine::RoomDef* def = rt().room_def(e.rooms[0]);
            ASSERT_NE(def, nullptr);
            EXPECT_LT(e.numbers[0], def->width - 48) << room.name << " -> " << e.room_names[0];
            EXPECT_LT(e.numbers[1], def->height - 48) << room.name << " -> " << e.room_names[0];
        }
}

TEST_F(LevelRooms, TheOpeningRoomsAreGameRooms) {
    enter("R_Intro1");
    const auto exits = all("CustomR");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(static_cast<game::CustomR*>(exits[0])->rom, game::catalogue_number("R_Intro2"));
    EXPECT_EQ(all("Chara0").size(), 1u);
    // R_Intro3 places nothing, but the exit into it leads to a room she can stand in.
    rt().goto_room(game::catalogue_number("R_Intro3"));
    rt().frame();
    EXPECT_EQ(rt().room_info().name, "R_Intro3");
    EXPECT_EQ(all("Chara0").size(), 1u);
}

TEST_F(LevelRooms, FixedWarpsAreKindsWithTheirTargets) {
    enter("Almacen1");
    engine::Instance& w = *rt().create_kind(engine::kinds().find("AAlmacen1"), 0, 0);
    const auto& exit = static_cast<const game::CustomR&>(w);
    EXPECT_EQ(exit.rom, 54);
    EXPECT_EQ(exit.xx, 816);
    EXPECT_EQ(exit.yy, 528);
    EXPECT_EQ(exit._checkpoint, 0);
    EXPECT_TRUE(w.is<game::Warp>());
    // The storehouse's first visit sets flag 191, which wakes the hill caves' monsters.
    EXPECT_EQ(global.puzzle[191], 1);
}

// A map cut short, or one whose layers are of the wrong types, costs only its room's looks: the
// room is laid out plainly, told on stderr by its file, and still holds all it places.
TEST_F(LevelRooms, ADamagedMapGivesThePlainRoomWithAMessage) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("orvane-maps-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto src = std::filesystem::path(ORVANE_SOURCE_DIR) / "data" / "rooms";
    std::string text;
    {
        std::ifstream in(src / "527_R_Intro1.tmj", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    std::ofstream(dir / "527_R_Intro1.tmj", std::ios::binary) << text.substr(0, text.size() / 2);
    std::string swapped = text;
    swapped.replace(swapped.find("\"tilelayer\""), 11, "\"objectgroup\"");
    std::ofstream(dir / "528_R_Intro2.tmj", std::ios::binary) << swapped;
    testing::internal::CaptureStderr();
    game::install_level_rooms(rt(), shipped(), dir);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("527_R_Intro1.tmj: not a JSON map; the room is laid out plainly"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("528_R_Intro2.tmj: no tile layer 'floor'"), std::string::npos) << said;
    enter("R_Intro1");
    EXPECT_EQ(all("CustomR").size(), 1u);
    EXPECT_EQ(all("Chara0").size(), 1u);
    EXPECT_EQ(all("Colision").size(), 4u) << "the plain room's four walls";
    std::filesystem::remove_all(dir);
}

// The hill cave's eight `monster` rows stay while flag 191 is set, and go quietly (no drop, no
// memory) while it is clear: on the kind the map names for them as on the base, which a room
// without its map places.
TEST_F(LevelRooms, AMonsterRowsSetUpRunsOnTheKindTheMapNames) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("orvane-rows-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto src = std::filesystem::path(ORVANE_SOURCE_DIR) / "data" / "rooms";
    std::string text;
    {
        std::ifstream in(src / "070_CuevaColina1.tmj", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    std::string why;
    auto map = game::maps::parse_map(text, why);
    ASSERT_TRUE(map) << why;
    // The monster rows become the fixture kind; the monsters the population adds (no row) go.
    for (auto& o : map->instances)
        if (game::levels::is_monster_kind(o.kind) && o.row >= 0) o.kind = "MonstruoDeSala";
    std::erase_if(map->instances, [](const game::maps::MapObject& o) {
        return game::levels::is_monster_kind(o.kind) && o.row < 0;
    });
    std::ofstream(dir / "070_CuevaColina1.tmj", std::ios::binary) << game::maps::write_map(*map);
    testing::internal::CaptureStderr();
    game::install_level_rooms(rt(), shipped(), dir);
    const std::string said = testing::internal::GetCapturedStderr();
    // The hill cave is laid out by its map, every row in place; the lake cave has none.
    for (const char* note : {"070_CuevaColina1.tmj: row", "070_CuevaColina1.tmj: object"})
        EXPECT_EQ(said.find(note), std::string::npos) << said;
    EXPECT_EQ(said.find((dir / "070_CuevaColina1.tmj").string()), std::string::npos) << said;
    EXPECT_NE(said.find((dir / "199_EntradaGrutaLago.tmj").string()), std::string::npos);
    std::filesystem::remove_all(dir);

    auto exactly = [&](engine::KindId kind) {
        int n = 0;
        rt().with<game::Enemigo>([&](game::Enemigo& m) { n += m.kind() == kind ? 1 : 0; });
        return n;
    };
    MonstruoDeSala::quiet = 0;
    enter("CuevaColina1");
    EXPECT_EQ(rt().count<game::Enemigo>(), 0);
    EXPECT_EQ(MonstruoDeSala::quiet, 8);
    auto go = [&](const char* name) {
        rt().goto_room(game::catalogue_number(name));
        rt().frame();
    };
    global.puzzle[191] = 1;
    go("CuevaColina1");
    EXPECT_EQ(exactly(MonstruoDeSala::static_kind()), 8);
    EXPECT_EQ(rt().count<game::Enemigo>(), 8);
    // The lake cave's entrance has no map here: laid out plainly, its two rows the base kind.
    global.cofre[465] = 1;
    go("EntradaGrutaLago");
    EXPECT_EQ(exactly(game::Enemigo::static_kind()), 2);
    EXPECT_EQ(rt().count<game::Enemigo>(), 2);
}

}  // namespace
