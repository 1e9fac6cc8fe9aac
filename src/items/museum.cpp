// The stands and their set-up from the collection tables and the bosses' flags.
#include "items/museum.hpp"

#include <array>

#include "state/global.hpp"

namespace game {

ENGINE_REGISTER(MuseoMons);
ENGINE_REGISTER(MuseoKinds);
ENGINE_REGISTER(MuseoBosses);

namespace {

// The puzzle flag each boss sets when beaten, for bosses 1 to 10.
constexpr std::array<int, 10> kBossFlag{15, 33, 42, 61, 73, 83, 92, 157, 249, 251};

void show_exhibit(engine::Instance& i, int n, bool recorded) { i.image_index = recorded ? n : 0; }

}  // namespace

void MuseoMons::on_create() { image_speed = 0; }
void MuseoKinds::on_create() { image_speed = 0; }
void MuseoBosses::on_create() { image_speed = 0; }

void check_museo_minimons(engine::Instance& i, int n) {
    show_exhibit(i, n, global.mus_monster[n - 1] != 0);
}

void check_museo_raza(engine::Instance& i, int n) {
    show_exhibit(i, n, global.mus_raza[n - 1] != 0);
}

void check_museo_bosses(engine::Instance& i, int n) {
    const bool known = n >= 1 && n <= int(kBossFlag.size());
    show_exhibit(i, n, known && global.puzzle[kBossFlag[std::size_t(n - 1)]] != 0);
}

}  // namespace game
