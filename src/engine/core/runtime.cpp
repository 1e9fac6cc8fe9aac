/*
 * Runs a game built of rooms and instances, one fixed sequence of phases per frame. The instances_
 * list owns the objects, while all_list_, by_kind_, by_id_ and moved_ hold raw pointers to them.
 * Destroying an instance therefore just marks it dead, and remove_dead frees it once the frame's
 * passes are over. Moves are queued in moved_, and the overlap queries bring the grid up to date
 * before they read it. Room changes are requests too, carried out at the end of a frame. Call
 * start first to enter a room, then run, or frame for single steps.
 */
#include "engine/core/runtime.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/audio/audio.hpp"
#include "engine/core/mathx.hpp"
#include "engine/data/async_files.hpp"
#include "engine/data/files.hpp"
#include "engine/data/paths.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/text.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"

namespace engine {

// The runtime that rt() returns. The constructor and frame set it, and the destructor clears it.
Runtime* Runtime::running_ = nullptr;

Runtime& rt() {
    if (!Runtime::current()) throw std::logic_error("no runtime is running");
    return *Runtime::current();
}

namespace detail {
// Queues an instance for the next refresh_grid. The moved_ flag on the instance keeps it from
// being queued again on further moves, and an instance that no runtime has adopted yet is ignored.
void mark_moved(Instance& owner) {
    if (owner.moved_ || !owner.rt_) return;
    owner.moved_ = true;
    owner.rt_->moved_.push_back(&owner);
}
}  // namespace detail

void Instance::draw_self() {
    if (sprite_index < 0) return;
    rt().canvas().draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale,
                                  image_angle, from_bgr(image_blend), image_alpha);
}

// The path is worked out on the first call and then kept, so later calls return a reference to the
// same stored value.
const std::filesystem::path& Runtime::data_root() const {
    if (!data_root_) data_root_ = game_data_root(config_.identity);
    return *data_root_;
}

Runtime::Runtime(RuntimeConfig config) : config_(std::move(config)) {
    running_ = this;
    // Order matters from here on: the canvas is given the fonts and the asynchronous files are
    // given the save area, so those two have to exist first.
    fonts_ = config_.bitmap_fonts_only ? std::make_unique<Fonts>(Fonts::Source::BitmapOnly)
                                       : std::make_unique<Fonts>();
    canvas_ = std::make_unique<Canvas>(sprites_, backgrounds_, *fonts_);
    audio_ = (config_.headless || !config_.audio) ? Audio::make_headless() : Audio::make_sdl();
    input_ = std::make_unique<Input>();
    files_ = std::make_unique<SaveArea>(config_.save_dir.empty()
                                            ? SaveArea::default_root(config_.identity.save_folder)
                                            : config_.save_dir);
    async_ = std::make_unique<AsyncFiles>(*files_);
    random_ = std::make_unique<Random>();
    random_->seed(config_.seed_from_clock ? Random::clock_seed() : config_.seed);
    platform_ = config_.headless ? make_headless_platform() : make_sdl_platform(config_.identity);
    view_.width = config_.view_width;
}

Runtime::~Runtime() {
    // Instances may reach the runtime from their destructors' members; clear them first.
    instances_.clear();
    // If another runtime has become current in the meantime, it stays current.
    if (running_ == this) running_ = nullptr;
}

// --- rooms ---------------------------------------------------------------------------------

void Runtime::add_room(RoomDef room) {
    // The number is read before the move, because the map key is still needed once room has been
    // given away. Adding a room under a number already in use replaces the earlier one.
    const int n = room.number;
    rooms_[n] = std::move(room);
}

const RoomDef* Runtime::room_def(int number) const {
    auto it = rooms_.find(number);
    return it == rooms_.end() ? nullptr : &it->second;
}

// Goes through the rooms in number order, so if two share a name the lower number is returned.
int Runtime::room_number(std::string_view name) const {
    for (const auto& [n, r] : rooms_)
        if (r.name == name) return n;
    return -1;
}

int Runtime::room_first() const { return rooms_.empty() ? -1 : rooms_.begin()->first; }
int Runtime::room_last() const { return rooms_.empty() ? -1 : rooms_.rbegin()->first; }

// The number passed in need not belong to a room. With rooms 1, 4 and 7, room_next(2) gives 4 and
// room_next(7) gives -1.
int Runtime::room_next(int number) const {
    auto it = rooms_.upper_bound(number);
    return it == rooms_.end() ? -1 : it->first;
}

int Runtime::room_previous(int number) const {
    // This finds the first room at or above the number, so the one before it is the answer. If
    // that is already the beginning, nothing lies below; an empty map ends here too.
    auto it = rooms_.lower_bound(number);
    if (it == rooms_.begin()) return -1;
    return std::prev(it)->first;
}

