// Fixed-rate frame pacing; see the header for why due times are computed from an origin.
#include "engine/platform/frame_clock.hpp"

#include <algorithm>

namespace engine {

FrameClock::FrameClock(std::int64_t counts_per_second, int rate)
    : counts_per_second_(std::max<std::int64_t>(1, counts_per_second)), rate_(std::max(1, rate)) {}

void FrameClock::start(std::int64_t now) {
    origin_ = now;
    done_ = 0;
}

std::int64_t FrameClock::due(std::int64_t frame) const {
    // Split to keep frame × counts_per_second far from overflow over long sessions.
    const std::int64_t seconds = frame / rate_, rest = frame % rate_;
    return origin_ + seconds * counts_per_second_ + rest * counts_per_second_ / rate_;
}

std::int64_t FrameClock::next_due() const { return due(done_ + 1); }

int FrameClock::take(std::int64_t now) {
    if (now < next_due()) return 0;
    // Frames whose due time has passed: the largest n with due(n) <= now, less those done.
    std::int64_t passed = (now - origin_) / counts_per_second_ * rate_;
    while (due(passed + 1) <= now) ++passed;
    const std::int64_t ticks = passed - done_;
    const int frames = frames_to_run(ticks);
    if (ticks > max_catch_up_frames)
        start(now);
    else
        done_ = passed;
    return frames;
}

}  // namespace engine
