// The fixed 60 Hz clock as arithmetic: frames due from elapsed ticks, catch-up cap, resync.
#include <gtest/gtest.h>

#include "engine/platform/frame_clock.hpp"

namespace {

using engine::FrameClock;

TEST(FramePacing, TicksElapsedGiveFramesCappedAtThree) {
    const std::pair<std::int64_t, int> table[] = {{-4, 0}, {0, 0}, {1, 1},  {2, 2},
                                                  {3, 3},  {4, 3}, {600, 3}};
    for (const auto& [ticks, frames] : table)
        EXPECT_EQ(engine::frames_to_run(ticks), frames) << ticks;
}

TEST(FramePacing, NothingIsDueBeforeTheFirstTick) {
    FrameClock clock(600);  // 10 counts per frame
    clock.start(1000);
    EXPECT_EQ(clock.next_due(), 1010);
    EXPECT_EQ(clock.take(1009), 0);
    EXPECT_EQ(clock.take(1010), 1);
    EXPECT_EQ(clock.take(1010), 0);  // that tick is spent
    EXPECT_EQ(clock.next_due(), 1020);
}

TEST(FramePacing, ALateCallRunsTheMissedFramesAndKeepsTheBeat) {
    FrameClock clock(600);
    clock.start(0);
    EXPECT_EQ(clock.take(25), 2);  // ticks at 10 and 20
    EXPECT_EQ(clock.next_due(), 30);
    EXPECT_EQ(clock.take(30), 1);
}

TEST(FramePacing, ALongStallDropsTheBacklogAndResyncs) {
    FrameClock clock(600);
    clock.start(0);
    EXPECT_EQ(clock.take(1000), 3);  // 100 ticks passed
    EXPECT_EQ(clock.next_due(), 1010);
    EXPECT_EQ(clock.take(1005), 0);
    EXPECT_EQ(clock.take(1010), 1);
}

TEST(FramePacing, NeverMoreThanSixtyFramesInASecondOfUnevenCounts) {
    // A counter rate that is no multiple of 60 must not drift: one second, checked every
    // count, hands out exactly 60 frames.
    FrameClock clock(1000);
    clock.start(0);
    int frames = 0;
    for (std::int64_t t = 0; t <= 1000; ++t) frames += clock.take(t);
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(clock.next_due(), 1000 + 16);  // frame 61 falls due at 1016.67, floored
}

TEST(FramePacing, LongSessionsDoNotOverflow) {
    const std::int64_t ns = 1'000'000'000;
    FrameClock clock(ns);
    const std::int64_t start = std::int64_t(1) << 60;
    clock.start(start);
    const std::int64_t day = 24 * 3600 * ns;
    std::int64_t t = start;
    int total = 0;
    for (int i = 0; i < 3; ++i) total += clock.take(t += ns / 60 + 1);
    EXPECT_EQ(total, 3);
    EXPECT_EQ(clock.take(start + day), 3);  // resynced, no overflow on the way
    EXPECT_GT(clock.next_due(), start + day);
}

}  // namespace
