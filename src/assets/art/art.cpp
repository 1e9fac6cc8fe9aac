// Turning catalogue records into pictures and filling the engine's banks with them.
#include "assets/art/art.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

#include "assets/art/routines.hpp"
#include "engine/data/paths.hpp"

namespace art {

// Turns catalogue records into pixels and hands them to the engine's banks. load_art reads the two
// table files and passes their texts to load_art_from_text, which parses both into one Catalogue
// before it draws anything, so a table that fails as a whole leaves both banks untouched. Drawing
// starts from a zero-filled image and lets the routine registered for the look's kind paint on it
// through a Frame.
engine::Sprite sprite_shell(const SpriteRecord& r) {
    engine::Sprite s;
    s.number = r.number;
    s.name = r.name;
    s.width = r.width;
    s.height = r.height;
    s.xorigin = r.xorigin;
    s.yorigin = r.yorigin;
    s.mask = r.mask;
    return s;
}

// A look its routine refuses gives blank frames: the catalogue skips such records with a
// message, and any other caller gets a picture that is merely empty, never a crash.
engine::Sprite draw_sprite(const SpriteRecord& r) {
    engine::Sprite s = sprite_shell(r);
    const Routine routine =
        check_look(r.look, r.width, r.height).empty() ? find_routine(r.look.kind) : nullptr;
    for (int i = 0; i < r.frames; ++i) {
        Image img(r.width, r.height, 0);
        // The routine paints into img through f, so img can be moved into the strip only after the
        // call.
        Frame f{img, r.look, r.number, i, r.frames, r.xorigin, r.yorigin};
        if (routine) routine(f);
        s.frames.push_back(std::move(img));
    }
    return s;
}

engine::Image draw_background(const BackgroundRecord& r) {
    Image img(r.width, r.height, 0);
    // A background is frame 0 of 1, so an animated routine draws just its first step.
    Frame f{img, r.look, r.number, 0, 1};
    if (!check_look(r.look, r.width, r.height).empty()) return img;
    if (const Routine routine = find_routine(r.look.kind)) routine(f);
    return img;
}

bool load_art_from_text(std::string_view sprite_table, std::string_view background_table,
                        engine::SpriteBank& sprites, engine::BackgroundBank& backgrounds,
                        std::ostream& log) {
    Catalogue cat;
    // A failed sprite table ends the check here, and the background table is then neither parsed
    // nor reported on.
    const bool ok = parse_sprite_table(sprite_table, cat, log) &&
                    parse_background_table(background_table, cat, log);
    if (!ok) return false;
    for (const auto& r : cat.sprites) sprites.add(draw_sprite(r));
    for (const auto& r : cat.backgrounds) backgrounds.add(r.number, r.name, draw_background(r));
    return true;
}

namespace {
bool read_text(const std::filesystem::path& path, std::string& out) {
    auto read = engine::read_data_file(path, engine::kDataFileCap);
    if (!read.bytes) return false;
    out = std::move(*read.bytes);
    return true;
}
}  // namespace

bool load_art(engine::SpriteBank& sprites, engine::BackgroundBank& backgrounds,
              const std::filesystem::path& data_root) {
    const auto dir = data_root / "data" / "sprites";
    std::string sprite_text, background_text;
    // The list's pairs are const, so each text travels as a pointer through which it can still be
    // filled.
    for (const auto& [path, text] : {std::pair{dir / "catalogue.json", &sprite_text},
                                     std::pair{dir / "backgrounds.json", &background_text}}) {
        if (!read_text(path, *text)) {
            std::cerr << "art: cannot read " << path.string() << '\n';
            return false;
        }
    }
    return load_art_from_text(sprite_text, background_text, sprites, backgrounds, std::cerr);
}

}  // namespace art
