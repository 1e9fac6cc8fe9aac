// The stand-in talker: she is read by the same rule as a sign, and answers with her scene.
#include "offer_talker.hpp"

#include <cstdio>

#include "engine/core/runtime.hpp"
#include "engine/input/keys.hpp"
#include "items/brewing.hpp"
#include "items/exchange.hpp"
#include "items/offers.hpp"
#include "state/global.hpp"
#include "world/examine.hpp"
#include "world/placed_sprite.hpp"

namespace replay {

// Pressing Z beside a talker starts an offer scene: the key handler asks the shared examine test,
// looks up her scene name in a fixed table and runs the creator found there with her as argument.
// Control stays taken only if that creator reports success.
ENGINE_REGISTER(OfferTalker);

namespace {

struct Creador {
    std::string_view scene;
    CrearEscena crear;
};

// Names match exactly, case included: "CAM_SUENO" is found, "CAM_Sueno" is not.
constexpr Creador kCreadores[] = {
    {"CAM_Pocima", game::crear_cam_pocima},
    {"CAM_SUENO", game::crear_cam_sueno},
    {"IR_FIN", game::crear_ir_fin},
    {"CAM_Portal", game::crear_cam_portal},
    {"CAM_Medallon", game::crear_cam_medallon},
    {"CAM_Trufas", game::crear_cam_trufas},
    {"CAM_Perlas", game::crear_cam_perlas},
    {"CAM_Animas", game::crear_cam_animas},
    {"CAM_Caramelos", game::crear_cam_caramelos},
    {"CAM_Lagrimas", game::crear_cam_lagrimas},
    {"CAM_1", game::crear_cam_n<1>},
    {"CAM_2", game::crear_cam_n<2>},
    {"CAM_3", game::crear_cam_n<3>},
    {"CAM_4", game::crear_cam_n<4>},
    {"CAM_5", game::crear_cam_n<5>},
    {"CAM_6", game::crear_cam_n<6>},
    {"CAM_7", game::crear_cam_n<7>},
    {"CAM_8", game::crear_cam_n<8>},
    {"CAM_9", game::crear_cam_n<9>},
    {"CAM_10", game::crear_cam_n<10>},
};

}  // namespace

CrearEscena creator_of(std::string_view scene) {
    for (const Creador& c : kCreadores)
        if (c.scene == scene) return c.crear;
    return nullptr;
}

void OfferTalker::on_create() {
    game::show_sprite_if_any(*this, "sp_c5_abajo");
    image_speed = 0;
    solid = true;
}

void OfferTalker::on_key_press(int key) {
    if (key != engine::key::z) return;
    // A refused examine returns here, before anything is looked up, and leaves global.ok
    // untouched.
    if (!game::examinar(*this)) return;
    CrearEscena crear = creator_of(scene);
    if (!crear) std::fprintf(stderr, "OfferTalker: no offer scene named \"%s\"\n", scene.c_str());
    // An unknown name or a creator returning false must set ok back to 1, or she would stay
    // without control; the null test comes first so a missing creator is never called.
    if (!crear || !crear(*this)) game::global.ok = 1;
}

void OfferTalker::visit_fields(engine::FieldVisitor& v) {
    // Without this call the inherited fields would drop out of the visit.
    Parent::visit_fields(v);
    v.field("scene", scene);
    v.field("pid", pid);
}

}  // namespace replay
