// Font loading and the glyph cache. TrueType glyphs are rendered once each by SDL2_ttf with fixed
// hinting and no kerning, so the same text always gives the same pixels; bitmap glyphs are
// scaled up from the engine's own font.
#include "engine/gfx/text.hpp"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/data/paths.hpp"
#include "engine/gfx/bitmap_font.hpp"

namespace engine {

namespace {

// A font file larger than this is not a font the game ships.
constexpr std::size_t kFontFileCap = std::size_t(64) << 20;

struct TtfCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct SurfaceFreer {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct PatternFreer {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using TtfPtr = std::unique_ptr<TTF_Font, TtfCloser>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;
using PatternPtr = std::unique_ptr<FcPattern, PatternFreer>;

// Shrinks a glyph picture to its inked pixels, moving its offset to match.
void crop(Glyph& g) {
    const Image& im = g.image;
    int l = im.width, r = -1, t = im.height, b = -1;
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x)
            if (im.at(x, y) >> 24) {
                l = std::min(l, x), r = std::max(r, x);
                t = std::min(t, y), b = std::max(b, y);
            }
    if (r < 0) {
        g.image = Image();
        return;
    }
    Image out(r - l + 1, b - t + 1);
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= r; ++x) out.at(x - l, y - t) = im.at(x, y);
    g.image = std::move(out);
    g.left += l;
    g.top += t;
}

// Coverage of an SDL_ttf rendering: palette index for the unsmoothed renderer, alpha otherwise.
Image coverage(SDL_Surface* s) {
    Image out(s->w, s->h);
    if (s->format->BytesPerPixel == 1) {
        for (int y = 0; y < s->h; ++y) {
            const auto* row = static_cast<const Uint8*>(s->pixels) + std::size_t(y) * s->pitch;
            for (int x = 0; x < s->w; ++x)
                if (row[x]) out.at(x, y) = rgba(255, 255, 255);
        }
        return out;
    }
    SurfacePtr argb(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return Image();
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          std::size_t(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) out.at(x, y) = (row[x] & 0xFF000000u) | 0xFFFFFFu;
    }
    return out;
}

// The outline box that stands for a character the font lacks.
Glyph box_glyph(int width, int height, int top, int scale) {
    Glyph g;
    g.image = Image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool edge = x < scale || y < scale || x >= width - scale || y >= height - scale;
            if (edge) g.image.at(x, y) = rgba(255, 255, 255);
        }
    g.top = top;
    g.advance = width + scale;
    return g;
}

std::string matched_file(const std::string& pattern) {
    if (!FcInit()) return {};
    PatternPtr asked(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    if (!asked) return {};
    PatternPtr pat(FcPatternDuplicate(asked.get()));
    FcConfigSubstitute(nullptr, pat.get(), FcMatchPattern);
    FcDefaultSubstitute(pat.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pat.get(), &result));
    if (!match) return {};
    // fontconfig always offers its nearest font; only a font of an asked-for family will do.
    FcChar8* want = nullptr;
    bool family_ok = FcPatternGetString(asked.get(), FC_FAMILY, 0, &want) != FcResultMatch;
    for (int i = 0; want && !family_ok; ++i) {
        FcChar8* have = nullptr;
        if (FcPatternGetString(match.get(), FC_FAMILY, i, &have) != FcResultMatch) break;
        family_ok = FcStrCmpIgnoreCase(want, have) == 0;
    }
    FcChar8* file = nullptr;
    if (!family_ok || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return {};
    return reinterpret_cast<const char*>(file);
}

// Whole factor that brings the bitmap font's capitals near those of a TrueType font of that
// pixel size (capitals are about 0.73 em).
int bitmap_scale_for(int pixel_size) {
    return std::max(1, int(std::lround(pixel_size * 0.73 / 7)));
}

}  // namespace

std::u32string decode_utf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        const int len = b0 < 0x80         ? 1
                        : (b0 >> 5) == 6  ? 2
                        : (b0 >> 4) == 14 ? 3
                        : (b0 >> 3) == 30 ? 4
                                          : 0;
        char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            ok = (b >> 6) == 2;
            c = (c << 6) | (b & 0x3F);
        }
        static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && c >= least[len] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        out.push_back(ok ? c : U'\uFFFD');
        i += ok ? std::size_t(len) : 1;
    }
    return out;
}

struct Fonts::Face {
    TtfPtr ttf;
    int pixel_size = 0;
    int bitmap_scale = 0;  // > 0: the bitmap font at this factor
    int line_height = 0;
    std::unordered_map<char32_t, Glyph> cache;

    Glyph render(char32_t c) const { return bitmap_scale > 0 ? render_bitmap(c) : render_ttf(c); }