// Records a wish that change_room_if_asked fulfils at the end of the frame; a later request in the
// same frame replaces it. Unknown numbers are ignored, so asking for the next room while in the
// last one has no effect.
void Runtime::goto_room(int number) {
    if (room_def(number)) pending_room_ = number;
}
void Runtime::goto_next_room() { goto_room(room_next(room_)); }
void Runtime::goto_previous_room() { goto_room(room_previous(room_)); }
void Runtime::restart_room() { pending_room_ = room_; }
// A frame under way still runs through its phases. After it, a pending room change is not carried
// out, and both frame and run stop at this flag.
void Runtime::end_game() { ended_ = true; }

void Runtime::start(int first_room) {
    if (!room_def(first_room)) throw std::invalid_argument("unknown first room");
    enter_room(first_room);
}

// Room end handlers run first, while the instances are still alive and can see one another.
// Inactive instances get no handler but are dropped as well unless they are persistent.
void Runtime::leave_room() {
    each_active([](Instance& i) { i.on_room_end(); });
    for (auto& inst : instances_)
        if (inst->alive_ && !inst->persistent) {
            inst->alive_ = false;  // gone without its destroy handler
            any_dead_ = true;
        }
    remove_dead();
}

void Runtime::enter_room(int number) {
    room_ = number;
    // The room is played from a copy, so changes made to current_ during play do not reach the
    // stored definition, and a restart begins from the original data.
    current_ = rooms_.at(number);
    grid_.reset(current_.width, current_.height);
    for (auto& inst : instances_) {
        // The grid has just been emptied, so the flags that describe an instance's place in it
        // must follow. With moved_ left set, mark_moved below would return early and a persistent
        // instance would be missing from the grid.
        inst->in_grid_ = false;
        inst->moved_ = false;
    }
    moved_.clear();
    for (auto& inst : instances_)
        if (inst->alive_ && inst->active_) detail::mark_moved(*inst);
    view_.x = 0;
    view_.y = 0;
    view_.height = current_.view.height;
    view_.hborder = current_.view.hborder;
    view_.vborder = current_.view.vborder;
    view_.hspeed = current_.view.hspeed;
    view_.vspeed = current_.view.vspeed;
    // The target can be one of the instances placed below, so it is looked up after the loop.
    view_.follow = kNoone;

    for (std::size_t i = 0; i < current_.placements.size(); ++i) {
        const Placement& p = current_.placements[i];
        // The id is derived from the room number and the position in the placement list. A
        // persistent instance that is still active from an earlier visit is found under the same
        // id and not placed a second time.
        const InstanceId id = placed_id(number, int(i));
        if (exists(id)) continue;
        const KindId kind = kinds().find(p.kind);
        if (kind < 0) {
            std::fprintf(stderr, "room %s: unknown object kind '%s' left out\n",
                         current_.name.c_str(), p.kind.c_str());
            continue;
        }
        Instance& inst = adopt(kinds().info(kind).make(), kind, p.x, p.y, id);
        // The scale is set between adopt and run_create, so that the create handler already sees
        // it.
        inst.image_xscale = p.xscale;
        inst.image_yscale = p.yscale;
        run_create(inst);
        // The create handler may have destroyed the instance, in which case its creation step is
        // skipped.
        if (p.creation_step && inst.alive_)
            guarded("creation step", &inst, [&] { p.creation_step(inst); });
    }
    if (!current_.view.follow.empty()) {
        const KindId k = kinds().find(current_.view.follow);
        if (Instance* t = k < 0 ? nullptr : first(k)) view_.follow = t->id();
    }
    // The room's code runs after the placements, so it can find them. Room start handlers come
    // after that and also reach instances which this code has created.
    if (current_.creation_code) guarded("room creation code", nullptr, current_.creation_code);
    each_active([](Instance& i) { i.on_room_start(); });
    update_view();
}

void Runtime::change_room_if_asked() {
    if (pending_room_ < 0 || ended_) return;
    const int target = pending_room_;
    // Cleared before the handlers of either room run. A room requested from one of those handlers
    // thus stays pending and is entered at the end of the next frame.
    pending_room_ = -1;
    leave_room();
    enter_room(target);
}

// --- instances -----------------------------------------------------------------------------

Instance& Runtime::adopt(std::unique_ptr<Instance> owned, KindId kind, double x, double y,
                         InstanceId id) {
    // The reference is taken before the pointer is moved into instances_; the object itself does
    // not move, so it stays good.
    Instance& inst = *owned;
    inst.rt_ = this;
    inst.kind_ = kind;
    inst.id_ = id;
    inst.order_ = next_order_++;
    inst.x = x;
    inst.y = y;
    inst.xstart = inst.xprevious = x;
    inst.ystart = inst.yprevious = y;
    instances_.push_back(std::move(owned));
    all_list_.push_back(&inst);
    by_id_[id] = &inst;
    // Entering the instance in the list of each kind in its lineage lets a search for a parent
    // kind find it without walking the hierarchy.
    for (KindId k : kinds().info(kind).lineage) list_of(k).push_back(&inst);
    detail::mark_moved(inst);
    return inst;
}

