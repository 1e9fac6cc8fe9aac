/*
 * Handles an enemy's room start and its death, through functions handed to set_vida_enemigo()
 * during static initialisation. At room start the monster gets its key, clave, and is then removed
 * if the kill memory holds it or pushed clear of obstacles if not. At death the same key is saved,
 * the kill is counted and one roll decides what is left behind. The memory works only while room,
 * kind name and key agree between the two.
 */
#include "monsters/vida_enemigo.hpp"

#include <array>
#include <string>
#include <utility>

#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "families/enemigo.hpp"
#include "frame/ctrl.hpp"
#include "frame/effects.hpp"
#include "monsters/kill_memory.hpp"
#include "monsters/recompensas.hpp"
#include "platform/console_services.hpp"
#include "state/global.hpp"
#include "world/barriers.hpp"

namespace game {

namespace {

bool (*aura_rule)(int) = nullptr;

[[maybe_unused]] const bool installed = [] {
    set_vida_enemigo({recalcula_pos, inicio_sala_enemigo, muerte_enemigo});
    return true;
}();

bool blocked(engine::Instance& m, double x, double y) {
    auto& r = m.rt();
    return !r.place_free(m, x, y) || r.place_meeting(m, x, y, Agujero::static_kind());
}

bool placed(const Enemigo& m) {
    return m.id() >= engine::kFirstPlacedId && m.id() < engine::kFirstRuntimeId;
}

// A placed monster keeps its id from visit to visit; one the room's creation code made is
// named by its order among those. The first monster's room start names them all, before any
// remembered one is taken away.
void nombrar_claves(engine::Runtime& r) {
    engine::InstanceId made = 0;
    // The counter advances only for monsters that were not placed, across every enemy kind
    // together: with a placed one between two made ones, the made ones still get 0 and 1. Removing
    // one before this pass would shift the numbers after it.
    r.with<Enemigo>([&](Enemigo& e) { e.clave = placed(e) ? e.id() : made++; });
}

void crear_aura(const Enemigo& m) {
    static engine::KindByName aura("AuraMons");
    engine::Instance* a = m.rt().create_kind(aura.get(), m.x, m.y - 1);
    if (!a) return;
    // The aura's kind is known here only by name, so its mid field is set by visiting its fields;
    // the visitor writes to that one and leaves the others alone.
    struct Mid : engine::FieldVisitor {
        double v;
        void field(std::string_view n, double& f) override {
            if (n == "mid") f = v;
        }
        void field(std::string_view, int&) override {}
        void field(std::string_view, std::string&) override {}
    } mid;
    mid.v = m.moid_;
    a->visit_fields(mid);
}

// Botin::Nada leaves drop at kSinRecompensa, for which crear_recompensa() makes nothing.
void soltar(const Enemigo& m) {
    engine::KindId drop = kSinRecompensa;
    switch (m.botin()) {
        case Botin::Recompensa:
            drop = recompensa();
            break;
        case Botin::RecoBraro:
            drop = Reco_Braro();
            break;
        case Botin::Nada:
            break;
    }
    crear_recompensa(drop, m.x, m.y);
}

}  // namespace

bool aura_posible(int moid) { return aura_rule ? aura_rule(moid) : false; }
void set_aura_posible(bool (*rule)(int)) { aura_rule = rule; }

void mover_fuera(engine::Instance& m, bool (*blocked)(engine::Instance&, double, double)) {
    static constexpr std::array<std::pair<double, double>, 8> kOffsets{
        {{0, -3}, {0, 3}, {3, 0}, {-3, 0}, {0, -6}, {0, 6}, {6, 0}, {-6, 0}}};
    // Each offset is tried from the unmoved position: from (100, 50) the first tries are (100, 47)
    // and (100, 53), and the 6-pixel ones follow only when all four at 3 pixels are blocked.
    for (auto [dx, dy] : kOffsets)
        if (!blocked(m, m.x + dx, m.y + dy)) {
            m.x += dx;
            m.y += dy;
            return;
        }
}

void recalcula_pos(Enemigo& m) {
    if (blocked(m, m.x, m.y)) mover_fuera(m, blocked);
}

void inicio_sala_enemigo(Enemigo& m) {
    auto& r = m.rt();
    m.guardable = 1;
    // Naming has to come before the memory lookup, which needs the key. The first monster to get
    // here names them all, so the others skip it.
    if (m.clave == engine::kNoone) nombrar_claves(r);
    const int moid = int(m.moid_);
    const bool remembered = monsterTree_has(r.room(), m.kind_name(), m.clave);
    if (remembered)
        remove_monster_silently(m);
    else
        recalcula_pos(m);
    // The room's NOAura marker (the auras' own) keeps the notice away.
    static engine::KindByName no_aura("NOAura");
    // The moid >= 0 test must precede the array read, because kinds outside the museum carry -1. A
    // negative NOAura kind means that no such marker can be in the room.
    if (global.puzzle[233] != 0 && moid >= 0 && global.mus_monster[moid] == 0 &&
        !(no_aura.get() >= 0 && r.exists_kind(no_aura.get())))
        if (CTRL* ctrl = r.find<CTRL>()) ctrl->avisarAura = 1;
}

void muerte_enemigo(Enemigo& m) {
    auto& r = m.rt();
    monsterTree_save(r.room(), m.kind_name(), m.clave, m.guardable);
    global.monsterdeaths += 1;
    xbox_send_stat(1, m.estadistica_jefe());
    // Both chances share this one roll, with the aura tested first. With moid_prob 20,
    // prob_botin() 50 and an aura allowed, a roll of 10 leaves the aura, 30 a drop and 70 neither;
    // with no aura allowed, 10 gives a drop too.
    const double roll = r.random().real(100);
    if (aura_posible(int(m.moid_)) && roll < m.moid_prob)
        crear_aura(m);
    else if (roll < m.prob_botin())
        soltar(m);
    r.create<FX_Boom>(m.x, m.y);
}

}  // namespace game
