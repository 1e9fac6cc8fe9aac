// What the console's pairing in the input translator needs from this layer: the console freeze
// and its thaw, and the yes/no question that offers the game to another user.
#include "engine/core/runtime.hpp"
#include "frame/elegir.hpp"
#include "frame/freeze.hpp"
#include "platform/console_services.hpp"

namespace game {
namespace {

constexpr int kInFrontOfEverything = -1'000'000;

Elegir* question_of(const engine::Instance& asker) {
    for (engine::Instance* i : engine::rt().all_of(Elegir::static_kind())) {
        auto* q = static_cast<Elegir*>(i);
        if (q->ctrl == asker.id()) return q;
    }
    return nullptr;
}

[[maybe_unused]] const bool kLinked = [] {
    ConsoleLinks& links = console_links();
    links.freeze_game = freeze_game;
    links.unfreeze_game = unfreeze_game;
    links.ask = [](engine::Instance& asker, const std::string& question, const std::string& first,
                   const std::string& second) {
        Elegir& q = engine::rt().create<Elegir>(0, 0);
        q.depth = kInFrontOfEverything;
        q.txt = question;
        q.op1 = first;
        q.op2 = second;
        q.ctrl = asker.id();
    };
    links.answer_of = [](const engine::Instance& asker) {
        const Elegir* q = question_of(asker);
        return q ? q->sel : -1.0;
    };
    return true;
}();

}  // namespace
}  // namespace game
