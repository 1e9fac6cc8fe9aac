// Canvas state, pictures (sprites, backgrounds, any Image) and surfaces. Shapes and text live in
// canvas_shapes.cpp and canvas_text.cpp; the pixel work is in raster.cpp.
#include "engine/gfx/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Caps each side of the screen and of surfaces, but in two ways: begin_frame clamps to it, while
// surface_create refuses a larger side with -1.
constexpr int max_surface_side = 8192;
constexpr Pixel white = rgba(255, 255, 255);

raster::Rect whole(const Image& img) { return {0, 0, img.width, img.height}; }

}  // namespace

Canvas::Canvas(const SpriteBank& sprites, const BackgroundBank& backgrounds, Fonts& fonts)
    : sprites_(sprites), backgrounds_(backgrounds), fonts_(fonts) {}

void Canvas::begin_frame(int width, int height, Pixel clear) {
    width = std::clamp(width, 0, max_surface_side);
    height = std::clamp(height, 0, max_surface_side);
    targets_.clear();
    // A change of size builds a new, cleared image even with rasterising off, so screen() has the
    // asked-for size. At an unchanged size with rasterising off, the old pixels stay.
    if (screen_.width != width || screen_.height != height)
        screen_ = Image(width, height, clear);
    else if (raster_)
        std::fill(screen_.pixels.begin(), screen_.pixels.end(), clear);
}

void Canvas::set_origin(double x, double y) {
    origin_x_ = x;
    origin_y_ = y;
}

// NaN is tested first because std::clamp would hand it straight through; it counts as fully
// opaque.
void Canvas::set_alpha(double a) { alpha_ = std::isnan(a) ? 1.0 : std::clamp(a, 0.0, 1.0); }

// at() throws for an unknown id, so each id on the stack must still be in surfaces_.
// surface_set_target pushes existing ids only, and surface_free takes the freed id off the stack.
Image& Canvas::target() {
    if (targets_.empty()) return screen_;
    return surfaces_.at(targets_.back());
}

// floor(v + 0.5) rounds halves up on both sides of zero: 2.5 gives 3 and -2.5 gives -2. std::round
// would give -3 there, so spacing would change where a picture crosses the target's edge.
double Canvas::view_x(double x) const { return std::floor(x - offset_x() + 0.5); }

double Canvas::view_y(double y) const { return std::floor(y - offset_y() + 0.5); }

void Canvas::clear(Pixel c) {
    if (!drawing()) return;
    Image& t = target();
    std::fill(t.pixels.begin(), t.pixels.end(), c);
}

// ---- pictures ----

void Canvas::draw_picture(const Image& img, raster::Rect part, double x, double y, double ox,
                          double oy, double xscale, double yscale, double angle, Pixel blend,
                          double alpha) {
    if (img.empty() || !drawing()) return;
    Image& dst = target();
    const raster::Transform t{view_x(x), view_y(y), ox, oy, xscale, yscale, angle};
    // Blend mode and smoothing come from the canvas state, but the alpha is the caller's. The _ext
    // calls therefore replace the draw alpha instead of multiplying with it; the plain calls pass
    // alpha_.
    const raster::Paint paint{blend, raster::alpha_byte(alpha), blend_};
    if (&img == &dst) {
        const Image copy = img;  // a surface drawn onto itself reads its old pixels
        raster::draw(dst, copy, part, t, paint, smooth_);
    } else {
        raster::draw(dst, img, part, t, paint, smooth_);
    }
}

// Returns null for an unknown sprite or one without frames, and writes *out only when a frame is
// found, so callers test the frame before they touch the sprite.
const Image* Canvas::sprite_frame(int sprite, double subimg, const Sprite** out) const {
    const Sprite* s = sprites_.get(sprite);
    if (!s || s->frames.empty()) return nullptr;
    const double n = s->frame_count();
    // fmod keeps the sign of its first operand, hence the correction below. With 4 frames, 5.7
    // floors to 5 and wraps to 1, while -0.5 floors to -1 and becomes 3. A NaN or infinite index
    // shows frame 0.
    double f = std::isfinite(subimg) ? std::fmod(std::floor(subimg), n) : 0.0;
    if (f < 0) f += n;
    if (out) *out = s;
    return &s->frames[std::size_t(std::clamp(int(f), 0, s->frame_count() - 1))];
}

void Canvas::draw_sprite(int sprite, double subimg, double x, double y) {
    draw_sprite_ext(sprite, subimg, x, y, 1, 1, 0, white, alpha_);
}

void Canvas::draw_sprite_ext(int sprite, double subimg, double x, double y, double xscale,
                             double yscale, double angle, Pixel blend, double alpha) {
    const Sprite* s = nullptr;
    const Image* frame = sprite_frame(sprite, subimg, &s);
    if (!frame) return;
    draw_picture(*frame, whole(*frame), x, y, s->xorigin, s->yorigin, xscale, yscale, angle, blend,
                 alpha);
}

void Canvas::draw_sprite_part(int sprite, double subimg, int left, int top, int w, int h, double x,
                              double y) {
    const Image* frame = sprite_frame(sprite, subimg);
    if (!frame || w <= 0 || h <= 0) return;
    draw_picture(*frame, {left, top, w, h}, x, y, 0, 0, 1, 1, 0, white, alpha_);
}

