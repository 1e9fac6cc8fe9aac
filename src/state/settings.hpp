// The player's settings file config/config (eleven number lines) and the window marker
// config/fs. Reading fills the settings globals and applies nothing: the callers set volumes,
// language folder and key maps from the globals themselves.
#pragma once

#include <filesystem>
#include <string>

namespace game {

inline constexpr const char* kSettingsFile = "config/config";
inline constexpr const char* kWindowMarker = "config/fs";

// Reads the settings file into music, effects, volumes, language, layouts, smoothing, phone
// sign-in, view and pad size. A missing file gives the defaults, and so does one that is no
// regular file or is over the small-file cap (with one line on stderr); a short file leaves the
// settings of its missing lines alone; a line that is not base64 of a number keeps that
// setting's value (one line on stderr for the file). Only the first eleven lines are looked at.
// Rounded settings go to the even neighbour on halves. Smoothing is always 0 afterwards.
void cargar_ajustes();
// Writes the eleven lines from the globals, replacing the file; false when it cannot be written
// (the settings then stay in effect for this run only).
bool guardar_ajustes();

// The window marker asks for a window; without it the game runs full screen.
bool ventana_pedida();
// Puts the platform's window in the mode the marker asks for (nothing on the console). The
// start-up chain calls it before reading the settings.
void aplicar_modo_ventana();

// Whether the language's texts ship with the game (its folder Lang/<code> exists).
bool idioma_enviado(const std::string& code);
// The language number to use for `lang`: itself when its texts ship, else English (1).
double idioma_o_ingles(double lang);

// Tests point the language check at a folder of their own.
void pretend_lang_root_for_tests(std::filesystem::path data_root);
void stop_pretending_lang_root();

}  // namespace game
