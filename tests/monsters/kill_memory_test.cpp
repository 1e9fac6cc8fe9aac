// The kill memory: which kills are remembered, the key they are remembered by, the room start
// that takes a remembered monster away (and still raises the aura notice), and what empties it.
#include "monsters/kill_memory.hpp"

#include <gtest/gtest.h>

#include "families/objeto.hpp"
#include "frame/ctrl.hpp"
#include "monsters/monster_fixture.hpp"
#include "puzzles/watchers.hpp"
#include "rooms/setup_routines.hpp"

using game::global;
using testing_support::MonstruoDePlantilla;

namespace {

// Room 1 has two monsters of the same class, so only the id tells them apart. Room 2 has none and
// is there to be walked through: leaving for it and coming back is what makes room 1 start again.
class KillMemoryTest : public testing_support::MonsterTest {
  protected:
    KillMemoryTest() {
        enter();
        add_monster_room(1, {"MonstruoDePlantilla", "MonstruoDePlantilla"});
        add_monster_room(2, {});
    }
    // Enters room 1 and kills its first placed monster; its key.
    std::string kill_first() {
        // The key is built from the monster's id, so it has to be made before the monster is
        // destroyed.
        go(1);
        auto monsters = alive<MonstruoDePlantilla>();
        EXPECT_EQ(monsters.size(), 2u);
        const std::string key = game::monsterTree_key(1, "MonstruoDePlantilla", monsters[0]->id());
        rt().destroy(*monsters[0]);
        return key;
    }
};

// Suits 0 and 2 remember a kill; suits 1 and 3, the glory mode and a room with an enemy watcher do
// not. Each case is seen twice: by the key in the memory, and by one or two monsters at the next
// entry.
TEST_F(KillMemoryTest, AKillIsRememberedOnlyOutsideTheSuitsGloryModeAndWatchedRooms) {
    struct Case {
        const char* what;
        double suit, glory;
        bool watcher;
        bool remembered;
    };
    const Case cases[] = {
        {"suit 0", 0, 0, false, true},  {"suit 2", 2, 0, false, true},
        {"suit 1", 1, 0, false, false}, {"suit 3", 3, 0, false, false},
        {"glory", 0, 1, false, false},  {"an enemy watcher", 0, 0, true, false},
    };
    for (const Case& c : cases) {
        // A key from the case before would take a monster away at the next entry, so the memory is
        // emptied before the room is entered again.
        global.monsterTree.clear();
        global.currentSuit = c.suit;
        global.modopain = c.glory;
        go(2);
        go(1);
        // The watcher is made after the room start and before the kill, so it is its presence at
        // the time of the kill that counts.
        if (c.watcher) rt().create<game::Puz_Enemigos>(0, 0);
        const std::string key = game::monsterTree_key(1, "MonstruoDePlantilla", alive()[0]->id());
        rt().destroy(*alive()[0]);
        EXPECT_EQ(global.monsterTree.count(key), c.remembered ? 1u : 0u) << c.what;
        go(2);
        go(1);
        EXPECT_EQ(alive().size(), c.remembered ? 1u : 2u) << c.what;
    }
}

// The second monster is killed, not the first, so a memory that only counted kills and removed
// from the front would fail. For the key to match at the next entry, a placed monster must get the
// same id each time.
TEST_F(KillMemoryTest, TheKeyIsRoomObjectAndIdAndNamesOnePlacedMonster) {
    go(1);
    const engine::InstanceId second = alive()[1]->id();
    rt().destroy(*alive()[1]);
    EXPECT_EQ(global.monsterTree.size(), 1u);
    EXPECT_EQ(global.monsterTree.begin()->first, "1-MonstruoDePlantilla-" + std::to_string(second));
    go(2);
    go(1);
    ASSERT_EQ(alive().size(), 1u);
    EXPECT_NE(alive()[0]->id(), second) << "the other one is back";
}

// Forgetting does not make it less of a kill: the count goes up although no key is written.
TEST_F(KillMemoryTest, MonstersMadeAfterTheRoomStartAreNeverRemembered) {
    go(1);
    MonstruoDePlantilla& late = monster_at(300, 300);
    frames(1);
    rt().destroy(late);
    EXPECT_TRUE(global.monsterTree.empty());
    EXPECT_EQ(global.monsterdeaths, 1) << "still a kill";
}

// The list holds the placed monster first and then the three made by the creation code, so index 2
// is the second of those. clave numbers them from 0 and the gap is not closed: the survivors keep
// 0 and 2. Were the last one renumbered to 1, the memory would take the wrong monster next time.
TEST_F(KillMemoryTest, TheCreationCodesMonstersAreRememberedByTheirOrder) {
    add_monster_room(3, {"MonstruoDePlantilla"}, 3);
    go(3);
    ASSERT_EQ(alive().size(), 4u);
    rt().destroy(*alive()[2]);  // the second one the code made
    go(2);
    go(3);
    auto back = alive();
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[1]->x, 100) << "the first one made";
    EXPECT_EQ(back[2]->x, 220) << "the third one made";
    EXPECT_EQ(back[1]->clave, 0);
    EXPECT_EQ(back[2]->clave, 2);
}

// Three entries to the same room: auras locked, auras unlocked, and the kind already caught. The
// second must raise the notice although the monster was killed before, so its moid_ has to be
// looked at before the memory takes it away.
TEST_F(KillMemoryTest, ARememberedMonsterGoesQuietlyAndStillRaisesTheAuraNotice) {
    engine::RoomDef r;
    r.number = 4;
    r.name = "sala4";
    r.placements.push_back(testing_support::placed_at("CTRL", 0, 0));
    engine::Placement m = testing_support::placed_at("MonstruoDePlantilla", 300, 300);
    // The cast is unchecked and holds only because this placement is a MonstruoDePlantilla, which
    // derives from Enemigo.
    m.creation_step = [](engine::Instance& i) { static_cast<game::Enemigo&>(i).moid_ = 3; };
    r.placements.push_back(m);
    rt().add_room(std::move(r));
    go(4);
    EXPECT_EQ(rt().find<game::CTRL>()->avisarAura, 0) << "auras not unlocked yet";
    rt().destroy(*alive()[0]);
    const double deaths = global.monsterdeaths;
    // The kill may have left a pick-up. Removing it here means that a count of 0 after the return
    // speaks for the quiet removal alone.
    for (engine::Instance* d : rt().all_of(game::Objeto::static_kind())) rt().destroy(*d);
    global.puzzle[233] = 1;
    go(2);
    go(4);
    EXPECT_TRUE(alive().empty());
    EXPECT_EQ(rt().count<game::Objeto>(), 0);
    EXPECT_EQ(global.monsterdeaths, deaths);
    EXPECT_EQ(rt().find<game::CTRL>()->avisarAura, 1);
    // The index is the monster's moid_, 3, as set by the creation step above.
    global.mus_monster[3] = 1;
    go(2);
    go(4);
    EXPECT_EQ(rt().find<game::CTRL>()->avisarAura, 0) << "its kind is caught already";
}

// check_point empties the memory only with global.checkpoint set. The first call leaves the key in
// place; after the second, both monsters of room 1 are back.
TEST_F(KillMemoryTest, OnlyACommittedCheckpointEmptiesTheMemory) {
    const std::string key = kill_first();
    go(2);
    game::check_point();
    EXPECT_EQ(global.monsterTree.count(key), 1u) << "no checkpoint pending: a death's return";
    global.checkpoint = 1;
    game::check_point();
    EXPECT_TRUE(global.monsterTree.empty());
    go(1);
    EXPECT_EQ(alive().size(), 2u);
}

}  // namespace
