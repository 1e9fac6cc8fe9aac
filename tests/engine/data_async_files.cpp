// Group saves and loads: each completes with one event handed over by the first begin_frame()
// after it was asked for, never by a call made before it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/data/async_files.hpp"

namespace {

namespace fs = std::filesystem;
using engine::AsyncFiles;
using engine::SaveArea;

class DataAsyncFiles : public ::testing::Test {
  protected:
    // Process id and counter together give each test its own folder, even when several test
    // processes run at once. Members are initialised in the order they are declared, and async_
    // needs area_, which needs root_, so that order must stay.
    DataAsyncFiles()
        : root_(fs::temp_directory_path() / ("orvane-data-async-" + std::to_string(::getpid()) +
                                             "-" + std::to_string(counter_++))),
          area_(root_),
          async_(area_) {}
    ~DataAsyncFiles() override { fs::remove_all(root_); }

    static inline std::atomic<int> counter_{0};
    fs::path root_;
    SaveArea area_;
    AsyncFiles async_;
};

TEST_F(DataAsyncFiles, CompletionArrivesAtTheNextFrameOnly) {
    EXPECT_TRUE(async_.begin_frame().empty());  // frame N starts
    const int id = async_.save("slot1", {{"saved/slot1/data", "D"}, {"saved/slot1/dm", "M"}});
    // A request keeps the object from being idle until its event has been handed over.
    EXPECT_FALSE(async_.idle());

    // No sleep is needed before this call: it has to return the event of a request made earlier,
    // so it waits for the work to finish if need be.
    const auto done = async_.begin_frame();  // frame N + 1
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].id, id);
    EXPECT_EQ(done[0].group, "slot1");
    EXPECT_TRUE(done[0].ok);
    EXPECT_EQ(area_.read_file("saved/slot1/dm"), "M");

    EXPECT_TRUE(async_.begin_frame().empty());  // handed over once only
    EXPECT_TRUE(async_.idle());
}

TEST_F(DataAsyncFiles, RequestsAfterABeginFrameWaitForTheNextOne) {
    const int first = async_.save("a", {{"a", "1"}});
    const auto frame1 = async_.begin_frame();
    // frame1 has already been taken, so these two can only show up in frame2. The load finds "a"
    // because the first save is complete by then.
    const int second = async_.load("b", {"a"});
    const int third = async_.save("c", {{"c", "3"}});
    ASSERT_EQ(frame1.size(), 1u);
    EXPECT_EQ(frame1[0].id, first);

    const auto frame2 = async_.begin_frame();
    ASSERT_EQ(frame2.size(), 2u);
    EXPECT_EQ(frame2[0].id, second);  // in the order they were asked for
    EXPECT_EQ(frame2[1].id, third);
    EXPECT_NE(second, third);
    EXPECT_NE(first, second);
}

TEST_F(DataAsyncFiles, LoadHandsBackEachFileOrItsAbsence) {
    ASSERT_TRUE(area_.write_file("saved/slot2/header", "H"));
    async_.begin_frame();
    async_.load("slot2", {"saved/slot2/header", "saved/slot2/data"});
    const auto done = async_.begin_frame();
    ASSERT_EQ(done.size(), 1u);
    // One absent file makes the whole load not ok, but what was found is still handed over. The
    // absent file keeps its entry, with an empty value, so the map has two entries and at() does
    // not throw.
    EXPECT_FALSE(done[0].ok);
    ASSERT_EQ(done[0].files.size(), 2u);
    EXPECT_EQ(done[0].files.at("saved/slot2/header"), "H");
    EXPECT_FALSE(done[0].files.at("saved/slot2/data").has_value());
}

TEST_F(DataAsyncFiles, LoadOfAllPresentFilesIsOk) {
    ASSERT_TRUE(area_.write_file("x", "1"));
    async_.load("g", {"x"});
    const auto done = async_.begin_frame();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0].ok);
}

TEST_F(DataAsyncFiles, SaveThatCannotWriteReportsFailure) {
    // The first path is fine and the second leaves the area; a single refusal is enough to make
    // the event of the group report failure.
    async_.save("bad", {{"ok", "1"}, {"../escape", "2"}});
    const auto done = async_.begin_frame();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_FALSE(done[0].ok);
    EXPECT_FALSE(fs::exists(root_.parent_path() / "escape"));
}

TEST_F(DataAsyncFiles, TheFilesAreWrittenOffTheGameThreadInTheOrderAskedFor) {
    std::vector<std::thread::id> writers;
    std::mutex seen;
    // The hook runs on the thread that does the writing, just before each file is put in place,
    // which makes it a way to learn that thread's id. Returning true lets the write go on.
    area_.set_before_rename([&] {
        std::lock_guard lock(seen);
        writers.push_back(std::this_thread::get_id());
        return true;
    });
    async_.save("a", {{"one", "1"}, {"two", "2"}});
    async_.save("b", {{"three", "3"}});
    const auto done = async_.begin_frame();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].group, "a");
    EXPECT_EQ(done[1].group, "b");
    // Two files and then one make three calls. Both groups are complete by now, so the list is
    // read without the lock.
    ASSERT_EQ(writers.size(), 3u);
    for (const auto& w : writers) EXPECT_NE(w, std::this_thread::get_id());
    EXPECT_EQ(area_.read_file("three"), "3");
    EXPECT_TRUE(async_.idle());
}

}  // namespace
