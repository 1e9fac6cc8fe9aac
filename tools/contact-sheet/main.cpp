// orvane-contact-sheet OUTDIR: draws the whole art catalogue into labelled PNG pages
// (sprites-N.png frame by frame, backgrounds.png) so that a person can check every picture
// without running the game.
// orvane-contact-sheet --rooms OUTDIR [MAPSDIR]: draws every room's map small onto rooms-N.png,
// a region whose tile set the art lacks in flat colours (room_sheet.cpp); MAPSDIR defaults to
// the game's data/rooms. A room without a readable map is a grey box saying why.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "assets/art/art.hpp"
#include "engine/data/paths.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/png.hpp"
#include "engine/gfx/text.hpp"
#include "room_sheet.hpp"
#include "startup/boot.hpp"

namespace {

// The height limit applies to sprite pages only; the backgrounds share one page that grows as tall
// as its rows need.
constexpr int kPageWidth = 1920;
constexpr int kPageMaxHeight = 1400;
constexpr int kGap = 10;
constexpr int kLabel = 16;
const engine::Pixel kPaper = engine::rgba(52, 58, 68);

// Small pictures are doubled so their pixels can be judged; big ones are shrunk to fit a page.
double scale_for(int w, int h) {
    // A 32 x 32 sprite is drawn at 64 x 64, and a 1200 x 400 one at min(1, min(0.5, 1)) = 0.5. A
    // 65 x 64 sprite just misses the doubling and stays at 1, since the second rule never
    // enlarges.
    if (w <= 64 && h <= 64) return 2.0;
    return std::min(1.0, std::min(600.0 / w, 400.0 / h));
}

struct Cell {
    int sprite;
    int w, h;  // whole cell, label included
};

// Measures what draw_cell will draw, so the two must keep the same scale, 2-pixel frame gap and
// label strip, or neighbours overlap. Four frames of 32 x 32 give 4 * (64 + 2) = 264 wide and 64 +
// 16 = 80 high; a long name widens the cell, counted at 8 pixels a character.
Cell cell_of(const engine::Sprite& s) {
    const double k = scale_for(s.width, s.height);
    const int fw = int(s.width * k), fh = int(s.height * k);
    const int label_w = int(std::to_string(s.number).size() + s.name.size() + 1) * 8;
    return {s.number, std::max(s.frame_count() * (fw + 2), label_w), fh + kLabel};
}

void draw_cell(engine::Canvas& c, const engine::Sprite& s, int x, int y) {
    const double k = scale_for(s.width, s.height);
    const int fw = int(s.width * k), fh = int(s.height * k);
    for (int f = 0; f < s.frame_count(); ++f) {
        const int fx = x + f * (fw + 2);
        // A lighter panel behind each frame shows the frame's full extent where the picture is
        // transparent.
        c.set_color(engine::rgba(70, 78, 90));
        c.draw_rectangle(fx, y, fx + fw - 1, y + fh - 1, false);
        c.draw_sprite_stretched(s.number, f, fx, y, fw, fh);
        c.set_color(engine::rgba(255, 60, 60));
        // The origin is scaled like the picture and drawn after it, so that the red point is not
        // covered.
        c.draw_point(fx + s.xorigin * k, y + s.yorigin * k);
    }
    c.set_color(engine::rgba(235, 235, 235));
    c.draw_text(x, y + fh + 1, std::to_string(s.number) + " " + s.name);
}

// Flows cells left to right, row by row; returns each page's cells with their places.
struct Placed {
    // Borrowed from the sprite bank, which must outlive the layout.
    const engine::Sprite* sprite;
    int x, y;
};
// Appends one height per page to heights, which has to arrive empty because the caller pairs both
// lists by index. An empty bank still gives one blank page, 10 + 0 + 10 = 20 high.
std::vector<std::vector<Placed>> layout(const engine::SpriteBank& bank, std::vector<int>& heights) {
    std::vector<std::vector<Placed>> pages(1);
    int x = kGap, y = kGap, row_h = 0;
    for (const auto& [n, sp] : bank.all()) {
        const Cell cell = cell_of(*sp);
        // The row wraps before the page test, which needs the new y. With x = 1700, a cell 264
        // wide would end at 1964, past 1910, so it starts the next row.
        if (x + cell.w > kPageWidth - kGap) x = kGap, y += row_h + kGap, row_h = 0;
        // A cell too tall for any page is still placed on an empty one; without that test it would
        // leave a blank page before it.
        if (y + cell.h > kPageMaxHeight - kGap && !pages.back().empty()) {
            heights.push_back(y);
            pages.emplace_back();
            x = kGap, y = kGap, row_h = 0;
        }
        pages.back().push_back({sp.get(), x, y});
        x += cell.w + kGap;
        row_h = std::max(row_h, cell.h);
    }
    heights.push_back(y + row_h + kGap);
    return pages;
}

bool write_sprite_pages(engine::Canvas& c, const engine::SpriteBank& bank,
                        const std::filesystem::path& out) {
    std::vector<int> heights;
    const auto pages = layout(bank, heights);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // One canvas serves all pages, so each must be saved before the next begin_frame.
        c.begin_frame(kPageWidth, heights[i], kPaper);
        for (const auto& p : pages[i]) draw_cell(c, *p.sprite, p.x, p.y);
        const auto path = out / ("sprites-" + std::to_string(i + 1) + ".png");
        if (!engine::save_png(c.screen(), path.string())) return false;
    }
    return true;
}

