// Pads through the SDL backend, with SDL's virtual joysticks standing in for devices: the save
// area's mappings file makes a pad of a joystick SDL cannot map, and one nothing maps is told
// once on stderr by name and GUID.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/input.hpp"
#include "engine/input/pad_controls.hpp"
#include "engine/platform/sdl_platform.hpp"

namespace {

namespace fs = std::filesystem;

int attach_stick(const char* name, Uint16 vendor, Uint16 product) {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    d.naxes = 2;
    d.nbuttons = 4;
    d.vendor_id = vendor;
    d.product_id = product;
    d.name = name;
    return SDL_JoystickAttachVirtualEx(&d);
}

std::string guid_of(int device_index) {
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device_index), guid, sizeof guid);
    return guid;
}

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class SdlPads : public ::testing::Test {
  protected:
    void SetUp() override {
        // Xvfb has no window manager to give the window focus, without which SDL drops the
        // sticks' buttons.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // The joysticks must exist before the backend starts, as pads plugged in before the game.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        dir_ = fs::temp_directory_path() / ("sdl-pads-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "gamepad");
    }
    void TearDown() override {
        platform_.reset();
        for (int i = SDL_NumJoysticks() - 1; i >= 0; --i) SDL_JoystickDetachVirtual(i);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        fs::remove_all(dir_);
    }

    void open_with(const fs::path& mappings) {
        platform_ = std::make_unique<engine::SdlPlatform>();
        platform_->use_pad_mappings(mappings);
        engine::WindowConfig config;
        config.view_height = 240;
        config.max_view_width = 320;
        ASSERT_TRUE(platform_->open(config)) << "needs an X display (run under xvfb-run)";
    }
    void pump() {
        input_.end_frame();
        for (int i = 0; i < 5; ++i) platform_->pump(input_);
    }

    fs::path dir_;
    std::unique_ptr<engine::SdlPlatform> platform_;
    engine::Input input_;
};

TEST_F(SdlPads, TheMappingsFileMakesAPadOfAJoystickSdlCannotMap) {
    const int plain = attach_stick("Plain Stick", 0x1234, 0x5678);
    const int odd = attach_stick("Odd Stick", 0x4321, 0x8765);
    ASSERT_GE(plain, 0) << SDL_GetError();
    ASSERT_GE(odd, 0) << SDL_GetError();
    const std::string odd_guid = guid_of(odd);
    {
        std::ofstream out(dir_ / "gamepad" / "mappings.txt");
        out << "# pads SDL does not know\n"
            << guid_of(plain)
            << ",Mapped Test Pad,a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,platform:Linux,\n";
    }
    testing::internal::CaptureStderr();
    open_with(dir_ / "gamepad" / "mappings.txt");
    pump();

    EXPECT_EQ(input_.gamepad_count(), 1);
    EXPECT_TRUE(input_.gamepad_connected(0));
    EXPECT_EQ(input_.gamepad_description(0), "Mapped Test Pad");
    // Its buttons arrive through the file's mapping: b0 is A.
    SDL_Joystick* stick = SDL_JoystickOpen(plain);
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, 0, SDL_PRESSED);
    pump();
    EXPECT_TRUE(input_.gamepad_pressed(0, engine::pad::button::a));
    SDL_JoystickClose(stick);

    // The unmapped one, pulled out and plugged in again, is told once.
    ASSERT_EQ(SDL_JoystickDetachVirtual(odd), 0);
    pump();
    ASSERT_GE(attach_stick("Odd Stick", 0x4321, 0x8765), 0);
    pump();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_of(told, odd_guid), 1) << told;
    EXPECT_EQ(count_of(told, "\"Odd Stick\""), 1) << told;
    EXPECT_EQ(count_of(told, "Plain Stick"), 0) << told;
    EXPECT_EQ(input_.gamepad_count(), 1);
}

TEST_F(SdlPads, WithoutTheFileAJoystickSdlCannotMapIsNoPad) {
    ASSERT_GE(attach_stick("Lone Stick", 0x1111, 0x2222), 0) << SDL_GetError();
    testing::internal::CaptureStderr();
    open_with(dir_ / "gamepad" / "mappings.txt");  // not there
    pump();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(input_.gamepad_count(), 0);
    EXPECT_EQ(count_of(told, "\"Lone Stick\""), 1) << told;
    EXPECT_EQ(count_of(told, "mappings.txt"), 1) << told;  // where a line for it goes
}

}  // namespace
