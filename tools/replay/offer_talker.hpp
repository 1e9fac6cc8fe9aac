// A stand-in talker for the test rooms: a witch who makes an offer. Z beside her, with control,
// stops Dadad, takes control and runs the creator routine of the offer scene named by `scene`;
// when its condition does not hold, control comes straight back.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/instance.hpp"
#include "families/npc.hpp"

namespace replay {

// The creator routine of an offer scene: creates it for `talker` when its condition holds.
using CrearEscena = bool (*)(engine::Instance& talker);
// The routine of the scene of that kind name; nullptr for a name it does not know.
CrearEscena creator_of(std::string_view scene);

class OfferTalker : public game::npc {
    ENGINE_KIND(OfferTalker, game::npc)
  public:
    std::string scene;  // kind name of the offer scene
    double pid = 0;     // the number a scene may ask of its talker (a portal's)

    void on_create() override;
    void on_key_press(int key) override;
    void visit_fields(engine::FieldVisitor& v) override;
};

}  // namespace replay
