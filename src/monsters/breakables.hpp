// The breakables: barrels that burst into shards and bushes that shed leaves or burn down to a
// stub. Each stands on one 48-pixel cell from its position (its top-left corner) and blocks
// walking; a spell's touch destroys it, and its destroy handler leaves the debris and what the
// kind holds, from the cell's centre.
//
// A plain barrel gives the monsters' reward roll (recompensa) one time in two, the big bush its
// own roll (planta_recompensa) one time in three: a row of them pays, but not every one. The
// monsters a barrel or a bush lets out take the breaking shot as their last attacker, so that
// shot passes them, and were never in the room at its start, so their kills are not remembered.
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

    static constexpr double kProbRecompensa = 50;

  protected:
    // What it leaves at its cell's centre when it breaks.
    virtual void dejar();
};

class BarrilNada : public Barril {
    ENGINE_KIND(BarrilNada, Barril)
  protected:
    void dejar() override {}
};

class BarrilMagia : public Barril {
    ENGINE_KIND(BarrilMagia, Barril)
  protected:
    void dejar() override;
};

// The surprise barrels: the first door waits until none of them is left in its room. Each lets
// out its slime: Mocus, Mocus2, Mocus3; nothing when that kind is not in the game.
class BarrilSorpresa : public Barril {
    ENGINE_KIND(BarrilSorpresa, Barril)
  protected:
    void dejar() override;
    virtual const char* monstruo() const { return "Mocus"; }
};

class Sorpresa2 : public BarrilSorpresa {
    ENGINE_KIND(Sorpresa2, BarrilSorpresa)
  protected:
    const char* monstruo() const override { return "Mocus2"; }
};

class Sorpresa3 : public BarrilSorpresa {
    ENGINE_KIND(Sorpresa3, BarrilSorpresa)
  protected:
    const char* monstruo() const override { return "Mocus3"; }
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

    static constexpr double kProbRecompensa = 100.0 / 3;

  protected:
    // What it leaves at its cell's centre when it goes, burnt or not.
    virtual void dejar();
};

class FlorHeart : public FlorGorda {
    ENGINE_KIND(FlorHeart, FlorGorda)
  public:
    void on_create() override;

  protected:
    void dejar() override;
};

// The trap bush hides a slime.
class FlorTrampa : public FlorGorda {
    ENGINE_KIND(FlorTrampa, FlorGorda)
  protected:
    void dejar() override;
};

// Breaking it sets off a blast that hurts the player (power 5).
class FlorBomba : public FlorGorda {
    ENGINE_KIND(FlorBomba, FlorGorda)
  public:
    void on_create() override;
    void on_destroy() override;
    Clase clase() const override { return Clase::FlorBomba; }

  protected:
    void dejar() override {}
};

// It stands on a hole ghost's hole: broken, it leaves the hole (Agujero) with the ghost
// (Gholest) in it.
class FlorGholest : public FlorGorda {
    ENGINE_KIND(FlorGholest, FlorGorda)
  public:
    void on_create() override;
    Clase clase() const override { return Clase::OtraFlor; }

  protected:
    void dejar() override;
};

// The burnt stub a bush leaves: it stays for the rest of the visit, walkable, and marks its cell
// as taken for whatever looks for a free one.
class Rastrojo : public engine::Instance {
    ENGINE_KIND(Rastrojo, engine::Instance)
  public:
    void on_create() override;
};

}  // namespace game
