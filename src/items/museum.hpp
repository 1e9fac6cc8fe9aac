// The museum: its exhibits of the monster kinds, the races and the bosses the player has
// recorded, and its two signs. Exhibit n shows frame n once it is in the collection and the
// empty stand (frame 0) until then; Z before it reads its plaque, or that the stand waits.
#pragma once

#include <string>

#include "engine/core/instance.hpp"
#include "items/museum_counts.hpp"

namespace game {

class Chara0;

// What every exhibit and sign shares: the action key's rule on a square of side span(), and a
// bubble of the reading once she is turned toward it.
class MuseoFijo : public engine::Instance {
    ENGINE_KIND(MuseoFijo, engine::Instance)
  public:
    void on_create() override;
    void on_key_press(int key) override;

    // She may read it now: control, her box within reach() of its square and in line with it.
    bool readable(const Chara0& p) const;

  protected:
    virtual double span() const { return 48; }
    virtual double reach() const { return 8; }
    // In line: her x over its columns, or (with rows_count) her feet over its rows.
    virtual bool rows_count() const { return true; }
    // She has been stopped, turned and control taken: the bubble.
    virtual void read(Chara0& /*p*/) {}
    virtual void turn(Chara0& p) const;
};

// An exhibit: its number is its frame once collected.
class MuseoExpuesto : public MuseoFijo {
    ENGINE_KIND(MuseoExpuesto, MuseoFijo)
  public:
    static constexpr int kVacioPage = 23, kVacioLine = 129;  // the empty stand's line
    static constexpr const char* kPlaca = "plaquetext";

  protected:
    // The system text naming exhibit n is this followed by n - 1.
    virtual const char* name_key() const { return ""; }
    virtual void plaque(PlacaFields& /*f*/, int /*n*/) const {}
    void read(Chara0& p) override;
};

class MuseoMons : public MuseoExpuesto {
    ENGINE_KIND(MuseoMons, MuseoExpuesto)
  public:
    void on_create() override;

  protected:
    const char* name_key() const override { return "mons"; }
    void plaque(PlacaFields& f, int n) const override { mus_get_monsterid(f, n); }
};

class MuseoKinds : public MuseoExpuesto {
    ENGINE_KIND(MuseoKinds, MuseoExpuesto)
  public:
    void on_create() override;

  protected:
    const char* name_key() const override { return "history"; }
    void plaque(PlacaFields& f, int n) const override { mus_get_historyid(f, n); }
};

class MuseoBosses : public MuseoExpuesto {
    ENGINE_KIND(MuseoBosses, MuseoExpuesto)
  public:
    void on_create() override;

  protected:
    double span() const override { return 96; }
    const char* name_key() const override { return "boss"; }
    void plaque(PlacaFields& f, int n) const override { mus_get_bossid(f, n); }
};

// The signs face her from a wall: read from the front only, she looks up at them.
class MuseoCartel : public MuseoFijo {
    ENGINE_KIND(MuseoCartel, MuseoFijo)
  protected:
    double reach() const override { return 10; }
    bool rows_count() const override { return false; }
    void turn(Chara0& p) const override;
};

// The sign of the counts: kinds won and bosses on show.
class MuseoMonsIn : public MuseoCartel {
    ENGINE_KIND(MuseoMonsIn, MuseoCartel)
  public:
    void on_create() override;

  protected:
    void read(Chara0& p) override;
};

// The sign of the races' history.
class MuseoHistory : public MuseoCartel {
    ENGINE_KIND(MuseoHistory, MuseoCartel)
  public:
    void on_create() override;

  protected:
    void read(Chara0& p) override;
};

// Kind exhibit n: recorded in global.mus_monster[n - 1].
void check_museo_minimons(engine::Instance& i, int n);
// Race exhibit n: global.mus_raza[n - 1].
void check_museo_raza(engine::Instance& i, int n);
// Boss exhibit n, 1 to 10: the puzzle flag set when boss n is beaten.
void check_museo_bosses(engine::Instance& i, int n);

// The museum Derry's medallion, given by `giver` once its talk is over: the notice naming it, and
// one medallion more (a count never started begins at one).
void museo_medallon(engine::Instance& giver);

}  // namespace game
