// The end-of-game notice AVisoC: it unlocks glory mode once, leaving the marker file in the save
// area, shows its text, and restarts the game at the first room; a failed write stays this run's.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/data/files.hpp"
#include "frame/aviso.hpp"
#include "frame/aviso_fixture.hpp"

namespace {

using game::AVisoC;

class Ending : public testing_support::NoticeTest {
  protected:
    Ending() {
        engine::RoomDef r;
        r.number = 7;
        r.name = "RINIT";
        rt().add_room(std::move(r));
    }
    bool is_marker(const std::string& text) {
        if (text.size() != 41 || text.back() != '\n') return false;
        for (std::size_t i = 0; i < 40; ++i)
            if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
        return true;
    }
};

TEST_F(Ending, AlreadyUnlockedGoesToTheFirstRoomNextFrameWithoutDrawingOrTouchingTheMarker) {
    global().enablepain = 1;
    ASSERT_TRUE(rt().files().write_file("tarnosys/mpd", "old\n"));
    AVisoC& n = rt().create<AVisoC>(0, 0);
    EXPECT_EQ(n.alarm[AVisoC::kMeasure], -1);
    rt().frame();
    EXPECT_EQ(rt().room(), 7);
    EXPECT_EQ(rt().files().read_file("tarnosys/mpd"), "old\n");
    const engine::Image& s = rt().screen();
    for (int y = 0; y < s.height; y += 4)
        for (int x = 0; x < s.width; x += 4) ASSERT_EQ(s.at(x, y), engine::rgba(0, 0, 0));
}

TEST_F(Ending, UnlockingWritesTheMarkerAndShowsTheTextAfterASecond) {
    rt().audio().play(40, 0, true);
    AVisoC& n = rt().create<AVisoC>(0, 0);
    EXPECT_FALSE(rt().audio().is_playing(40));  // every sound stops
    EXPECT_EQ(global().enablepain, 1);
    const auto marker = rt().files().read_file("tarnosys/mpd");
    ASSERT_TRUE(marker.has_value());
    EXPECT_TRUE(is_marker(*marker)) << *marker;
    EXPECT_NE(n.str.find('#'), std::string::npos);  // line 24 of dialogue file 14
    EXPECT_EQ(n.yp, 200);
    frames(59);
    EXPECT_EQ(plays(game::S_Guardado), 0);
    frames(1);
    EXPECT_EQ(plays(game::S_Guardado), 1);
    frames(20);
    EXPECT_EQ(n.ok, 1);
    EXPECT_EQ(n.yp, 200);
}

TEST_F(Ending, ClosingFadesOutAndRestartsOneSecondLater) {
    AVisoC& n = rt().create<AVisoC>(0, 0);
    frames(81);
    ASSERT_EQ(n.ok, 1);
    press_z();
    EXPECT_EQ(plays(game::S_Aceptar), 1);
    frames(20 + 59);
    EXPECT_EQ(rt().room(), 0);
    frames(1);
    EXPECT_EQ(rt().room(), 7);
}

TEST_F(Ending, WhenTheMarkerCannotBeWrittenTheNoticeStillShowsAndTheUnlockIsThisRunsOnly) {
    ASSERT_TRUE(rt().files().write_file("tarnosys", "a file where the folder should be"));
    AVisoC& n = rt().create<AVisoC>(0, 0);
    EXPECT_EQ(global().enablepain, 1);
    EXPECT_FALSE(rt().files().exists("tarnosys/mpd"));  // the next start reads glory mode off
    frames(81);
    EXPECT_EQ(n.ok, 1);
}

TEST_F(Ending, AnInterruptedWriteLeavesNoMarker) {
    rt().files().set_before_rename([] { return false; });
    rt().create<AVisoC>(0, 0);
    rt().files().set_before_rename({});
    EXPECT_EQ(global().enablepain, 1);
    EXPECT_FALSE(rt().files().exists("tarnosys/mpd"));
    EXPECT_TRUE(rt().files().list("tarnosys").empty());
}

TEST_F(Ending, TheMarkerPathIsTheFolderThenTheFile) {
    EXPECT_EQ(game::glory_marker_path(), std::filesystem::path("tarnosys") / "mpd");
    EXPECT_EQ(game::glory_marker_path().generic_string(), "tarnosys/mpd");
}

}  // namespace
