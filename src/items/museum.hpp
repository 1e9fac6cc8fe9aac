// The museum's stands: the small monsters, the races and the bosses the player has recorded.
// Stand n shows frame n once its exhibit is in the collection, and the empty stand (frame 0)
// until then.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class MuseoMons : public engine::Instance {
    ENGINE_KIND(MuseoMons, engine::Instance)
  public:
    void on_create() override;
};

class MuseoKinds : public engine::Instance {
    ENGINE_KIND(MuseoKinds, engine::Instance)
  public:
    void on_create() override;
};

class MuseoBosses : public engine::Instance {
    ENGINE_KIND(MuseoBosses, engine::Instance)
  public:
    void on_create() override;
};

// Stand n of the small monsters: recorded in global.mus_monster[n - 1].
void check_museo_minimons(engine::Instance& i, int n);
// Stand n of the races: global.mus_raza[n - 1].
void check_museo_raza(engine::Instance& i, int n);
// Stand n of the bosses, 1 to 10: the puzzle flag set when boss n is beaten.
void check_museo_bosses(engine::Instance& i, int n);

}  // namespace game