// Kept apart from adopt so that enter_room can finish setting up a placed instance before its
// create handler runs.
void Runtime::run_create(Instance& inst) {
    guarded("create", &inst, [&] { inst.on_create(); });
}

// Returns null for a kind number out of range. The create handler may destroy the instance, but
// the pointer returned can still be read until remove_dead runs.
Instance* Runtime::create_kind(KindId kind, double x, double y) {
    if (kind < 0 || std::size_t(kind) >= kinds().size()) return nullptr;
    Instance& inst = adopt(kinds().info(kind).make(), kind, x, y, next_id_++);
    run_create(inst);
    return &inst;
}

void Runtime::destroy(Instance& inst) {
    if (!inst.alive_) return;
    // Marked dead before the handler runs, so a handler that destroys its own instance again
    // returns at the check above instead of recursing. The object stays in memory until
    // remove_dead, which keeps pointers held by running loops usable.
    inst.alive_ = false;
    any_dead_ = true;
    grid_.remove(inst);
    guarded("destroy", &inst, [&] { inst.on_destroy(); });
}

void Runtime::destroy(InstanceId id) {
    // The lookup finds living, active instances, so an id that is unknown, dead or deactivated
    // does nothing here.
    if (Instance* i = get(id)) destroy(*i);
}

void Runtime::destroy_kind(KindId kind) {
    each(kind, [this](Instance& i) { destroy(i); });
}

bool Runtime::exists(InstanceId id) const { return get(id) != nullptr; }

Instance* Runtime::get(InstanceId id) const {
    auto it = by_id_.find(id);
    if (it == by_id_.end()) return nullptr;
    Instance* i = it->second;
    // Dead instances keep their entry until remove_dead and deactivated ones keep it throughout,
    // so being in the map is not enough.
    return i->alive_ && i->active_ ? i : nullptr;
}

// Makes room for a kind number seen for the first time, and kNoKind stands for the list of all
// instances. The const counterpart, find_list, cannot grow the table and returns null instead,
// which its callers treat as an empty list.
std::vector<Instance*>& Runtime::list_of(KindId kind) {
    if (kind == kNoKind) return all_list_;
    if (std::size_t(kind) >= by_kind_.size()) by_kind_.resize(std::size_t(kind) + 1);
    return by_kind_[std::size_t(kind)];
}

const std::vector<Instance*>* Runtime::find_list(KindId kind) const {
    if (kind == kNoKind) return &all_list_;
    if (kind < 0 || std::size_t(kind) >= by_kind_.size()) return nullptr;
    return &by_kind_[std::size_t(kind)];
}

// New instances are appended to the lists, so this is the oldest one that is alive and active.
Instance* Runtime::first(KindId kind) const {
    if (const auto* list = find_list(kind))
        for (Instance* i : *list)
            if (i->alive_ && i->active_) return i;
    return nullptr;
}

int Runtime::count(KindId kind) const {
    int n = 0;
    if (const auto* list = find_list(kind))
        for (Instance* i : *list) n += i->alive_ && i->active_;
    return n;
}

// Returns a copy in creation order, so a caller may create or destroy instances while going
// through it.
std::vector<Instance*> Runtime::all_of(KindId kind, bool include_inactive) const {
    std::vector<Instance*> out;
    if (const auto* list = find_list(kind))
        for (Instance* i : *list)
            if (i->alive_ && (i->active_ || include_inactive)) out.push_back(i);
    return out;
}

Instance* Runtime::extreme(double x, double y, KindId kind, bool furthest) const {
    Instance* best = nullptr;
    double bd = 0;
    if (const auto* list = find_list(kind))
        for (Instance* i : *list) {
            if (!i->alive_ || !i->active_) continue;
            const double d = point_distance(x, y, i->x, i->y);
            // Both comparisons are strict, so on a tie the older instance is kept. For distances
            // 5, 3 and 3 the nearest is the second one.
            if (!best || (furthest ? d > bd : d < bd)) best = i, bd = d;
        }
    return best;
}

Instance* Runtime::nearest(double x, double y, KindId kind) const {
    return extreme(x, y, kind, false);
}

Instance* Runtime::furthest(double x, double y, KindId kind) const {
    return extreme(x, y, kind, true);
}

// A handler that throws is reported and the frame goes on: one faulty object must not stop the
// game. The first few reports are printed; the rest only counted.
template <class F>
void Runtime::guarded(const char* what, const Instance* inst, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        report_fault(what, inst, e.what());
    } catch (...) {
        // Catches thrown values that do not derive from std::exception, which carry no message to
        // show.
        report_fault(what, inst, "unknown exception");
    }
}

