// The runtime: instances, rooms, the fixed frame and the services (drawing, sound, input, files,
// random numbers) that game code reaches through `engine::rt()`.
//
// Choices the game relies on, beyond the frame order written in frame():
// - Instances created during a phase take part from the next phase of the same frame on; a phase
//   walks the instances that existed when it began (so a step that creates an instance each
//   frame cannot loop forever).
// - speed/direction and hspeed/vspeed are two views of one motion; the motion phase reads which
//   pair the game wrote since the last frame and brings the other pair in line. Within a handler,
//   reading hspeed right after writing speed still gives the old value.
// - Outside-room runs once when an instance's box (its position, when it has no mask) leaves the
//   room entirely, and again only after it has come back in.
// - The view's follow speeds: -1 jumps to keep the target inside the borders, 0 leaves the view
//   where the game puts it, n > 0 moves it at most n pixels a frame; then it is clamped to the
//   room.
// - A placed instance whose id is still alive (a persistent one) is not created again on a visit.
// - A handler that throws (destroy included) is reported on stderr, counted as a fault in
//   misses(), and the frame goes on without the rest of that handler.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/collision.hpp"
#include "engine/core/instance.hpp"
#include "engine/core/misses.hpp"
#include "engine/core/room.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/platform/identity.hpp"

