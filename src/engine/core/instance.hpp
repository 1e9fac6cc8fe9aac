// The base of every object kind: the built-in fields every instance has and the handlers the
// frame loop calls. Handlers have empty defaults; a child that overrides one calls its parent's
// explicitly (Parent::on_step()).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/kinds.hpp"
#include "engine/gfx/image.hpp"

namespace engine {

class Runtime;
class Instance;
struct AsyncResult;
using InstanceId = std::int64_t;
constexpr InstanceId kNoone = -4;

namespace detail {
void mark_moved(Instance& owner);
}

// A field whose change moves the instance's collision box (position, sprite, mask, scale).
// Writing it tells the collision grid; reading it is a plain value. Not copyable on its own, so
// a stray `auto px = x;` cannot keep a pointer to a dead instance: write `double px = x;`.
template <class T>
class Tracked {
  public:
    Tracked(Instance& owner, T v) : owner_(owner), v_(v) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked& o) { return *this = o.v_; }
    Tracked& operator=(T v) {
        if (v != v_) {
            v_ = v;
            detail::mark_moved(owner_);
        }
        return *this;
    }
    operator T() const { return v_; }
    T get() const { return v_; }
    Tracked& operator+=(T d) { return *this = v_ + d; }
    Tracked& operator-=(T d) { return *this = v_ - d; }
    Tracked& operator*=(T d) { return *this = v_ * d; }
    Tracked& operator/=(T d) { return *this = v_ / d; }
    Tracked& operator++() { return *this = v_ + 1; }
    Tracked& operator--() { return *this = v_ - 1; }

  private:
    Instance& owner_;
    T v_;
};

enum class PointerEvent { Press, Release };

class Instance {
  public:
    static KindId static_kind() { return kNoKind; }

    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    // --- handlers -------------------------------------------------------------------------
    virtual void on_create() {}
    virtual void on_begin_step() {}
    virtual void on_step() {}
    virtual void on_end_step() {}
    virtual void on_alarm(int /*n*/) {}
    // `with` is the target kind named by the handler (a kind this kind declared, or an ancestor
    // of other's kind); an override tests it and passes the rest to Parent::on_collision.
    virtual void on_collision(KindId /*with*/, Instance& /*other*/) {}
    virtual void on_key_press(int /*key*/) {}
    virtual void on_key_release(int /*key*/) {}
    // Global mouse buttons (button 1 left, 2 right, 3 middle) and touch points (0..4).
    virtual void on_mouse(PointerEvent /*e*/, int /*button*/) {}
    virtual void on_touch(PointerEvent /*e*/, int /*point*/) {}
    virtual void on_user(int /*n*/) {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_animation_end() {}
    virtual void on_outside_room() {}
    virtual void on_draw() { draw_self(); }
    virtual void on_draw_overlay() {}
    virtual void on_destroy() {}
    // An asynchronous file request finished (every instance hears every completion).
    virtual void on_async(const AsyncResult& /*result*/) {}

    // The kind's own named fields (see fields.hpp); the built-in ones below are not listed.
    virtual void visit_fields(FieldVisitor& /*v*/) {}

    // --- built-in fields ----------------------------------------------------------------
    Tracked<double> x{*this, 0};
    Tracked<double> y{*this, 0};
    double xprevious = 0, yprevious = 0;
    double xstart = 0, ystart = 0;
    double speed = 0, direction = 0, hspeed = 0, vspeed = 0;
    Tracked<int> sprite_index{*this, -1};
    double image_index = 0;
    double image_speed = 1;
    Tracked<double> image_xscale{*this, 1};
    Tracked<double> image_yscale{*this, 1};
    double image_angle = 0;
    int image_blend = 0xFFFFFF;  // blue in the high byte
    double image_alpha = 1;
    Tracked<int> mask_index{*this, -1};
    double depth = 0;
    bool visible = true;
    bool solid = false;
    bool persistent = false;
    std::array<int, 12> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    InstanceId id() const { return id_; }
    KindId kind() const { return kind_; }
    const std::string& kind_name() const { return kinds().info(kind_).name; }
    bool is(KindId k) const { return kinds().is_a(kind_, k); }
    template <class T>
    bool is() const {
        return is(T::static_kind());
    }
    bool alive() const { return alive_; }
    bool active() const { return active_; }
    std::uint64_t creation_order() const { return order_; }
    Runtime& rt() const { return *rt_; }

    // The sprite at the instance's own position with its own drawing fields.
    void draw_self();

  private:
    friend class Runtime;
    friend class CollisionGrid;
    friend void detail::mark_moved(Instance&);

    InstanceId id_ = kNoone;
    KindId kind_ = kNoKind;
    std::uint64_t order_ = 0;
    Runtime* rt_ = nullptr;
    bool alive_ = true;
    bool active_ = true;
    bool outside_ = false;
    // Collision grid bookkeeping.
    bool moved_ = false;
    bool in_grid_ = false;
    std::uint32_t query_stamp_ = 0;
    double bx1_ = 0, by1_ = 0, bx2_ = 0, by2_ = 0;  // box as last entered in the grid
    bool ellipse_ = false;
    int cx1_ = 0, cy1_ = 0, cx2_ = -1, cy2_ = -1;  // grid cells it occupies
    std::uint32_t fired_alarms_ = 0;
    // Last speed/direction and hspeed/vspeed seen by the motion phase, to tell which pair the
    // game wrote since.
    double seen_speed_ = 0, seen_direction_ = 0, seen_hspeed_ = 0, seen_vspeed_ = 0;
};

}  // namespace engine