    Glyph render_bitmap(char32_t c) const {
        const bitmap_font::Glyph& src = bitmap_font::glyph(c);
        const int s = bitmap_scale;
        Glyph g;
        g.image = Image(src.width * s, bitmap_font::cell_height * s);
        for (int y = 0; y < g.image.height; ++y)
            for (int x = 0; x < g.image.width; ++x)
                if (src.on(x / s, y / s)) g.image.at(x, y) = rgba(255, 255, 255);
        g.advance = (src.width + 1) * s;
        crop(g);
        return g;
    }

    Glyph render_ttf(char32_t c) const {
        TTF_Font* f = ttf.get();
        const int ascent = TTF_FontAscent(f);
        if (!TTF_GlyphIsProvided32(f, c)) {
            const int scale = std::max(1, pixel_size / 14);
            const int h = std::max(5, ascent * 7 / 10);
            return box_glyph(std::max(3, pixel_size / 2), h, ascent - h, scale);
        }
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &advance);
        Glyph g;
        g.advance = advance;
        // SDL_ttf puts the pen on the surface's left edge, or further right by the amount a
        // glyph reaches to the left of the pen.
        g.left = std::min(0, minx);
        const SDL_Color white{255, 255, 255, 255};
        SurfacePtr s(antialias ? TTF_RenderGlyph32_Blended(f, c, white)
                               : TTF_RenderGlyph32_Solid(f, c, white));
        if (s) g.image = coverage(s.get());
        crop(g);
        return g;
    }

    bool antialias = true;
};

Fonts::Fonts(Source source) {
    ttf_ready_ = TTF_Init() == 0;
    if (source == Source::System)
        load_builtins(default_pattern);
    else
        load_bitmap_builtins();
}

Fonts::Fonts(const std::string& fontconfig_pattern) {
    ttf_ready_ = TTF_Init() == 0;
    load_builtins(fontconfig_pattern);
}

Fonts::~Fonts() {
    faces_.clear();  // every font closed before the library goes
    if (ttf_ready_) TTF_Quit();
}

void Fonts::load_builtins(const std::string& pattern) {
    system_file_ = ttf_ready_ ? matched_file(pattern) : std::string();
    if (!system_file_.empty()) {
        for (int size : builtin_sizes) {
            if (add_font_file(system_file_, size, false, true) < 0) {
                faces_.clear();
                break;
            }
        }
    }
    if (faces_.size() != std::size_t(builtin_count)) {
        system_file_.clear();
        load_bitmap_builtins();
    }
}

void Fonts::load_bitmap_builtins() {
    faces_.clear();
    fallback_ = true;
    for (int size : builtin_sizes) {
        auto f = std::make_unique<Face>();
        f->pixel_size = size;
        f->bitmap_scale = bitmap_scale_for(size);
        f->line_height = bitmap_font::line_height * f->bitmap_scale;
        faces_.push_back(std::move(f));
    }
}

int Fonts::add_font_file(const std::string& path, int pixel_size, bool bold, bool antialias) {
    if (!ttf_ready_ || pixel_size <= 0 || pixel_size > 1000) return -1;
    // SDL_ttf reads a file of any kind, and waits for ever on a pipe: only a regular font file
    // of a sane size is handed to it.
    if (!is_readable_data_file(path, kFontFileCap)) return -1;
    TtfPtr ttf(TTF_OpenFont(path.c_str(), pixel_size));
    if (!ttf) return -1;
    TTF_SetFontHinting(ttf.get(), TTF_HINTING_NORMAL);
    TTF_SetFontKerning(ttf.get(), 0);
    TTF_SetFontStyle(ttf.get(), bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    auto f = std::make_unique<Face>();
    f->line_height = std::max(1, TTF_FontLineSkip(ttf.get()));
    f->ttf = std::move(ttf);
    f->pixel_size = pixel_size;
    f->antialias = antialias;
    faces_.push_back(std::move(f));
    return int(faces_.size()) - 1;
}

bool Fonts::exists(int handle) const { return handle >= 0 && handle < int(faces_.size()); }

Fonts::Face& Fonts::face(int handle) {
    return *faces_[std::size_t(exists(handle) ? handle : builtin_count - 1)];
}

const Fonts::Face& Fonts::face(int handle) const {
    return *faces_[std::size_t(exists(handle) ? handle : builtin_count - 1)];
}

const Glyph& Fonts::glyph(int handle, char32_t c) {
    Face& f = face(handle);
    auto it = f.cache.find(c);
    if (it == f.cache.end()) it = f.cache.emplace(c, f.render(c)).first;
    return it->second;
}

int Fonts::line_height(int handle) const { return face(handle).line_height; }

}  // namespace engine
