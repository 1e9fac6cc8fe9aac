// Object kinds: every game object is a C++ class derived from Instance (or from another kind).
// Each kind registers once with its name, its parent and, where game data refers to it, a fixed
// object number. A kind also declares which kinds it has collision handlers for.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Instance;
using KindId = int;
// In queries kNoKind means "any kind"; a name that no kind has gives kUnknownKind, which
// matches nothing (so a misspelt kind never reads as "every instance").
constexpr KindId kNoKind = -1;
constexpr KindId kUnknownKind = -2;

struct KindInfo {
    KindId id = kNoKind;
    std::string name;
    KindId parent = kNoKind;
    int object_number = -1;
    std::function<std::unique_ptr<Instance>()> make;
    std::vector<KindId> lineage;              // itself first, then parent, grandparent, ...
    std::vector<KindId> declared_collisions;  // kinds this kind's own handler names
    std::vector<KindId> collisions;           // with the ancestors' ones; most derived target first
    bool collisions_resolved = false;
    // The kind's own `declare`, run the first time collisions are asked for: a kind may name
    // itself, which it cannot do while its id is still being made.
    std::function<void(KindId)> declare;
};

class KindRegistry {
  public:
    KindId add(std::string name, KindId parent, int object_number,
               std::function<std::unique_ptr<Instance>()> make,
               std::function<void(KindId)> declare = {});
    void declare_collision(KindId self, KindId target);

    const KindInfo& info(KindId id) const { return kinds_.at(std::size_t(id)); }
    // kUnknownKind when no kind has the name, counted as a miss: game code names kinds that
    // must exist. find_if_any is the same lookup for code that only asks whether a kind has
    // been built yet, and counts nothing.
    KindId find(std::string_view name) const;
    KindId find_if_any(std::string_view name) const;
    KindId find_number(int object_number) const;
    // Is `kind` the kind `ancestor` or one derived from it?
    bool is_a(KindId kind, KindId ancestor) const;
    int depth(KindId id) const { return int(info(id).lineage.size()); }
    const std::vector<KindId>& collisions_of(KindId id);
    std::size_t size() const { return kinds_.size(); }

  private:
    std::deque<KindInfo> kinds_;  // deque: references stay valid as kinds register
    std::unordered_map<std::string, KindId> by_name_;
    std::unordered_map<int, KindId> by_number_;
    bool declarations_pending_ = false;
    void run_declarations();
};

KindRegistry& kinds();

// A kind asked for by name on every frame: looked up until it is found, then kept, since kinds
// are only ever added. Asks as find_if_any does, so a kind that never comes is no miss.
class KindByName {
  public:
    explicit constexpr KindByName(std::string_view name) : name_(name) {}
    KindId get() {
        if (id_ == kUnknownKind) id_ = kinds().find_if_any(name_);
        return id_;
    }

  private:
    std::string_view name_;
    KindId id_ = kUnknownKind;
};

// Tells the registry which kinds a kind collides with; handed to a kind's optional
// `static void declare(engine::KindDecl&)`.
class KindDecl {
  public:
    explicit KindDecl(KindId self) : self_(self) {}
    template <class Target>
    KindDecl& collides_with() {
        kinds().declare_collision(self_, Target::static_kind());
        return *this;
    }

  private:
    KindId self_;
};

template <class T>
KindId register_kind(std::string_view name, KindId parent, int number) {
    std::function<void(KindId)> declare;
    if constexpr (requires(KindDecl & d) { T::declare(d); })
        declare = [](KindId self) {
            KindDecl decl(self);
            T::declare(decl);
        };
    return kinds().add(
        std::string(name), parent, number, [] { return std::unique_ptr<Instance>(new T()); },
        std::move(declare));
}

template <class T>
KindId kind_of() {
    return T::static_kind();
}

}  // namespace engine

// Inside a kind's class body: ENGINE_KIND(Self, Parent) or, with a fixed object number,
// ENGINE_KIND_N(Self, Parent, number). Put ENGINE_REGISTER(Self) in the kind's .cpp so that the
// kind is known by name before the first instance is made (room files name kinds).
#define ENGINE_KIND_N(Self, ParentKind, Number)                           \
  public:                                                                 \
    using Parent = ParentKind;                                            \
    static ::engine::KindId static_kind() {                               \
        static const ::engine::KindId id = ::engine::register_kind<Self>( \
            #Self, ::engine::detail_parent_kind<ParentKind>(), Number);   \
        return id;                                                        \
    }                                                                     \
                                                                          \
  private:

#define ENGINE_KIND(Self, ParentKind) ENGINE_KIND_N(Self, ParentKind, -1)

#define ENGINE_REGISTER(Self) \
    [[maybe_unused]] static const ::engine::KindId engine_registered_##Self = Self::static_kind()

namespace engine {
template <class P>
KindId detail_parent_kind() {
    if constexpr (requires { P::static_kind(); })
        return P::static_kind();
    else
        return kNoKind;
}
}  // namespace engine