namespace engine {

class Canvas;
class Fonts;
class Audio;
class Input;
class Platform;
class SaveArea;
class AsyncFiles;
class Random;

struct RuntimeConfig {
    bool headless = true;
    std::filesystem::path save_dir;  // empty: the default save area
    std::uint64_t seed = 1;
    bool seed_from_clock = false;
    bool audio = true;     // open the sound device (sdl backend only)
    int view_width = 960;  // the view's width until the game sets it
    bool bitmap_fonts_only = false;
    // Headless only: the frame's world and overlay draw handlers all run, but their pixels are
    // made only in frames asked for by want_picture(). Nothing in the game reads the screen's
    // pixels back (the camera reads its size, which stays right), so the state is the same.
    bool draw_on_request = false;
    AppIdentity identity;  // names the window, the default save area and the installed data
};

struct View {
    double x = 0, y = 0;
    int width = 960, height = kOverlayHeight;
    InstanceId follow = kNoone;
    int hborder = -1, vborder = -1;  // -1: half the view
    double hspeed = -1, vspeed = -1;
};

constexpr InstanceId kFirstPlacedId = 1'000'000;
constexpr InstanceId kFirstRuntimeId = 100'000'000;
inline InstanceId placed_id(int room, int index) {
    return kFirstPlacedId + InstanceId(room) * 10'000 + index;
}

class Runtime {
  public:
    explicit Runtime(RuntimeConfig config = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // --- services ---------------------------------------------------------------------------
    SpriteBank& sprites() { return sprites_; }
    BackgroundBank& backgrounds() { return backgrounds_; }
    Canvas& canvas() { return *canvas_; }
    Fonts& fonts() { return *fonts_; }
    Audio& audio() { return *audio_; }
    Input& input() { return *input_; }
    SaveArea& files() { return *files_; }
    AsyncFiles& async_files() { return *async_; }
    Random& random() { return *random_; }
    Platform& platform() { return *platform_; }
    // Names looked up and not found, and handler faults (one tally for the process).
    Misses& misses() { return engine::misses(); }
    const RuntimeConfig& config() const { return config_; }
    // Where the program's data/ and Lang/ are for this runtime's identity, looked up once.
    const std::filesystem::path& data_root() const;
    bool headless() const { return config_.headless; }
    std::uint64_t frame_number() const { return frame_; }

    // --- rooms ------------------------------------------------------------------------------
    void add_room(RoomDef room);  // rooms are kept in the order of their numbers
    const RoomDef* room_def(int number) const;
    int room_number(std::string_view name) const;  // -1 when unknown
    int room() const { return room_; }
    const RoomDef& room_info() const { return current_; }
    RoomDef& room_info() { return current_; }  // the running copy: layers may be changed
    int room_first() const;
    int room_last() const;
    int room_next(int number) const;      // -1 after the last
    int room_previous(int number) const;  // -1 before the first
    void goto_room(int number);           // these act at the end of the frame
    void goto_next_room();
    void goto_previous_room();
    void restart_room();
    void end_game();
    bool ended() const { return ended_; }
    // Enters the first room at once, before the first frame.
    void start(int first_room);

    // --- instances --------------------------------------------------------------------------
    template <class T>
    T& create(double x, double y) {
        auto& inst = adopt(std::unique_ptr<Instance>(new T()), T::static_kind(), x, y, next_id_++);
        run_create(inst);
        return static_cast<T&>(inst);
    }
    Instance* create_kind(KindId kind, double x, double y);  // nullptr for an unknown kind
    void destroy(Instance& inst);
    void destroy(InstanceId id);
    void destroy_kind(KindId kind);

    bool exists(InstanceId id) const;
    bool exists_kind(KindId kind) const { return first(kind) != nullptr; }
    Instance* get(InstanceId id) const;  // nullptr when gone or deactivated
    template <class T>
    T* get(InstanceId id) const {
        return dynamic_cast<T*>(get(id));
    }
    Instance* first(KindId kind) const;
    template <class T>
    T* find() const {
        return static_cast<T*>(first(T::static_kind()));
    }
    int count(KindId kind) const;
    template <class T>
    int count() const {
        return count(T::static_kind());
    }
    // Every live, active instance of the kind (and its descendants) in creation order. Safe while
    // the callback creates or destroys instances; ones created meanwhile are not visited.
    template <class T = Instance, class F>
    void with(F&& fn) {
        each(T::static_kind() == kNoKind ? kNoKind : T::static_kind(),
             [&](Instance& i) { fn(static_cast<T&>(i)); });
    }
    template <class F>
    void each(KindId kind, F&& fn) {
        const auto* list = find_list(kind);
        if (!list) return;
        const std::size_t n = list->size();
        for (std::size_t i = 0; i < n; ++i) {
            Instance* inst = (*list)[i];
            if (inst->alive_ && inst->active_) fn(*inst);
        }
    }
    Instance* nearest(double x, double y, KindId kind) const;
    Instance* furthest(double x, double y, KindId kind) const;
    std::vector<Instance*> all_of(KindId kind, bool include_inactive = false) const;

    // --- deactivation -----------------------------------------------------------------------
    void deactivate(Instance& inst);
    void activate(Instance& inst);
    void deactivate_kind(KindId kind);
    void activate_kind(KindId kind);
    // Deactivates every instance but those listed (by instance) and those of the listed kinds.
    void deactivate_all_except(const std::vector<InstanceId>& keep,
                               const std::vector<KindId>& keep_kinds = {});
    void activate_all();

    // --- events performed by game code (run at once, inside the current handler) ------------
    void perform_user(Instance& target, int n);
    void perform_user(KindId kind, int n);
    void perform_alarm(Instance& target, int n);
    void perform_key(Instance& target, int key, bool press);
    void perform_key_all(int key, bool press);
    // Queued for every instance; delivered in the key phase of this frame or, when the phase
    // has passed, of the next one. Keyboard polling never sees these.
    void queue_key_all(int key, bool press);

    // --- collisions and geometry ------------------------------------------------------------
    Box box_of(const Instance& inst) const;
    Box box_at(const Instance& inst, double x, double y) const;
    bool place_meeting(const Instance& self, double x, double y, KindId kind);
    Instance* instance_place(const Instance& self, double x, double y, KindId kind);
    std::vector<Instance*> instances_place(const Instance& self, double x, double y, KindId kind);
    bool place_free(const Instance& self, double x, double y);  // no solid instance there
    Instance* instance_position(double px, double py, KindId kind);
    Instance* collision_rectangle(double x1, double y1, double x2, double y2, KindId kind,
                                  const Instance* exclude = nullptr);
    std::vector<Instance*> instances_in_rectangle(double x1, double y1, double x2, double y2,
                                                  KindId kind, const Instance* exclude = nullptr);
    Instance* collision_line(double x1, double y1, double x2, double y2, KindId kind,
                             const Instance* exclude = nullptr);
    Instance* collision_point(double px, double py, KindId kind, const Instance* exclude = nullptr);
    double distance_between(const Instance& a, const Instance& b) const;
    double distance_to_point(const Instance& a, double px, double py) const;

    // --- view -------------------------------------------------------------------------------
    View& view() { return view_; }
    void update_view();

    // --- the frame --------------------------------------------------------------------------
    void frame();  // one whole frame, drawing included
    int run();     // the main loop on the platform; returns the exit status
    const Image& screen() const;
    // The next frame rasterises its picture even under draw_on_request (a screenshot is due).
    void want_picture() { picture_wanted_ = true; }
    void set_draw_on_request(bool on) { config_.draw_on_request = on; }

    static Runtime* current() { return running_; }

  private:
    friend void detail::mark_moved(Instance&);

    Instance& adopt(std::unique_ptr<Instance> inst, KindId kind, double x, double y, InstanceId id);
    void run_create(Instance& inst);
    std::vector<Instance*>& list_of(KindId kind);
    const std::vector<Instance*>* find_list(KindId kind) const;
    template <class F>
    void each_active(F&& fn);
    template <class F>
    void guarded(const char* what, const Instance* inst, F&& fn);
    void report_fault(const char* what, const Instance* inst, const char* message);
    int faults_ = 0;
    void refresh_grid();
    Instance* extreme(double x, double y, KindId kind, bool furthest) const;
    // The box an instance has in the grid; current for every instance after refresh_grid().
    static Box grid_box(const Instance& i);
    void enter_room(int number);
    void leave_room();
    void change_room_if_asked();
    void remove_dead();
    void phase_alarms();
    void phase_keys();
    void phase_pointer();
    void phase_motion();
    void phase_collisions();
    void phase_animation();
    void phase_outside();
    void draw_world();
    void draw_overlay();
    template <class Pred>
    Instance* first_matching(const Box& area, KindId kind, const Instance* exclude, Pred&& pred);
    template <class Pred>
    std::vector<Instance*> all_matching(const Box& area, KindId kind, const Instance* exclude,
                                        Pred&& pred);

    static Runtime* running_;
    mutable std::optional<std::filesystem::path> data_root_;
    RuntimeConfig config_;
    SpriteBank sprites_;
    BackgroundBank backgrounds_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<SaveArea> files_;
    std::unique_ptr<AsyncFiles> async_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Platform> platform_;

    std::vector<std::unique_ptr<Instance>> instances_;  // creation order
    std::unordered_map<InstanceId, Instance*> by_id_;
    // Kind and descendants, creation order. A deque, so that a list being walked stays put when
    // the first instance of a new kind adds a list.
    std::deque<std::vector<Instance*>> by_kind_;
    std::vector<Instance*> all_list_;  // same as instances_, as plain pointers
    std::vector<Instance*> moved_;
    CollisionGrid grid_;
    bool any_dead_ = false;
    std::uint64_t next_order_ = 0;
    InstanceId next_id_ = kFirstRuntimeId;

    std::map<int, RoomDef> rooms_;
    RoomDef current_;
    int room_ = -1;
    int pending_room_ = -1;
    bool ended_ = false;
    bool picture_wanted_ = false;
    View view_;
    std::uint64_t frame_ = 0;
    std::vector<std::pair<int, bool>> queued_keys_;
    bool in_collision_phase_ = false;
};

// The running game's runtime.
Runtime& rt();

}  // namespace engine
