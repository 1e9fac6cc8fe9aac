// The fixed 60 Hz game clock, as arithmetic on a free-running counter (SDL's performance
// counter in the window backend, anything in tests). Frame n falls due at
// origin + n × counts_per_second / rate, so no rounding error builds up between frames.
#pragma once

#include <cstdint>

namespace engine {

// Frames to run when `ticks` clock ticks have passed since the last frames ran: none before
// the first tick, never more than the catch-up limit.
constexpr int max_catch_up_frames = 3;
constexpr int frames_to_run(std::int64_t ticks) {
    return ticks <= 0 ? 0 : ticks > max_catch_up_frames ? max_catch_up_frames : int(ticks);
}

class FrameClock {
  public:
    FrameClock(std::int64_t counts_per_second, int rate = 60);

    void start(std::int64_t now);
    // Counter value at which the next frame falls due.
    std::int64_t next_due() const;
    // Frames to run at `now` (0 before next_due()). After a stall longer than the catch-up
    // limit the backlog is dropped and the clock restarts its count from `now`.
    int take(std::int64_t now);

  private:
    std::int64_t due(std::int64_t frame) const;

    std::int64_t counts_per_second_;
    int rate_;
    std::int64_t origin_ = 0;
    std::int64_t done_ = 0;  // frames handed out since origin_
};

}  // namespace engine
