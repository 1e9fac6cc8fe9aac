// Settings file reading and writing, the window marker and the shipped-language check.
#include "state/settings.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/files.hpp"
#include "engine/data/paths.hpp"
#include "engine/platform/platform.hpp"
#include "state/global.hpp"
#include "state/number_files.hpp"
#include "state/system.hpp"

namespace game {
namespace {

// The file holds eleven lines; anything after them is never split off.
constexpr std::size_t kSettingsLines = 11;

// While set, idioma_enviado looks for languages under this folder instead of the game's data root.
std::optional<std::filesystem::path> pretend_root;
// Counted by read_into; cargar_ajustes sets it to 0 before each reading and reports it afterwards.
int damaged_lines = 0;

// The game's code tests these two as truth values, and a number counts as true above 0.5.
double as_switch(double v) { return v > 0.5 ? 1 : 0; }
double limited(double v, double low, double high) { return std::clamp(v, low, high); }
double rounded(double v, double low, double high) {
    return std::clamp(engine::round_even(v), low, high);
}

// Reads the next line into `target` through `shape`; a garbage line leaves `target` alone.
template <class Shape>
void read_into(TextFileIn& file, double& target, Shape shape) {
    // A file that ends early is not damage: the remaining settings keep their values and nothing
    // is counted.
    if (file.eof()) return;
    if (auto v = fil_load(file))
        target = shape(*v);
    else
        ++damaged_lines;
}

void read_line_if_any(TextFileIn& file, double& target, double low, double high) {
    if (!file.eof()) read_into(file, target, [&](double v) { return rounded(v, low, high); });
}

// Used when the file cannot be read. The language, the key layout and the three settings after
// smooth_enabled are not touched, so they keep what they held before.
void apply_defaults() {
    global.qcontrol = 0;
    global.musica = 1;
    global.FX = 1;
    global.bgvolume = 0.85;
    global.fxvolume = 0.85;
    global.gpad_config = 0;
    global.smooth_enabled = 1;
}

void read_language_lines(TextFileIn& file) {
    // The two lines must still be used up, or each later setting would read the line meant for
    // another.
    if (on_console()) {
        // The console keeps its own language and layout; the two lines are only skipped.
        file.read_line();
        file.read_line();
        return;
    }
    if (!file.eof()) {
        // The number is brought into 0 to 2 first, and then replaced by 1 if that language's
        // folder is not there.
        read_into(file, global.lang, [](double v) { return idioma_o_ingles(rounded(v, 0, 2)); });
    }
    read_line_if_any(file, global._wasd, 0, 1);
}

// The lines carry no names, so this order must match the list in guardar_ajustes exactly. A new
// setting belongs at the end of both, with kSettingsLines raised; older, shorter files then leave
// it at its current value.
void read_settings(TextFileIn& file) {
    read_into(file, global.musica, as_switch);
    read_into(file, global.FX, as_switch);
    if (!file.eof()) read_into(file, global.bgvolume, [](double v) { return limited(v, 0, 1); });
    if (!file.eof()) read_into(file, global.fxvolume, [](double v) { return limited(v, 0, 1); });
    read_language_lines(file);
    read_line_if_any(file, global.gpad_config, 0, 3);
    read_line_if_any(file, global.smooth_enabled, 0, 1);
    read_line_if_any(file, global.mobile_connection, 0, 1);
    read_line_if_any(file, global.alter_view, 0, 1);
    read_line_if_any(file, global.gps_size_config, 1, 3);
}

}  // namespace

void cargar_ajustes() {
    const auto read = engine::rt().files().read(kSettingsFile, engine::kSmallFileCap);
    if (read.bytes) {
        TextFileIn file = TextFileIn::from_text(*read.bytes, kSettingsLines);
        damaged_lines = 0;
        if (file.eof()) {
            std::fprintf(stderr, "settings: %s is empty; the settings keep their values\n",
                         kSettingsFile);
        }
        read_settings(file);
        if (damaged_lines > 0) {
            std::fprintf(stderr,
                         "settings: %s is damaged (%d unreadable lines); those settings keep "
                         "their values\n",
                         kSettingsFile, damaged_lines);
        }
    } else {
        // A missing file is normal, as on a first start, and gets the defaults without a message.
        if (read.error != engine::ReadError::Missing) {
            std::fprintf(stderr, "settings: %s is %s; the defaults are used\n", kSettingsFile,
                         engine::describe(read.error));
        }
        apply_defaults();
    }
    // Runs after both branches, so it overrides the file's value as well as the default of 1.
    global.smooth_enabled = 0;
}

bool guardar_ajustes() {
    TextFileOut file(engine::rt().files(), kSettingsFile);
    // The order is the file's format: read_settings takes the lines back in the same sequence.
    for (double v : {global.musica, global.FX, global.bgvolume, global.fxvolume, global.lang,
                     global._wasd, global.gpad_config, global.smooth_enabled,
                     global.mobile_connection, global.alter_view, global.gps_size_config}) {
        fil_write(file, v);
    }
    // Nothing is on disk before this call, so its result is the only sign of whether the settings
    // were saved.
    return file.close();
}

bool ventana_pedida() { return engine::rt().files().exists(kWindowMarker); }

void aplicar_modo_ventana() {
    if (on_console()) return;
    // With no marker file the game goes full screen.
    engine::rt().platform().set_fullscreen(!ventana_pedida());
}

bool idioma_enviado(const std::string& code) {
    // The code becomes a folder name, so a slash or a dot is refused; "..", for one, would lead
    // out of Lang.
    if (code.empty() || code.find('/') != std::string::npos || code.find('.') != std::string::npos)
        return false;
    const auto root = pretend_root ? *pretend_root : engine::game_data_root();
    // With an error code passed in, is_directory gives false on a failure instead of throwing.
    std::error_code ec;
    return std::filesystem::is_directory(root / "Lang" / code, ec);
}

double idioma_o_ingles(double lang) {
    const auto& codes = global.st_lang_x;
    // The range is tested before the cast to an index. With two codes in the table, a lang of 2 is
    // out of range and gives 1.
    const bool known = lang >= 0 && lang < double(codes.size());
    if (known && idioma_enviado(codes[std::size_t(lang)])) return lang;
    return 1;
}

void pretend_lang_root_for_tests(std::filesystem::path data_root) {
    pretend_root = std::move(data_root);
}

void stop_pretending_lang_root() { pretend_root.reset(); }

}  // namespace game
