// The breakables: barrels that burst into shards and bushes that shed leaves or burn down to a
// stub. Each stands on one 48-pixel cell from its position (its top-left corner) and blocks
// walking; a spell's touch destroys it, and its destroy handler leaves the debris.
#pragma once

#include "families/rompible.hpp"

namespace game {

// The plain barrel. The kinds below differ only in what their destroy handlers leave behind.
class Barril : public Rompible {
    ENGINE_KIND(Barril, Rompible)
  public:
    void on_create() override;
    void on_destroy() override;
    Clase clase() const override { return Clase::Barril; }
};

class BarrilNada : public Barril {
    ENGINE_KIND(BarrilNada, Barril)
};

class BarrilMagia : public Barril {
    ENGINE_KIND(BarrilMagia, Barril)
};

// The surprise barrels: the first door waits until none of them is left in its room.
class BarrilSorpresa : public Barril {
    ENGINE_KIND(BarrilSorpresa, Barril)
};

class Sorpresa2 : public BarrilSorpresa {
    ENGINE_KIND(Sorpresa2, BarrilSorpresa)
};

class Sorpresa3 : public BarrilSorpresa {
    ENGINE_KIND(Sorpresa3, BarrilSorpresa)
};

// The big bush, parent of every bush kind. Alarm kArde burns it down.
class FlorGorda : public Rompible {
    ENGINE_KIND(FlorGorda, Rompible)
  public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_destroy() override;
    Clase clase() const override { return Clase::Arbusto; }

    // Its cell's centre, where the flames and the leaves start.
    double centro_x() const { return x + 24; }
    double centro_y() const { return y + 24; }
};

class FlorHeart : public FlorGorda {
    ENGINE_KIND(FlorHeart, FlorGorda)
  public:
    void on_create() override;
};

class FlorTrampa : public FlorGorda {
    ENGINE_KIND(FlorTrampa, FlorGorda)
};

// Breaking it sets off a blast that hurts the player (power 5).
class FlorBomba : public FlorGorda {
    ENGINE_KIND(FlorBomba, FlorGorda)
  public:
    void on_create() override;
    void on_destroy() override;
    Clase clase() const override { return Clase::FlorBomba; }
};

class FlorGholest : public FlorGorda {
    ENGINE_KIND(FlorGholest, FlorGorda)
  public:
    void on_create() override;
    Clase clase() const override { return Clase::OtraFlor; }
};

// The burnt stub a bush leaves: it stays for the rest of the visit, walkable, and marks its cell
// as taken for whatever looks for a free one.
class Rastrojo : public engine::Instance {
    ENGINE_KIND(Rastrojo, engine::Instance)
  public:
    void on_create() override;
};

}  // namespace game
