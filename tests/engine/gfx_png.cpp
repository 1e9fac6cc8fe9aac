// PNG files: a picture written and read back is the same, and files that are not pictures are
// refused without a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/gfx/png.hpp"

using namespace engine;

namespace {

// Writes pictures and broken files into a scratch directory, then checks what the PNG loader and
// saver make of them. SetUp creates the directory and TearDown removes it with its contents, so
// tests share no files. The loader reports failure as an empty optional, the saver as false.
class PngTest : public ::testing::Test {
  protected:
    // The process id keeps test processes running side by side out of each other's directory.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orvane_gfx_png_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string file(const char* name) { return (dir / name).string(); }
    void write(const char* name, const std::string& bytes) {
        // The stream is a temporary, closed at the end of this statement, so the bytes are on file
        // before a load.
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
};

TEST_F(PngTest, RoundTripKeepsEveryPixelAndAlpha) {
    Image img(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            img.at(x, y) = rgba(x * 50, y * 100, 255 - x * 40, 60 + x * 40 + y);
    img.at(0, 0) = 0;
    ASSERT_TRUE(save_png(img, file("a.png")));
    const auto back = load_png(file("a.png"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 5);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->pixels, img.pixels);
}

TEST_F(PngTest, BadFilesGiveNothing) {
    // A valid PNG signature followed by nonsense gets past a check of the first eight bytes.
    write("garbage.png", "\x89PNG\r\n\x1a\n this is not really a picture at all");
    write("empty.png", "");
    write("text.png", "hello");
    for (const char* name : {"garbage.png", "empty.png", "text.png", "missing.png"})
        EXPECT_FALSE(load_png(file(name)).has_value()) << name;
    // A real PNG cut short.
    ASSERT_TRUE(save_png(Image(64, 64, rgba(1, 2, 3)), file("whole.png")));
    std::ifstream in(file("whole.png"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    write("cut.png", bytes.substr(0, bytes.size() / 2));
    EXPECT_FALSE(load_png(file("cut.png")).has_value());
}

TEST_F(PngTest, SavingAnEmptyPictureOrToABadPlaceFails) {
    EXPECT_FALSE(save_png(Image(), file("none.png")));
    EXPECT_FALSE(save_png(Image(2, 2), (dir / "no" / "such" / "dir.png").string()));
}

}  // namespace