void Canvas::draw_sprite_stretched(int sprite, double subimg, double x, double y, double w,
                                   double h) {
    const Image* frame = sprite_frame(sprite, subimg);
    // The emptiness test has to come before the divisions by the frame's width and height. A
    // negative w or h is let through and gives a negative scale.
    if (!frame || frame->empty()) return;
    draw_picture(*frame, whole(*frame), x, y, 0, 0, w / frame->width, h / frame->height, 0, white,
                 alpha_);
}

void Canvas::draw_image_ext(const Image& img, double x, double y, double xscale, double yscale,
                            double angle, Pixel blend, double alpha) {
    draw_picture(img, whole(img), x, y, 0, 0, xscale, yscale, angle, blend, alpha);
}

// ---- backgrounds ----

void Canvas::draw_background(int bg, double x, double y) {
    if (const Image* img = backgrounds_.get(bg))
        draw_picture(*img, whole(*img), x, y, 0, 0, 1, 1, 0, white, alpha_);
}

void Canvas::draw_background_ext(int bg, double x, double y, double xscale, double yscale,
                                 double angle, Pixel blend, double alpha) {
    if (const Image* img = backgrounds_.get(bg))
        draw_picture(*img, whole(*img), x, y, 0, 0, xscale, yscale, angle, blend, alpha);
}

void Canvas::draw_background_part(int bg, int left, int top, int w, int h, double x, double y) {
    const Image* img = backgrounds_.get(bg);
    if (!img || w <= 0 || h <= 0) return;
    draw_picture(*img, {left, top, w, h}, x, y, 0, 0, 1, 1, 0, white, alpha_);
}

void Canvas::draw_background_tiled(int bg, double x, double y) {
    const Image* img = backgrounds_.get(bg);
    if (!img || img->empty() || !std::isfinite(x) || !std::isfinite(y)) return;
    const Image& dst = target();
    // The tiling is anchored at (x, y) and continued in every direction across the target.
    double sx = std::fmod(view_x(x), double(img->width));
    double sy = std::fmod(view_y(y), double(img->height));
    // fmod leaves a value between -width and width; moving a positive one back by a tile makes the
    // first tile start at or left of column 0. With a 64 pixel tile and x at 100, 36 becomes -28,
    // so tiles start at -28, 36, 100 and so on.
    if (sx > 0) sx -= img->width;
    if (sy > 0) sy -= img->height;
    // The loops run in target pixels, but draw_picture takes the view origin off again through
    // view_x and view_y. Adding it here cancels that; without it the tiling would be displaced by
    // the origin.
    const double ox = offset_x(), oy = offset_y();
    for (double ty = sy; ty < dst.height; ty += img->height)
        for (double tx = sx; tx < dst.width; tx += img->width)
            draw_picture(*img, whole(*img), tx + ox, ty + oy, 0, 0, 1, 1, 0, white, alpha_);
}

void Canvas::draw_background_stretched(int bg, double x, double y, double w, double h) {
    const Image* img = backgrounds_.get(bg);
    if (!img || img->empty()) return;
    draw_picture(*img, whole(*img), x, y, 0, 0, w / img->width, h / img->height, 0, white, alpha_);
}

// ---- surfaces ----

int Canvas::surface_create(int w, int h) {
    // A refused size uses up no id.
    if (w <= 0 || h <= 0 || w > max_surface_side || h > max_surface_side) return -1;
    const int id = next_surface_++;
    surfaces_.emplace(id, Image(w, h, 0));
    return id;
}

bool Canvas::surface_exists(int id) const { return surfaces_.count(id) != 0; }

void Canvas::surface_free(int id) {
    if (surfaces_.erase(id) == 0) return;
    // The same surface can be on the stack more than once, as surface_set_target does not look for
    // duplicates. Every entry must go, or target() would later throw; drawing then falls to the
    // next target down, or to the screen.
    std::erase(targets_, id);
}

bool Canvas::surface_set_target(int id) {
    if (!surface_exists(id)) return false;
    targets_.push_back(id);
    return true;
}

void Canvas::surface_reset_target() {
    // A reset with nothing on the stack is ignored, and the screen stays the target.
    if (!targets_.empty()) targets_.pop_back();
}

int Canvas::surface_width(int id) const {
    auto it = surfaces_.find(id);
    return it == surfaces_.end() ? 0 : it->second.width;
}

int Canvas::surface_height(int id) const {
    auto it = surfaces_.find(id);
    return it == surfaces_.end() ? 0 : it->second.height;
}

// The pointer holds until this surface is freed: std::map does not move its elements when others
// are added or erased.
Image* Canvas::surface_image(int id) {
    auto it = surfaces_.find(id);
    return it == surfaces_.end() ? nullptr : &it->second;
}

void Canvas::draw_surface(int id, double x, double y) {
    draw_surface_ext(id, x, y, 1, 1, 0, white, alpha_);
}

void Canvas::draw_surface_ext(int id, double x, double y, double xscale, double yscale,
                              double angle, Pixel blend, double alpha) {
    if (const Image* img = surface_image(id))
        draw_picture(*img, whole(*img), x, y, 0, 0, xscale, yscale, angle, blend, alpha);
}

void Canvas::draw_surface_stretched(int id, double x, double y, double w, double h) {
    // No test for an empty image is needed before dividing, since surface_create makes no surface
    // with a side below 1.
    if (const Image* img = surface_image(id))
        draw_picture(*img, whole(*img), x, y, 0, 0, w / img->width, h / img->height, 0, white,
                     alpha_);
}

}  // namespace engine
