// The check every fixture shares: a test fails when it ended with a miss (a sprite, kind, text or
// dialogue line asked for by a name that nothing has, or a handler that threw) that it did not
// declare. A test that provokes one on purpose says so: expect_misses(Miss::Text, 1).
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/misses.hpp"

namespace testing_support {

using engine::Miss;

// Adds a failure listing what was missed against what was declared, then starts the tally
// afresh, so that one test's misses are reported once and never leak into the next test.
inline void check_misses() {
    const std::string report = engine::misses().unexpected();
    engine::misses().reset();
    if (!report.empty())
        ADD_FAILURE() << "lookups and faults the test did not declare:\n" << report;
}

// Exactly n misses of that kind are to come in this test.
inline void expect_misses(Miss kind, int n) { engine::misses().expect(kind, n); }

class MissGuardTest : public ::testing::Test {
  protected:
    // The constructor resets too, for fixtures whose own SetUp does not call this one.
    MissGuardTest() { engine::misses().reset(); }
    void SetUp() override { engine::misses().reset(); }
    void TearDown() override { check_misses(); }
};

// Runs one whole test of the fixture (construction, SetUp, `body`, TearDown) inside the current
// test and gives back the failures it reported instead of failing the current test. For tests of
// the fixtures themselves; `body` reaches the runtime through engine::rt(), so the current test
// must not have a runtime of its own.
template <class Fixture>
std::vector<std::string> failures_of(std::function<void()> body) {
    struct Nested : Fixture {
        explicit Nested(std::function<void()> b) : body_(std::move(b)) {}
        void TestBody() override { body_(); }
        void run() {
            this->SetUp();
            TestBody();
            this->TearDown();
        }
        std::function<void()> body_;
    };
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        Nested(std::move(body)).run();
    }
    std::vector<std::string> out;
    for (int i = 0; i < results.size(); ++i)
        out.emplace_back(results.GetTestPartResult(i).message());
    return out;
}

}  // namespace testing_support