void Runtime::report_fault(const char* what, const Instance* inst, const char* message) {
    std::string where = inst ? inst->kind_name() + " " + what : std::string(what);
    // The engine:: prefix picks the free function, since Runtime has a member called misses as
    // well. Noting comes before the limit below, so faults that are no longer printed still count.
    engine::misses().note(Miss::Fault, where + ": " + message);
    // Faults 1 to 20 are printed; from the 21st on the function stops here.
    if (++faults_ > 20) return;
    std::fprintf(stderr, "%s: %s\n", where.c_str(), message);
}

template <class F>
void Runtime::each_active(F&& fn) {
    // The length is fixed before the first handler, so instances created during the pass wait for
    // the next one. The loop uses an index because such a creation can reallocate the list and
    // would invalidate iterators. Nothing is erased from the list during a pass, so positions
    // hold.
    const std::size_t n = all_list_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Instance* inst = all_list_[i];
        // Checked when the instance's turn comes, since an earlier handler in the same pass may
        // have destroyed or deactivated it. Each call has its own guard, so one that throws does
        // not keep the rest from running.
        if (inst->alive_ && inst->active_) guarded("handler", inst, [&] { fn(*inst); });
    }
}

// Takes the raw pointers out of the lists, the grid and the id map first and frees the objects
// last. It must not run while a pass or a query result is in use, because the pointers held there
// would dangle.
void Runtime::remove_dead() {
    if (!any_dead_) return;
    any_dead_ = false;
    auto dead = [](Instance* i) { return !i->alive_; };
    for (auto& list : by_kind_) std::erase_if(list, dead);
    std::erase_if(all_list_, dead);
    std::erase_if(moved_, dead);
    for (auto& inst : instances_)
        if (!inst->alive_) {
            grid_.remove(*inst);
            auto it = by_id_.find(inst->id_);
            // The entry is erased only if it still points to this object; a newer instance may
            // have been registered under the same id.
            if (it != by_id_.end() && it->second == inst.get()) by_id_.erase(it);
        }
    std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return !i->alive_; });
}

// --- deactivation --------------------------------------------------------------------------

void Runtime::deactivate(Instance& inst) {
    // A deactivated instance leaves the grid at once but stays in the lists, where the active_
    // checks skip it until activate brings it back.
    if (!inst.alive_ || !inst.active_) return;
    inst.active_ = false;
    grid_.remove(inst);
}

void Runtime::activate(Instance& inst) {
    if (!inst.alive_ || inst.active_) return;
    inst.active_ = true;
    // Clearing the flag makes sure that mark_moved queues the instance. Should it still be in the
    // queue from before, refresh_grid merely places it twice.
    inst.moved_ = false;
    detail::mark_moved(inst);
}

void Runtime::deactivate_kind(KindId kind) {
    for (Instance* i : all_of(kind)) deactivate(*i);
}

void Runtime::activate_kind(KindId kind) {
    // The second argument asks for inactive instances too; without it the ones to be woken would
    // not be in the result.
    for (Instance* i : all_of(kind, true)) activate(*i);
}

void Runtime::deactivate_all_except(const std::vector<InstanceId>& keep,
                                    const std::vector<KindId>& keep_kinds) {
    for (Instance* i : all_of(kNoKind)) {
        if (std::find(keep.begin(), keep.end(), i->id_) != keep.end()) continue;
        if (std::any_of(keep_kinds.begin(), keep_kinds.end(), [i](KindId k) { return i->is(k); }))
            continue;
        deactivate(*i);
    }
}

void Runtime::activate_all() {
    for (Instance* i : all_of(kNoKind, true)) activate(*i);
}

// --- events performed by game code ---------------------------------------------------------

void Runtime::perform_user(Instance& target, int n) {
    // The handler is called directly, without a guard, so an exception passes up to whatever
    // handler asked for the event. Being inactive does not prevent the call.
    if (target.alive_) target.on_user(n);
}
void Runtime::perform_user(KindId kind, int n) {
    each(kind, [n](Instance& i) { i.on_user(n); });
}
void Runtime::perform_alarm(Instance& target, int n) {
    if (target.alive_) target.on_alarm(n);
}
void Runtime::perform_key(Instance& target, int key, bool press) {
    if (!target.alive_) return;
    if (press)
        target.on_key_press(key);
    else
        target.on_key_release(key);
}
void Runtime::perform_key_all(int key, bool press) {
    each_active([&](Instance& i) { perform_key(i, key, press); });
}
// Holds the key event until phase_keys, whereas perform_key_all delivers it at once.
void Runtime::queue_key_all(int key, bool press) { queued_keys_.emplace_back(key, press); }

// --- collisions ----------------------------------------------------------------------------

Box Runtime::box_at(const Instance& inst, double x, double y) const {
    // Gives the box the instance would have at x, y with its present sprite, mask and scale,
    // without moving it. This is what lets place_meeting and its relatives test a position before
    // it is taken.
    return mask_box(sprites_, inst.sprite_index, inst.mask_index, x, y, inst.image_xscale,
                    inst.image_yscale);
}
Box Runtime::box_of(const Instance& inst) const { return box_at(inst, inst.x, inst.y); }

