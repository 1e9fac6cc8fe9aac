/*
 * Keeps the table of object kinds and answers lookups by name, number and ancestry. Ids are
 * positions in the table, so a parent must be registered before its children. Collision
 * declarations are held back at registration and run when a collision list is first requested. The
 * merged lists are cached, and adding a kind or a new target marks them all stale.
 */
#include "engine/core/kinds.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/misses.hpp"

namespace engine {

// Built on first use, so static initialisers in other source files can register kinds whatever
// order they run in.
KindRegistry& kinds() {
    static KindRegistry registry;
    return registry;
}

KindId KindRegistry::add(std::string name, KindId parent, int object_number,
                         std::function<std::unique_ptr<Instance>()> make,
                         std::function<void(KindId)> declare) {
    // Checked before anything changes, so a rejected name leaves the registry as it was.
    if (auto it = by_name_.find(name); it != by_name_.end())
        throw std::logic_error("object kind registered twice: " + name);
    KindInfo k;
    k.id = KindId(kinds_.size());
    k.name = name;
    k.parent = parent;
    k.object_number = object_number;
    k.make = std::move(make);
    k.declare = std::move(declare);
    if (k.declare) declarations_pending_ = true;
    k.lineage.push_back(k.id);
    if (parent != kNoKind) {
        // The parent's lineage is already complete, so copying it is enough: a child 2 of kind 1,
        // itself a child of 0, gets 2, 1, 0. An unregistered parent id makes info throw.
        const auto& p = info(parent);
        k.lineage.insert(k.lineage.end(), p.lineage.begin(), p.lineage.end());
    }
    by_name_[name] = k.id;
    // Kinds without a fixed number stay out of this map.
    if (object_number >= 0) by_number_[object_number] = k.id;
    kinds_.push_back(std::move(k));
    for (auto& other : kinds_) other.collisions_resolved = false;
    return kinds_.back().id;
}

void KindRegistry::declare_collision(KindId self, KindId target) {
    auto& d = kinds_.at(std::size_t(self)).declared_collisions;
    // A repeated target is ignored, so declaring it twice does not list it twice.
    if (std::find(d.begin(), d.end(), target) == d.end()) d.push_back(target);
    for (auto& k : kinds_) k.collisions_resolved = false;
}

KindId KindRegistry::find_if_any(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? kUnknownKind : it->second;
}

KindId KindRegistry::find(std::string_view name) const {
    const KindId k = find_if_any(name);
    if (k == kUnknownKind) misses().note(Miss::Kind, name);
    return k;
}

KindId KindRegistry::find_number(int object_number) const {
    auto it = by_number_.find(object_number);
    return it == by_number_.end() ? kUnknownKind : it->second;
}

bool KindRegistry::is_a(KindId kind, KindId ancestor) const {
    // The negative marker ids match nothing here, and this keeps them from reaching info, which
    // would throw.
    if (kind < 0 || ancestor < 0) return false;
    for (KindId k : info(kind).lineage)
        if (k == ancestor) return true;
    return false;
}

// The targets a kind reacts to, with its ancestors' targets too. When one other instance matches
// two targets (a kind and its parent), the more derived target's handler runs first.
void KindRegistry::run_declarations() {
    while (declarations_pending_) {
        // Cleared before the pass, so a kind registered by a declaration can set it again and
        // cause another pass.
        declarations_pending_ = false;
        for (std::size_t i = 0; i < kinds_.size(); ++i) {
            if (!kinds_[i].declare) continue;
            // Taken out of the table before the call, so each declaration runs once even if it
            // leads back here.
            auto declare = std::move(kinds_[i].declare);
            kinds_[i].declare = nullptr;
            declare(KindId(i));  // may register more kinds
        }
    }
}

const std::vector<KindId>& KindRegistry::collisions_of(KindId id) {
    run_declarations();
    auto& k = kinds_.at(std::size_t(id));
    if (!k.collisions_resolved) {
        std::vector<KindId> all;
        // Lineage order puts a kind's own targets ahead of inherited ones, and a target named by
        // both is kept once.
        for (KindId a : k.lineage)
            for (KindId t : info(a).declared_collisions)
                if (std::find(all.begin(), all.end(), t) == all.end()) all.push_back(t);
        // A longer lineage means more derived, so a target of depth 3 precedes one of depth 2. The
        // stable sort leaves equal depths in the order gathered above.
        std::stable_sort(all.begin(), all.end(),
                         [this](KindId a, KindId b) { return depth(a) > depth(b); });
        k.collisions = std::move(all);
        k.collisions_resolved = true;
    }
    return k.collisions;
}

}  // namespace engine
