/*
 * Keeps global.monsterTree as a set of kills: a save that passes its filters adds a text key, a
 * query rebuilds the same key and looks it up, and a reset empties the whole set. Saving and
 * asking must build identical keys, so both go through one function.
 */
#include "monsters/kill_memory.hpp"

#include "engine/core/runtime.hpp"
#include "state/global.hpp"

namespace game {

namespace {

// The watchers belong to the puzzles, a layer above.
bool watcher_in_room() {
    static engine::KindByName watchers[] = {engine::KindByName("Puz_Enemigos"),
                                            engine::KindByName("PUZ_M1_1")};
    for (auto& w : watchers)
        if (const engine::KindId k = w.get(); k >= 0 && engine::rt().exists_kind(k)) return true;
    return false;
}

}  // namespace

// Room 12, object Mocus and id 100034 give "12-Mocus-100034".
std::string monsterTree_key(int room, std::string_view object, engine::InstanceId id) {
    return std::to_string(room) + "-" + std::string(object) + "-" + std::to_string(id);
}

void monsterTree_save(int room, std::string_view object, engine::InstanceId id, double guardable) {
    if (global.currentSuit == 1 || global.currentSuit == 3) return;
    if (global.modopain != 0 || guardable == 0 || watcher_in_room()) return;
    global.monsterTree[monsterTree_key(room, object, id)] = 1;
}

bool monsterTree_has(int room, std::string_view object, engine::InstanceId id) {
    // Only the key's presence counts; count, unlike operator[], inserts nothing while asking.
    return global.monsterTree.count(monsterTree_key(room, object, id)) != 0;
}

void monsterTree_reset() { global.monsterTree.clear(); }

}  // namespace game
