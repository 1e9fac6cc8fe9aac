// Small scenes that the offers start, standing in for the characters' and the story's own: the
// collectors' leaving fades, the souls fight, the two travel sequences and the guard's walk into
// its portal. Each says in the log what it stands for, keeps only what the offers rely on,
// gives control back through the room controller and goes.
#pragma once

#include <string>

#include "families/escena.hpp"

namespace game {

class EscenaSuplente : public Escena {
    ENGINE_KIND(EscenaSuplente, Escena)
  public:
    enum : int { kActuar = 0 };  // alarm: the stand-in acts, after its creator has set it up

    void on_create() override;
    void on_alarm(int n) override;

  protected:
    // Frames from creation to the act.
    virtual int espera() const { return 1; }
    // What the log names it for.
    virtual std::string suple() const { return {}; }
    // What it keeps of the scene it stands for, before control comes back.
    virtual void actuar() {}
};

// Trufo's leaving.
class ES_Trufo : public EscenaSuplente {
    ENGINE_KIND(ES_Trufo, EscenaSuplente)
  protected:
    std::string suple() const override { return "the truffle collector's leaving fade"; }
};

// Chungo's leaving.
class ES_Chungo : public EscenaSuplente {
    ENGINE_KIND(ES_Chungo, EscenaSuplente)
  protected:
    std::string suple() const override { return "the pearl collector's leaving fade"; }
};

// The candy girl's leaving, which leaves the teleport pad of portal 1 in her place.
class ES_Caramelos : public EscenaSuplente {
    ENGINE_KIND(ES_Caramelos, EscenaSuplente)
  public:
    static constexpr double kPadX = 624, kPadY = 384;

  protected:
    std::string suple() const override { return "the candy girl's leaving fade"; }
    void actuar() override;
};

// The souls keeper's fight. quitar: 0, the souls are handed over when it is won; 1, kept.
class ES_Animas : public EscenaSuplente {
    ENGINE_KIND(ES_Animas, EscenaSuplente)
  public:
    double quitar = 0;

    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    std::string suple() const override;
};

// The journey into the dream world.
class FX_MSU : public EscenaSuplente {
    ENGINE_KIND(FX_MSU, EscenaSuplente)
  protected:
    std::string suple() const override { return "the dream travel to MundoS"; }
};

// The journey to the end of the game.
class FX_MSU2 : public EscenaSuplente {
    ENGINE_KIND(FX_MSU2, EscenaSuplente)
  protected:
    std::string suple() const override { return "the travel to MundoS3"; }
};

// A paid guard on its way up into its portal: the toll's reward has set the talker walking;
// control comes back once it has walked for a while.
class GuardiaAlPortal : public EscenaSuplente {
    ENGINE_KIND(GuardiaAlPortal, EscenaSuplente)
  public:
    static constexpr int kCamino = 60;  // frames of walking before control comes back

  protected:
    int espera() const override { return kCamino; }
    std::string suple() const override { return "the guard's arrival at its portal"; }
};

}  // namespace game
