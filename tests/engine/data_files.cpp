// The save area: what it reads and writes, that writes are atomic, and that no path given to
// it can touch anything outside its root folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/data/files.hpp"
#include "engine/env_guard.hpp"

namespace {

namespace fs = std::filesystem;
using engine::SaveArea;
using Lines = std::vector<std::string>;

// A fresh folder per test; `root` is the save area, `outside` a sibling it must never touch.
class DataFiles : public ::testing::Test {
  protected:
    // The process id may have been used by an earlier run, so anything left under this name is
    // cleared first. root_ is deliberately not created: making it is the job of SaveArea.
    DataFiles()
        : base_(fs::temp_directory_path() / ("orvane-data-files-" + std::to_string(::getpid()) +
                                             "-" + std::to_string(counter_++))),
          root_(base_ / "area"),
          outside_(base_ / "outside") {
        fs::remove_all(base_);
        fs::create_directories(outside_);
    }
    ~DataFiles() override { fs::remove_all(base_); }

    // Reads straight from disk, past SaveArea, so a test can check the real bytes and also files
    // outside the area. A file that cannot be opened gives an empty string.
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Unlike SaveArea::list this hides nothing, so a temporary left behind shows up. The names are
    // sorted because directory_iterator promises no order.
    static std::vector<std::string> raw_names(const fs::path& dir) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    static inline std::atomic<int> counter_{0};
    fs::path base_, root_, outside_;
};

TEST_F(DataFiles, CreatesAMissingRootAndIsUsable) {
    SaveArea area(root_ / "deeper");
    EXPECT_TRUE(area.usable());
    EXPECT_TRUE(area.problem().empty());
    EXPECT_TRUE(fs::is_directory(root_ / "deeper"));
}

TEST_F(DataFiles, WriteThenReadRoundTripsBytes) {
    SaveArea area(root_);
    // The length has to be given, as the zero byte would otherwise end the string after "a". The
    // line end and the 0xff byte would show any text conversion.
    const std::string bytes("a\0b\r\n\xff", 6);
    ASSERT_TRUE(area.write_file("saved/slot1/data", bytes));
    EXPECT_EQ(area.read_file("saved/slot1/data"), bytes);
    EXPECT_EQ(slurp(root_ / "saved/slot1/data"), bytes);
    ASSERT_TRUE(area.write_file("empty", ""));
    // An empty file reads as an empty string, which differs from the empty optional of a missing
    // one.
    EXPECT_EQ(area.read_file("empty"), "");
}

TEST_F(DataFiles, WriteReplacesTheWholeOldFile) {
    SaveArea area(root_);
    // The old text is the longer one, so a write that did not cut the file would leave its tail
    // behind.
    ASSERT_TRUE(area.write_file("f", "a much longer old text"));
    ASSERT_TRUE(area.write_file("f", "new"));
    EXPECT_EQ(area.read_file("f"), "new");
}

TEST_F(DataFiles, WriteInterruptedBeforeRenameLeavesOldFileWhole) {
    SaveArea area(root_);
    ASSERT_TRUE(area.write_file("config/config", "old"));
    bool called = false;
    // The hook is called when the new content is ready but not yet under its final name. Returning
    // false makes the write give up there, which stands in for an interruption.
    area.set_before_rename([&] {
        called = true;
        return false;
    });
    EXPECT_FALSE(area.write_file("config/config", "new and different"));
    EXPECT_TRUE(called);
    EXPECT_EQ(area.read_file("config/config"), "old");
    EXPECT_EQ(raw_names(root_ / "config"), Lines{"config"});  // no temporary left behind

    area.set_before_rename({});
    EXPECT_TRUE(area.write_file("config/config", "new"));
    EXPECT_EQ(area.read_file("config/config"), "new");
}

TEST_F(DataFiles, FailedWriteOverAFolderLeavesNoTemporary) {
    SaveArea area(root_);
    ASSERT_TRUE(area.make_dir("taken/inner"));
    // A file cannot be renamed over a folder, so this write fails at its last step, when a
    // temporary already exists and has to be cleaned up.
    EXPECT_FALSE(area.write_file("taken", "x"));
    EXPECT_TRUE(area.dir_exists("taken/inner"));
    EXPECT_EQ(raw_names(root_), Lines{"taken"});
}

TEST_F(DataFiles, PathsLeavingTheAreaAreRefused) {
    SaveArea area(root_);
    ASSERT_TRUE(area.write_file("keep", "k"));
    const std::string absolute = (outside_ / "abs").string();
    // "a/../b" would end up inside the area and is refused all the same: a path with .. in it is
    // not worked out and then judged, it is turned down.
    for (const std::string& rel : {absolute, std::string("../outside/x"), std::string("a/../../x"),
                                   std::string("a/../b"), std::string("/tmp/orvane-x")}) {
        SCOPED_TRACE(rel);
        EXPECT_FALSE(area.write_file(rel, "bad"));
        EXPECT_FALSE(area.write_lines(rel, {"bad"}));
        EXPECT_FALSE(area.make_dir(rel));
        EXPECT_FALSE(area.remove(rel));
        EXPECT_FALSE(area.remove_dir(rel));
        // The source is a good file here, so the refusal can only come from the destination; the
        // reverse case has its own test below.
        EXPECT_FALSE(area.copy("keep", rel));
        EXPECT_FALSE(area.rename("keep", rel));
        EXPECT_FALSE(area.read_file(rel).has_value());
        // A refused path resolves to an empty one, so callers must check for that before they use
        // the result.
        EXPECT_TRUE(area.resolve(rel).empty());
    }
    EXPECT_TRUE(fs::is_empty(outside_));
    EXPECT_FALSE(fs::exists("/tmp/orvane-x"));
    EXPECT_EQ(area.read_file("keep"), "k");
}

TEST_F(DataFiles, OperationsOnAnOutsideFileAreRefused) {
    SaveArea area(root_);
    std::ofstream(outside_ / "victim") << "precious";
    ASSERT_TRUE(fs::create_directories(outside_ / "victim_dir"));
    EXPECT_FALSE(area.remove("../outside/victim"));
    EXPECT_FALSE(area.remove_dir("../outside/victim_dir"));
    // Here the outside path is the source. A rename would take the file away from its place and a
    // copy would bring its content in, so both ends of each call are checked.
    EXPECT_FALSE(area.rename("../outside/victim", "stolen"));
    EXPECT_FALSE(area.copy("../outside/victim", "stolen"));
    EXPECT_EQ(slurp(outside_ / "victim"), "precious");
    EXPECT_TRUE(fs::is_directory(outside_ / "victim_dir"));
}

TEST_F(DataFiles, SymbolicLinkOutOfTheAreaIsRefused) {
    SaveArea area(root_);
    // The path "link/x" has neither .. nor a leading slash, so looking at the text alone would let
    // it through; what is on disk has to be checked as well.
    fs::create_directory_symlink(outside_, root_ / "link");
    EXPECT_FALSE(area.write_file("link/x", "bad"));
    EXPECT_FALSE(area.remove_dir("link"));
    EXPECT_TRUE(area.resolve("link/x").empty());
    EXPECT_TRUE(fs::is_empty(outside_));
}

TEST_F(DataFiles, RootItselfCannotBeRemovedOrWritten) {
    SaveArea area(root_);
    ASSERT_TRUE(area.write_file("a", "1"));
    // Four spellings of the root itself. Each would otherwise turn a call meant for one entry into
    // one on the whole save area.
    for (const char* rel : {"", ".", "./", "sub/.."}) {
        EXPECT_FALSE(area.remove_dir(rel)) << rel;
        EXPECT_FALSE(area.write_file(rel, "x")) << rel;
        EXPECT_FALSE(area.remove(rel)) << rel;
    }
    EXPECT_EQ(area.read_file("a"), "1");
}

TEST_F(DataFiles, FoldersAndFilesAreToldApart) {
    SaveArea area(root_);
    ASSERT_TRUE(area.make_dir("saved/slot2"));
    ASSERT_TRUE(area.write_file("saved/slot2/header", "h"));
    EXPECT_TRUE(area.dir_exists("saved/slot2"));
    // exists answers for files only and dir_exists for folders only, so a false from one does not
    // mean that the name is free.
    EXPECT_FALSE(area.exists("saved/slot2"));
    EXPECT_TRUE(area.exists("saved/slot2/header"));
    EXPECT_FALSE(area.dir_exists("saved/slot2/header"));
    EXPECT_FALSE(area.exists("missing"));
    EXPECT_FALSE(area.remove("saved/slot2"));  // a folder is no file
    EXPECT_FALSE(area.read_file("saved/slot2").has_value());
    EXPECT_FALSE(area.read_file("missing").has_value());
}

TEST_F(DataFiles, RemoveCopyRenameAndRemoveDir) {
    SaveArea area(root_);
    ASSERT_TRUE(area.write_file("saved/slot1/data", "D"));
    EXPECT_TRUE(area.copy("saved/slot1/data", "saved/slot1/data_backup"));
    EXPECT_EQ(area.read_file("saved/slot1/data_backup"), "D");
    EXPECT_FALSE(area.copy("saved/slot1/none", "saved/slot1/x"));
    // A copy that fails for want of a source must not leave an empty destination behind.
    EXPECT_FALSE(area.exists("saved/slot1/x"));

    EXPECT_TRUE(area.rename("saved/slot1/data", "saved/slot1/moved"));
    EXPECT_FALSE(area.exists("saved/slot1/data"));
    EXPECT_EQ(area.read_file("saved/slot1/moved"), "D");
    EXPECT_FALSE(area.rename("saved/slot1/data", "saved/slot1/again"));

    EXPECT_TRUE(area.remove("saved/slot1/moved"));
    EXPECT_FALSE(area.remove("saved/slot1/moved"));
    // The folder still holds slot1 with the backup in it, so this removes a whole tree and not
    // just an empty folder.
    EXPECT_TRUE(area.remove_dir("saved"));
    EXPECT_FALSE(area.dir_exists("saved"));
    EXPECT_FALSE(area.remove_dir("saved"));
    // The empty path names the root when asking, though writing to it or removing it is refused.
    EXPECT_TRUE(area.dir_exists(""));
}

TEST_F(DataFiles, ListGivesSortedNamesWithoutTemporaries) {
    SaveArea area(root_);
    ASSERT_TRUE(area.write_file("dir/b", "1"));
    ASSERT_TRUE(area.write_file("dir/a", "2"));
    ASSERT_TRUE(area.make_dir("dir/c"));
    // Put there directly, as a write that died half way would have left it; list() has to pass
    // over the name.
    std::ofstream(root_ / "dir" / ".~tmp-b-1-1") << "stale";
    EXPECT_EQ(area.list("dir"), (Lines{"a", "b", "c"}));
    EXPECT_EQ(area.list(""), Lines{"dir"});
    // A missing folder and a refused path both give an empty list, so the result alone does not
    // tell them from an empty folder.
    EXPECT_TRUE(area.list("missing").empty());
    EXPECT_TRUE(area.list("..").empty());
}

TEST_F(DataFiles, ReadLinesAcceptsBothLineEnds) {
    SaveArea area(root_);
    struct Case {
        std::string text;
        Lines lines;
    };
    // A line end closes a line and does not open another: "one" and "one\n" both give one line,
    // while "\n\n" gives two empty ones. A carriage return is dropped only right before the
    // newline; elsewhere it belongs to the text.
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\r\ntwo\nthree", {"one", "two", "three"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\n\n", {"", ""}},
        {"keep\rinside\n", {"keep\rinside"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(area.write_file("t", c.text));
        EXPECT_EQ(area.read_lines("t"), c.lines) << c.text;
    }
    // A missing file gives no list at all, unlike an empty file, which gives a list without lines.
    EXPECT_FALSE(area.read_lines("missing").has_value());
}

TEST_F(DataFiles, WriteLinesRoundTrips) {
    SaveArea area(root_);
    const Lines lines = {"TVE=", "", "Mg=="};
    ASSERT_TRUE(area.write_lines("config/config", lines));
    // Each line gets a newline, the last one too, which is what lets the empty line in the middle
    // come back as a line of its own.
    EXPECT_EQ(area.read_file("config/config"), "TVE=\n\nMg==\n");
    EXPECT_EQ(area.read_lines("config/config"), lines);
}

TEST_F(DataFiles, UnusableRootReportsOnceAndRefusesWrites) {
    // A regular file stands where a parent folder would have to be, so creating the root fails for
    // every user. Taking away permissions would not stop a test run as root.
    std::ofstream(base_ / "plain_file") << "x";
    ::testing::internal::CaptureStderr();
    SaveArea area(base_ / "plain_file" / "area");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(area.usable());
    EXPECT_FALSE(area.problem().empty());
    // The constructor reports the problem in a single line. The calls below must then fail
    // silently, or each save attempt would repeat the message.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(area.write_file("a", "x"));
    EXPECT_FALSE(area.make_dir("d"));
    EXPECT_FALSE(area.write_lines("l", {"x"}));
    EXPECT_FALSE(area.read_file("a").has_value());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// Things that are no regular file in a file's place: each read gives nothing at once, with the
// reason, and a pipe with no writer never makes the read wait.
TEST_F(DataFiles, OnlyRegularFilesAreRead) {
    SaveArea area(root_);
    ASSERT_TRUE(area.make_dir("config"));
    // A plain blocking open for reading would hang here until some process opened the pipe for
    // writing.
    ASSERT_EQ(::mkfifo((root_ / "config/pipe").c_str(), 0644), 0);
    ASSERT_TRUE(area.make_dir("config/folder"));
    std::ofstream(outside_ / "target") << "outside";
    // The link names a regular file that exists, and still the answer is NotAFile: the entry
    // itself is judged, not what it points to.
    fs::create_symlink(outside_ / "target", root_ / "config/link");
    const struct {
        const char* rel;
        engine::ReadError error;
    } cases[] = {{"config/pipe", engine::ReadError::NotAFile},
                 {"config/folder", engine::ReadError::NotAFile},
                 {"config/link", engine::ReadError::NotAFile},
                 {"config/none", engine::ReadError::Missing},
                 {"nowhere/none", engine::ReadError::Missing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rel);
        const auto result = area.read(c.rel);
        EXPECT_FALSE(result.bytes.has_value());
        EXPECT_EQ(result.error, c.error);
        EXPECT_FALSE(area.exists(c.rel));
    }
    EXPECT_EQ(area.entry("config/pipe"), engine::EntryKind::Other);
    EXPECT_EQ(area.entry("config/link"), engine::EntryKind::Link);
    EXPECT_EQ(area.entry("config/folder"), engine::EntryKind::Folder);
}

TEST_F(DataFiles, FileOverItsCapIsRefusedWithoutBeingRead) {
    SaveArea area(root_);
    ASSERT_TRUE(area.write_file("config/config", ""));
    // 100 MB of holes: reading it would take seconds and the memory to match.
    ASSERT_EQ(::truncate((root_ / "config/config").c_str(), 100LL * 1024 * 1024), 0);
    // The cap is held against the size of the file before its content is fetched, so the caller
    // gets TooLarge quickly.
    const auto big = area.read("config/config", engine::kSmallFileCap);
    EXPECT_EQ(big.error, engine::ReadError::TooLarge);
    EXPECT_FALSE(area.read_lines("config/config", engine::kSmallFileCap).has_value());

    ASSERT_TRUE(area.write_file("f", std::string(100, 'x')));
    // The cap is inclusive: 100 bytes pass with a cap of 100 and are refused with 99.
    EXPECT_EQ(area.read_file("f", 100)->size(), 100u);
    EXPECT_FALSE(area.read_file("f", 99).has_value());
}

TEST_F(DataFiles, ReadLinesStopsAtItsLineLimit) {
    SaveArea area(root_);
    ASSERT_TRUE(area.write_file("f", "a\nb\nc\nd\n"));
    // The lines past the limit are dropped without an error, so a caller that must have them all
    // cannot tell from the result that some are missing.
    EXPECT_EQ(area.read_lines("f", engine::kSmallFileCap, 2), (Lines{"a", "b"}));
}

// The save folder swapped for a link to elsewhere while a write is under way: the write goes on
// in the folder it started in, and nothing appears outside the area.
TEST_F(DataFiles, FolderSwappedForALinkDuringAWriteSendsNothingOutside) {
    SaveArea area(root_);
    ASSERT_TRUE(area.write_file("config/config", "old"));
    // By the time the hook runs the write has picked its folder. The swap gives the path a new
    // meaning, and true lets the rename go ahead; looking the path up again at that point would
    // lead outside.
    area.set_before_rename([&] {
        fs::rename(root_ / "config", root_ / "moved");
        fs::create_directory_symlink(outside_, root_ / "config");
        return true;
    });
    EXPECT_TRUE(area.write_file("config/config", "new"));
    // Without this the hook would stay in place for later writes and try the swap once more.
    area.set_before_rename({});
    EXPECT_TRUE(fs::is_empty(outside_));
    // The new text is found in the folder under its new name: the write held on to the folder
    // itself and not to its path.
    EXPECT_EQ(slurp(root_ / "moved/config"), "new");
    // Through the link now standing in its place nothing is read or written.
    EXPECT_FALSE(area.read_file("config/config").has_value());
    EXPECT_FALSE(area.write_file("config/config", "again"));
    EXPECT_FALSE(area.make_dir("config/sub"));
    EXPECT_FALSE(area.dir_exists("config"));
    EXPECT_TRUE(area.list("config").empty());
    EXPECT_TRUE(fs::is_empty(outside_));
}

TEST_F(DataFiles, LinkedFileInTheAreaIsNeitherReadNorWrittenThrough) {
    SaveArea area(root_);
    std::ofstream(outside_ / "victim") << "precious";
    fs::create_directories(root_ / "config");
    fs::create_symlink(outside_ / "victim", root_ / "config/config");
    EXPECT_FALSE(area.read_file("config/config").has_value());
    // The write replaces the link itself, not the file it names.
    EXPECT_TRUE(area.write_file("config/config", "mine"));
    EXPECT_EQ(slurp(outside_ / "victim"), "precious");
    // The name now belongs to a regular file in the area, so the read that was refused before
    // succeeds.
    EXPECT_EQ(area.read_file("config/config"), "mine");
}

TEST_F(DataFiles, StaleTemporariesAreSweptAndNothingElse) {
    SaveArea area(root_);
    ASSERT_TRUE(area.write_file("config/config", "keep"));
    ASSERT_TRUE(area.write_file("gamepad/map0", "keep"));
    // One at the root and one in each of two folders, so the sweep has to go down into subfolders.
    // ".~tmp-x" shows that the start of the name decides, not the numbers after it.
    for (const char* stale : {".~tmp-config-1-0", "config/.~tmp-config-9-3", "gamepad/.~tmp-x"})
        std::ofstream(root_ / stale) << "half";
    std::ofstream(outside_ / ".~tmp-not-ours") << "x";
    // The link leads to a folder with a file of a matching name. A sweep that followed it would
    // delete that file and return 4 instead of 3.
    fs::create_directory_symlink(outside_, root_ / "out");
    EXPECT_EQ(area.remove_stale_temporaries(), 3);
    EXPECT_EQ(raw_names(root_ / "config"), Lines{"config"});
    EXPECT_EQ(raw_names(root_ / "gamepad"), Lines{"map0"});
    EXPECT_TRUE(fs::exists(outside_ / ".~tmp-not-ours"));
}

TEST_F(DataFiles, RemoveDirDeletesTheLinkInsideButNotWhatItNames) {
    SaveArea area(root_);
    std::ofstream(outside_ / "victim") << "precious";
    ASSERT_TRUE(area.write_file("dir/a", "1"));
    // Removing a tree must treat this entry as a link to delete; going into it would empty the
    // outside folder.
    fs::create_directory_symlink(outside_, root_ / "dir/out");
    EXPECT_TRUE(area.remove_dir("dir"));
    EXPECT_FALSE(fs::exists(root_ / "dir"));
    EXPECT_EQ(slurp(outside_ / "victim"), "precious");
}

using testing_support::EnvGuard;

TEST(DataFilesRoot, DefaultRootFollowsXdgThenHome) {
    // setenv changes the whole process, so both variables are put under guard before the first
    // change to keep it from reaching later tests.
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    const auto root = [] { return SaveArea::default_root("orvane-embers"); };
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    // The trailing slash is part of what is expected, as fs::path compares "/a" and "/a/" as
    // different.
    EXPECT_EQ(root(), fs::path("/xdg/data/orvane-embers/"));
    ::setenv("XDG_DATA_HOME", "", 1);
    // A variable that is set but empty counts as not set, so the root falls back to the folder
    // under HOME.
    EXPECT_EQ(root(), fs::path("/home/someone/.local/share/orvane-embers/"));
    ::setenv("XDG_DATA_HOME", "relative/dir", 1);  // the XDG rules say to ignore it
    EXPECT_EQ(root(), fs::path("/home/someone/.local/share/orvane-embers/"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(root(), fs::path("/home/someone/.local/share/orvane-embers/"));
}

}  // namespace