// Works off the queue of moved instances, so a query pays just for what changed since the last
// one. The functions below that read stored boxes depend on it having run.
void Runtime::refresh_grid() {
    for (std::size_t i = 0; i < moved_.size(); ++i) {
        Instance& inst = *moved_[i];
        // Cleared before the skip below, so that an instance which was inactive here can be queued
        // again later.
        inst.moved_ = false;
        if (!inst.alive_ || !inst.active_) continue;
        const Box b = box_of(inst);
        if (b.valid)
            grid_.place(inst, b);
        else
            grid_.remove(inst);
    }
    moved_.clear();
}

// Rebuilds a box from the bounds stored on the instance instead of deriving them from the sprite
// again. They are meaningful for an instance that is in the grid and only as fresh as the last
// refresh_grid.
Box Runtime::grid_box(const Instance& i) {
    Box b;
    b.x1 = i.bx1_;
    b.y1 = i.by1_;
    b.x2 = i.bx2_;
    b.y2 = i.by2_;
    b.shape = i.ellipse_ ? Mask::Shape::Ellipse : Mask::Shape::Box;
    b.valid = true;
    return b;
}

// Returns the oldest match, whatever order the grid visits them in. With a match of order 4 in
// hand, an instance of order 9 is passed over before the costlier pred is asked, while one of
// order 2 is still tested.
template <class Pred>
Instance* Runtime::first_matching(const Box& area, KindId kind, const Instance* exclude,
                                  Pred&& pred) {
    refresh_grid();
    Instance* best = nullptr;
    grid_.visit(area, [&](Instance& o) {
        if (&o == exclude || !o.alive_ || !o.active_) return;
        if (kind != kNoKind && !o.is(kind)) return;
        if (best && best->order_ < o.order_) return;
        if (pred(o)) best = &o;
    });
    return best;
}

template <class Pred>
std::vector<Instance*> Runtime::all_matching(const Box& area, KindId kind, const Instance* exclude,
                                             Pred&& pred) {
    refresh_grid();
    std::vector<Instance*> out;
    grid_.visit(area, [&](Instance& o) {
        if (&o == exclude || !o.alive_ || !o.active_) return;
        if (kind != kNoKind && !o.is(kind)) return;
        if (pred(o)) out.push_back(&o);
    });
    // The grid's visiting order says nothing about age, so the result is sorted to give callers
    // creation order.
    std::sort(out.begin(), out.end(),
              [](const Instance* a, const Instance* b) { return a->order_ < b->order_; });
    return out;
}

bool Runtime::place_meeting(const Instance& self, double x, double y, KindId kind) {
    return instance_place(self, x, y, kind) != nullptr;
}

Instance* Runtime::instance_place(const Instance& self, double x, double y, KindId kind) {
    // Only the asking instance is tested at the given position; the others count where they stand
    // now. Passing &self as the exclusion keeps it from meeting its own box.
    const Box me = box_at(self, x, y);
    return first_matching(me, kind, &self,
                          [&](Instance& o) { return boxes_meet(me, grid_box(o)); });
}

std::vector<Instance*> Runtime::instances_place(const Instance& self, double x, double y,
                                                KindId kind) {
    const Box me = box_at(self, x, y);
    return all_matching(me, kind, &self, [&](Instance& o) { return boxes_meet(me, grid_box(o)); });
}

bool Runtime::place_free(const Instance& self, double x, double y) {
    const Box me = box_at(self, x, y);
    return !first_matching(me, kNoKind, &self,
                           [&](Instance& o) { return o.solid && boxes_meet(me, grid_box(o)); });
}

Instance* Runtime::instance_position(double px, double py, KindId kind) {
    return collision_point(px, py, kind, nullptr);
}

Instance* Runtime::collision_point(double px, double py, KindId kind, const Instance* exclude) {
    // The point becomes a box without extent to select grid candidates, and box_has_point then
    // decides.
    const Box area = rect_box(px, py, px, py);
    return first_matching(area, kind, exclude,
                          [&](Instance& o) { return box_has_point(grid_box(o), px, py); });
}