// Places everything first and draws second, because begin_frame needs the final height. Pictures
// keep their full size here.
bool write_backgrounds(engine::Canvas& c, const engine::BackgroundBank& bank,
                       const std::filesystem::path& out) {
    int x = kGap, y = kGap, row_h = 0;
    struct Item {
        int n, x, y;
        const std::string* name;
    };
    std::vector<Item> items;
    for (const auto& [n, item] : bank.all()) {
        const int w = item.second.width, h = item.second.height + kLabel;
        if (x + w > kPageWidth - kGap) x = kGap, y += row_h + kGap, row_h = 0;
        items.push_back({n, x, y, &item.first});
        x += w + kGap;
        row_h = std::max(row_h, h);
    }
    c.begin_frame(kPageWidth, y + row_h + kGap, kPaper);
    for (const auto& it : items) {
        c.draw_background(it.n, it.x, it.y);
        c.set_color(engine::rgba(235, 235, 235));
        c.draw_text(it.x, it.y + bank.get(it.n)->height + 1, std::to_string(it.n) + " " + *it.name);
    }
    return engine::save_png(c.screen(), (out / "backgrounds.png").string());
}

constexpr const char* kUsage =
    "usage: orvane-contact-sheet OUTDIR\n"
    "       orvane-contact-sheet --rooms OUTDIR [MAPSDIR]\n";

// Refusing a leading dash keeps a mistyped option from becoming a folder name; such a folder can
// still be given as ./-name.
bool usable_folder(const std::string& arg) { return !arg.empty() && arg[0] != '-'; }

}  // namespace

// Returns 2 for bad arguments or an output folder that cannot be made, 1 for later failures, and 0
// on success.
int main(int argc, char** argv) {
    const bool rooms = argc > 1 && std::string(argv[1]) == "--rooms";
    const int first = rooms ? 2 : 1;
    // The count is tested before argv[first] is read. Only --rooms allows one more argument, the
    // maps folder.
    if (argc < first + 1 || argc > first + 1 + int(rooms) || !usable_folder(argv[first]) ||
        (argc == first + 2 && !usable_folder(argv[first + 1]))) {
        std::cerr << kUsage;
        return 2;
    }
    const std::filesystem::path out = argv[first];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    // The result decides rather than ec, so a folder that already exists is accepted.
    if (!std::filesystem::is_directory(out)) {
        std::cerr << "orvane-contact-sheet: cannot make folder " << out.string() << '\n';
        return 2;
    }
    const std::filesystem::path data = engine::game_data_root(game::runtime_identity()) / "data";
    const std::filesystem::path maps = argc == first + 2 ? argv[first + 1] : data / "rooms";
    if (rooms && !std::filesystem::is_directory(maps)) {
        std::cerr << "orvane-contact-sheet: no folder " << maps.string() << '\n';
        return 1;
    }
    engine::SpriteBank sprites;
    engine::BackgroundBank backgrounds;
    const auto start = std::chrono::steady_clock::now();
    // The reported time covers this call alone, not the writing of pages.
    if (!art::load_art(sprites, backgrounds, data.parent_path())) return 1;
    const auto drawn =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
    engine::Fonts fonts;
    engine::Canvas canvas(sprites, backgrounds, fonts);
    // Set once for all labels, as the page writers choose no font themselves.
    canvas.set_font(3);
    if (rooms) {
        // The level data comes from the game's own folder even when MAPSDIR is given. Rooms
        // without a map are counted in the summary but do not change the exit code.
        const sheet::RoomPages got =
            sheet::write_room_pages(canvas, sprites, backgrounds, data / "levels", maps, out);
        if (!got.written) {
            std::cerr << "orvane-contact-sheet: cannot write the pages into " << out.string()
                      << '\n';
            return 1;
        }
        std::cout << got.rooms << " rooms (" << got.unmapped << " without a map) on " << got.pages
                  << " pages\n";
        return 0;
    }
    if (!write_sprite_pages(canvas, sprites, out) || !write_backgrounds(canvas, backgrounds, out)) {
        std::cerr << "orvane-contact-sheet: cannot write the pages into " << out.string() << '\n';
        return 1;
    }
    std::cout << sprites.all().size() << " sprites, " << backgrounds.all().size()
              << " backgrounds, drawn in " << drawn.count() << " ms\n";
    return 0;
}
