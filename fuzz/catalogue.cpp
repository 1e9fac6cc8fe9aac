// The art catalogue: the input as the sprite table and as the background table, and every
// record either table accepts drawn. Records are drawn at most 160 x 160 and four frames, so a
// run stays fast while every routine still meets every option the reader lets through.
#include "assets/art/catalogue.hpp"

#include <algorithm>
#include <sstream>

#include "assets/art/art.hpp"
#include "fuzz_support.hpp"

namespace {
constexpr int kSide = 160;
constexpr int kFrames = 4;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz_support::as_text(data, size);
    std::ostringstream log;
    art::Catalogue cat;
    art::parse_sprite_table(text, cat, log);
    art::parse_background_table(text, cat, log);
    for (art::SpriteRecord r : cat.sprites) {
        r.width = std::min(r.width, kSide);
        r.height = std::min(r.height, kSide);
        r.frames = std::min(r.frames, kFrames);
        (void)art::draw_sprite(r);
    }
    for (art::BackgroundRecord r : cat.backgrounds) {
        r.width = std::min(r.width, kSide);
        r.height = std::min(r.height, kSide);
        (void)art::draw_background(r);
    }
    return 0;
}