Instance* Runtime::collision_rectangle(double x1, double y1, double x2, double y2, KindId kind,
                                       const Instance* exclude) {
    // The rectangle includes both corners, like a drawn one.
    const Box area =
        rect_box(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
    return first_matching(area, kind, exclude,
                          [&](Instance& o) { return boxes_meet(area, grid_box(o)); });
}

std::vector<Instance*> Runtime::instances_in_rectangle(double x1, double y1, double x2, double y2,
                                                       KindId kind, const Instance* exclude) {
    // The corners may come in either order, and the added 1 makes the far edge count: from 20 to
    // 10 covers 10 up to 21.
    const Box area =
        rect_box(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
    return all_matching(area, kind, exclude,
                        [&](Instance& o) { return boxes_meet(area, grid_box(o)); });
}

Instance* Runtime::collision_line(double x1, double y1, double x2, double y2, KindId kind,
                                  const Instance* exclude) {
    const Box area = rect_box(x1, y1, x2, y2);
    Box grown = area;
    grown.x2 += 1;
    grown.y2 += 1;
    return first_matching(grown, kind, exclude,
                          [&](Instance& o) { return box_meets_line(grid_box(o), x1, y1, x2, y2); });
}

double Runtime::distance_between(const Instance& a, const Instance& b) const {
    // The boxes are computed afresh rather than read from the grid, so the function can stay const
    // and needs no refresh. If either instance has no mask, the distance between their origins is
    // used.
    const Box ba = box_of(a), bb = box_of(b);
    if (!ba.valid || !bb.valid) return point_distance(a.x, a.y, b.x, b.y);
    return box_distance(ba, bb);
}

double Runtime::distance_to_point(const Instance& a, double px, double py) const {
    const Box ba = box_of(a);
    if (!ba.valid) return point_distance(a.x, a.y, px, py);
    return box_distance(ba, rect_box(px, py, px, py));
}

// --- view ----------------------------------------------------------------------------------

// The view's size is the game's to set (it fits the display once a room starts); the window
// only shows the finished picture, scaled.
void Runtime::update_view() {
    // If the target is gone or inactive the view stays where it is, though it is still kept inside
    // the room below.
    if (Instance* t = get(view_.follow)) {
        auto follow = [](double& pos, int size, int border_cfg, double speed, double target) {
            // A worked case: size 960 and border -1 give a border of 480. With pos 0 and target
            // 1000 the second test holds, and want becomes 1000 + 480 - 960 = 520, which centres
            // the target. With a border of 100 the view stays still while the target is between
            // 100 and 860.
            const double border = border_cfg < 0 ? size / 2.0 : border_cfg;
            double want = pos;
            if (target < pos + border) want = target - border;
            if (target > pos + size - border) want = target + border - size;
            // A negative speed jumps straight to the wanted position, 0 holds the view still, and
            // a positive one limits the step: with want at 520 and speed 8, pos goes from 0 to 8.
            if (speed < 0)
                pos = want;
            else if (speed > 0)
                pos += clampd(want - pos, -speed, speed);
        };
        follow(view_.x, view_.width, view_.hborder, view_.hspeed, t->x);
        follow(view_.y, view_.height, view_.vborder, view_.vspeed, t->y);
    }
    // In a room 1600 wide, a view of 960 can go from 0 to 640. The inner max keeps the upper limit
    // at 0 when the room is smaller than the view.
    view_.x = clampd(view_.x, 0, std::max(0, current_.width - view_.width));
    view_.y = clampd(view_.y, 0, std::max(0, current_.height - view_.height));
}

// --- the frame -----------------------------------------------------------------------------

void Runtime::phase_alarms() {
    // Alarms are counted down for all active instances before any alarm handler runs. An alarm
    // that a handler sets is therefore first decremented in the next frame. Those reaching 0 are
    // kept as bits, so alarm 3 sets the value 8.
    each_active([](Instance& i) {
        i.fired_alarms_ = 0;
        for (int n = 0; n < 12; ++n)
            if (i.alarm[n] > 0 && --i.alarm[n] == 0) i.fired_alarms_ |= 1u << n;
    });
    each_active([](Instance& i) {
        for (int n = 0; n < 12 && i.alive_; ++n) {
            if (!(i.fired_alarms_ & (1u << n))) continue;
            if (i.alarm[n] != 0) continue;  // re-set or turned off since it reached 0
            // Turned off before the call, so that a handler can set the same alarm again; doing it
            // afterwards would wipe out the new value.
            i.alarm[n] = -1;
            i.on_alarm(n);
        }
        i.fired_alarms_ = 0;
    });
}

void Runtime::phase_keys() {
    for (const KeyEvent& e : input_->key_events()) perform_key_all(e.key, e.pressed);
    // The queue is taken over before delivery, so keys queued by these handlers wait for the next
    // frame. Keys queued by the handlers in the loop above are still delivered in this one.
    auto queued = std::move(queued_keys_);
    queued_keys_.clear();
    for (auto [key, press] : queued) perform_key_all(key, press);
}

void Runtime::phase_pointer() {
    // Presses go out before releases, so a click that starts and ends within one frame arrives in
    // that order. The events reach the active instances wherever the pointer is; there is no hit
    // test here.
    for (int b = 1; b <= 3; ++b) {
        if (input_->mouse_pressed(b))
            each_active([b](Instance& i) { i.on_mouse(PointerEvent::Press, b); });
        if (input_->mouse_released(b))
            each_active([b](Instance& i) { i.on_mouse(PointerEvent::Release, b); });
    }
    for (int p = 0; p < 5; ++p) {
        if (input_->touch_pressed(p))
            each_active([p](Instance& i) { i.on_touch(PointerEvent::Press, p); });
        if (input_->touch_released(p))
            each_active([p](Instance& i) { i.on_touch(PointerEvent::Release, p); });
    }
}

void Runtime::phase_motion() {
    each_active([](Instance& i) {
        // Speed with direction and hspeed with vspeed describe the same motion, and the pair that
        // game code changed since the last frame sets the other. If both were changed, speed and
        // direction win. Setting hspeed 3 and vspeed 4 gives speed 5.
        if (i.speed != i.seen_speed_ || i.direction != i.seen_direction_) {
            i.hspeed = lengthdir_x(i.speed, i.direction);
            i.vspeed = lengthdir_y(i.speed, i.direction);
        } else if (i.hspeed != i.seen_hspeed_ || i.vspeed != i.seen_vspeed_) {
            i.speed = std::hypot(i.hspeed, i.vspeed);
            // A stopped instance keeps its last direction, since a zero vector has none.
            if (i.hspeed != 0 || i.vspeed != 0)
                i.direction = point_direction(0, 0, i.hspeed, i.vspeed);
        }
        if (i.hspeed != 0) i.x += i.hspeed;
        if (i.vspeed != 0) i.y += i.vspeed;
        // Remembered after the conversion, so that the values derived above do not look like a
        // change by game code next time.
        i.seen_speed_ = i.speed;
        i.seen_direction_ = i.direction;
        i.seen_hspeed_ = i.hspeed;
        i.seen_vspeed_ = i.vspeed;
    });
}

// Each instance meets the kinds its own kind declared, so if two kinds declare each other, both
// get a call. Overlaps are gathered once per instance and handled in creation order. An exception
// in one handler ends that instance's remaining collisions, because the guard surrounds its whole
// turn.
void Runtime::phase_collisions() {
    in_collision_phase_ = true;
    std::vector<Instance*> hits;
    each_active([&](Instance& self) {
        const auto& targets = kinds().collisions_of(self.kind_);
        if (targets.empty()) return;
        refresh_grid();
        if (!self.in_grid_) return;  // no mask
        const Box me = grid_box(self);
        // The buffer is shared by the whole pass, so what the previous instance found has to go
        // first.
        hits.clear();
        grid_.visit(me, [&](Instance& o) {
            if (&o != &self && o.alive_ && o.active_) hits.push_back(&o);
        });
        std::sort(hits.begin(), hits.end(),
                  [](const Instance* a, const Instance* b) { return a->order_ < b->order_; });
        for (Instance* other : hits) {
            for (KindId t : targets) {
                // A handler may have removed or deactivated either side. Losing self ends its
                // turn, while losing the other just moves on to the next hit.
                if (!self.alive_ || !self.active_) return;
                if (!other->alive_ || !other->active_) break;
                if (!other->is(t)) continue;
                // Positions may have changed in an earlier handler of this phase.
                refresh_grid();
                // If an earlier handler pushed the two apart, the pair is dropped, even for target
                // kinds not yet tried.
                if (!self.in_grid_ || !other->in_grid_ ||
                    !boxes_meet(grid_box(self), grid_box(*other)))
                    break;
                // The loop goes on after the call, so an instance that matches two of the declared
                // kinds causes two calls.
                self.on_collision(t, *other);
            }
        }
    });
    in_collision_phase_ = false;
}

void Runtime::phase_animation() {
    each_active([](Instance& i) {
        const Sprite* s = i.rt().sprites().get(i.sprite_index);
        if (!s) return;
        const int n = s->frame_count();
        i.image_index += i.image_speed;
        // The overshoot is kept: with 4 frames, index 3.8 and speed 0.5 give 4.3, which becomes
        // 0.3. Backwards, 0.2 and -0.5 give -0.3, which becomes 3.7. The index is corrected before
        // the handler, so the handler may set its own.
        if (i.image_index >= n) {
            i.image_index -= n;
            i.on_animation_end();
        } else if (i.image_index < 0 && i.image_speed < 0) {
            i.image_index += n;
            i.on_animation_end();
        }
    });
}

void Runtime::phase_outside() {
    each_active([this](Instance& i) {
        Box b = box_of(i);
        // Without a mask the origin stands in as a box without extent.
        if (!b.valid) b = rect_box(i.x, i.y, i.x, i.y);
        const bool out = b.x2 < 0 || b.y2 < 0 || b.x1 > current_.width || b.y1 > current_.height;
        // The flag makes this fire once on leaving; coming back clears it, so the next exit fires
        // again. The comparisons are strict, so a box that just touches the room's edge still
        // counts as inside.
        if (out && !i.outside_) {
            i.outside_ = true;
            i.on_outside_room();
        } else if (!out) {
            i.outside_ = false;
        }
    });
}

void Runtime::draw_world() {
    canvas_->begin_frame(view_.width, view_.height, current_.background_colour);
    // From here on drawing uses room coordinates, shifted by the view's position.
    canvas_->set_origin(view_.x, view_.y);
    for (const auto& bg : current_.backgrounds) {
        if (!bg.visible || bg.foreground || bg.image < 0) continue;
        if (bg.tiled)
            canvas_->draw_background_tiled(bg.image, bg.x, bg.y);
        else
            canvas_->draw_background(bg.image, bg.x, bg.y);
    }
    // Instances and tile layers by depth, deepest first; ties in creation order.
    struct Item {
        double depth;
        std::uint64_t order;
        Instance* inst;
        const TileLayer* tiles;
    };
    std::vector<Item> items;
    items.reserve(all_list_.size() + current_.tile_layers.size());
    for (const auto& layer : current_.tile_layers)
        if (layer.visible) items.push_back({layer.depth, 0, nullptr, &layer});
    for (Instance* i : all_list_)
        if (i->alive_ && i->active_ && i->visible)
            items.push_back({i->depth, i->order_ + 1, i, nullptr});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    for (const Item& it : items) {
        if (it.tiles) {
            for (const Tile& t : it.tiles->tiles)
                canvas_->draw_background_part(t.background, t.left, t.top, t.width, t.height, t.x,
                                              t.y);
        } else if (it.inst->alive_ && it.inst->active_) {
            // Checked again above because an earlier draw handler may have destroyed this
            // instance; its memory is still there, as remove_dead runs after drawing. Instances
            // created while drawing are not in items and first appear in the next frame.
            guarded("draw", it.inst, [&] { it.inst->on_draw(); });
        }
    }
    // Foreground layers come after the instances, so they cover them whatever their depth.
    for (const auto& bg : current_.backgrounds) {
        if (!bg.visible || !bg.foreground || bg.image < 0) continue;
        if (bg.tiled)
            canvas_->draw_background_tiled(bg.image, bg.x, bg.y);
        else
            canvas_->draw_background(bg.image, bg.x, bg.y);
    }
}

void Runtime::draw_overlay() {
    // The view's offset is removed, so the overlay stays in place on the screen while the view
    // scrolls.
    canvas_->set_origin(0, 0);
    // The list is built anew because the draw handlers may have changed depth or visibility. It
    // starts in creation order, which the stable sort keeps for equal depths.
    std::vector<Instance*> order;
    for (Instance* i : all_list_)
        if (i->alive_ && i->active_ && i->visible) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    for (Instance* i : order)
        if (i->alive_ && i->active_) guarded("overlay draw", i, [&] { i->on_draw_overlay(); });
}

void Runtime::frame() {
    if (ended_) return;
    // With more than one runtime in the process, this makes rt() in the handlers below refer to
    // the one being stepped.
    running_ = this;
    for (const AsyncResult& r : async_->begin_frame())
        each_active([&r](Instance& i) { i.on_async(r); });
    // Taken before the step handlers, so that code later in the frame can compare with, or return
    // to, the position at its start.
    each_active([](Instance& i) {  // 1
        i.xprevious = i.x;
        i.yprevious = i.y;
    });
    each_active([](Instance& i) { i.on_begin_step(); });  // 2
    phase_alarms();                                       // 3
    phase_keys();                                         // 4
    phase_pointer();                                      // 5
    each_active([](Instance& i) { i.on_step(); });        // 6
    phase_motion();                                       // 7
    phase_collisions();                                   // 8
    each_active([](Instance& i) { i.on_end_step(); });    // 9
    phase_animation();                                    // 10
    phase_outside();                                      // 11
    update_view();
    // Rasterising is skipped only when headless, with drawing on request, and no picture was asked
    // for. The draw handlers run all the same, so game logic inside them behaves alike in both
    // cases.
    canvas_->set_raster(!config_.headless || !config_.draw_on_request || picture_wanted_);
    picture_wanted_ = false;
    draw_world();    // 12
    draw_overlay();  // 13
    canvas_->set_raster(true);
    audio_->advance_frame();
    input_->end_frame();
    // The passes above are over, so no loop holds pointers to the dead any more. The room change
    // comes last, so that no phase sees one room's instances with another room's data.
    remove_dead();
    change_room_if_asked();  // 14
    ++frame_;
}

const Image& Runtime::screen() const { return canvas_->screen(); }

int Runtime::run() {
    while (!ended_) {
        platform_->pump(*input_);
        if (platform_->quit_requested()) break;
        const int due = platform_->frames_due();
        // Several frames may be due at once, or none; the picture is presented once either way.
        // The loop also checks ended_, so the frames left over are dropped when the game ends.
        for (int i = 0; i < due && !ended_; ++i) frame();
        platform_->present(canvas_->screen());
    }
    return 0;
}

}  // namespace engine

// Fontconfig keeps its configuration until the process ends; under LeakSanitizer that reads as
// a leak in every run of every tool, so it is named here once.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
// Keeps LeakSanitizer from printing its list of matched suppressions when the process exits.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
