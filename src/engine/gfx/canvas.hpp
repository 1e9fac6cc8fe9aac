// The software renderer: every frame is drawn here into an Image (the screen) or into surfaces,
// so headless and windowed frames are the same pixels. It keeps the draw state (colour, alpha,
// blend, smoothing, font, alignment, view origin) and the stack of drawing targets.
//
// Pixel rules chosen here:
// - Coordinates are rounded to the nearest pixel (halves up) after the view origin is taken off.
//   A pixel (i, j) has its centre at (i + 0.5, j + 0.5) for scaled and turned pictures, which take
//   the texel under each pixel centre (or a bilinear mix with smoothing on).
// - A sprite mirrored by a negative scale keeps its origin on the same pixel edge, so a mirrored
//   sprite covers the pixels on the other side of its origin.
// - draw_sprite_part and draw_sprite_stretched ignore the sprite's origin: the part or the whole
//   frame goes with its top-left corner at (x, y).
// - Shapes: rectangles cover both corner pixels; circles and triangles cover the pixels whose
//   rounded coordinates lie inside them (edges included); a circle's outline is one pixel wide.
// - begin_frame drops any surface target left set from the frame before.
// - With rasterising off (set_raster(false)), drawing on the screen costs nothing and changes no
//   pixel: the calls, the draw state and text measuring behave as ever, begin_frame still sizes
//   the screen, and surfaces are drawn into as usual, since a surface keeps its picture from one
//   frame to the next. Headless runs turn it off on the frames nobody looks at.
// - Text: "#" and a line feed break the line, "\#" draws "#", carriage returns are skipped. A line
//   is as high as the font's line height (or sep); Center takes half the line's width off x,
//   rounded down, Middle half the text's height off y.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/gfx/image.hpp"
#include "engine/gfx/raster.hpp"
#include "engine/gfx/sprite.hpp"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
class Fonts;

class Canvas {
  public:
    Canvas(const SpriteBank& sprites, const BackgroundBank& backgrounds, Fonts& fonts);

    void begin_frame(int width, int height, Pixel clear = rgba(0, 0, 0));
    const Image& screen() const { return screen_; }
    void set_raster(bool on) { raster_ = on; }

    // Subtracted from every coordinate drawn on the screen (the view position); surfaces ignore it.
    void set_origin(double x, double y);
    double origin_x() const { return origin_x_; }
    double origin_y() const { return origin_y_; }
    // Colour of shapes and text; its alpha byte is ignored.
    void set_color(Pixel c) { color_ = c | 0xFF000000u; }
    Pixel color() const { return color_; }
    void set_alpha(double a);
    double alpha() const { return alpha_; }
    void set_blend(Blend b) { blend_ = b; }
    Blend blend() const { return blend_; }
    void set_smoothing(bool on) { smooth_ = on; }
    bool smoothing() const { return smooth_; }

    // Sprites: sub-image floor(subimg) wraps into 0..frames-1; the origin sits at (x, y);
    // negative scales mirror; angle in degrees counter-clockwise; blend multiplies the colour.
    // An unknown sprite draws nothing.
    void draw_sprite(int sprite, double subimg, double x, double y);
    void draw_sprite_ext(int sprite, double subimg, double x, double y, double xscale,
                         double yscale, double angle, Pixel blend, double alpha);
    void draw_sprite_part(int sprite, double subimg, int left, int top, int w, int h, double x,
                          double y);
    void draw_sprite_stretched(int sprite, double subimg, double x, double y, double w, double h);
    // Any picture, origin top-left.
    void draw_image_ext(const Image& img, double x, double y, double xscale, double yscale,
                        double angle, Pixel blend, double alpha);

    // Backgrounds by number: top-left at (x, y); part (tiles); tiled over the whole target;
    // stretched.
    void draw_background(int bg, double x, double y);
    void draw_background_ext(int bg, double x, double y, double xscale, double yscale, double angle,
                             Pixel blend, double alpha);
    void draw_background_part(int bg, int left, int top, int w, int h, double x, double y);
    void draw_background_tiled(int bg, double x, double y);
    void draw_background_stretched(int bg, double x, double y, double w, double h);

    // Shapes in the draw colour and alpha.
    void draw_point(double x, double y);
    void draw_line(double x1, double y1, double x2, double y2, double width = 1);
    void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
    void draw_roundrect(double x1, double y1, double x2, double y2, bool outline,
                        double radius = 8);
    void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                       bool outline);
    void draw_circle(double x, double y, double r, bool outline);
    // Fills the current target with c, alpha byte included, whatever the alpha and blend state.
    void clear(Pixel c);

    // Surfaces: ids are never reused in a run. While a surface is the target, drawing goes into
    // it in its own coordinates. Targets nest; freeing a surface takes it off the stack.
    int surface_create(int w, int h);  // cleared to transparent; -1 for a bad size
    bool surface_exists(int id) const;
    void surface_free(int id);
    bool surface_set_target(int id);
    void surface_reset_target();
    int surface_width(int id) const;
    int surface_height(int id) const;
    Image* surface_image(int id);
    void draw_surface(int id, double x, double y);
    void draw_surface_ext(int id, double x, double y, double xscale, double yscale, double angle,
                          Pixel blend, double alpha);
    void draw_surface_stretched(int id, double x, double y, double w, double h);

    // Text in the current font, colour, alpha and alignment; UTF-8. sep < 0: the font's line
    // height; width < 0: no wrapping. Wrapping breaks at spaces; a word wider than the width
    // takes a line of its own.
    void set_font(int handle) { font_ = handle; }
    int font() const { return font_; }
    void set_halign(HAlign a) { halign_ = a; }
    void set_valign(VAlign a) { valign_ = a; }
    HAlign halign() const { return halign_; }
    VAlign valign() const { return valign_; }
    void draw_text(double x, double y, std::string_view s);
    void draw_text_ext(double x, double y, std::string_view s, double sep, double width);
    void draw_text_transformed(double x, double y, std::string_view s, double xscale, double yscale,
                               double angle);
    void draw_text_ext_transformed(double x, double y, std::string_view s, double sep, double width,
                                   double xscale, double yscale, double angle);
    double string_width(std::string_view s) const;
    double string_height(std::string_view s) const;
    double string_width_ext(std::string_view s, double sep, double width) const;
    double string_height_ext(std::string_view s, double sep, double width) const;

  private:
    struct TextLine {
        std::u32string text;
        int width = 0;
    };

    Image& target();
    bool on_surface() const { return !targets_.empty(); }
    bool drawing() const { return raster_ || on_surface(); }
    // The view origin in effect: surfaces are drawn in their own coordinates.
    double offset_x() const { return on_surface() ? 0.0 : origin_x_; }
    double offset_y() const { return on_surface() ? 0.0 : origin_y_; }
    double view_x(double x) const;  // to whole target pixels
    double view_y(double y) const;
    Pixel shape_colour() const;
    const Image* sprite_frame(int sprite, double subimg, const Sprite** out = nullptr) const;
    void draw_picture(const Image& img, raster::Rect part, double x, double y, double ox, double oy,
                      double xscale, double yscale, double angle, Pixel blend, double alpha);
    void fill_rows(int y0, int y1, int x0, int x1);
    void plot(int x, int y);
    void fill_polygon(const double* xs, const double* ys, int n);
    void draw_thin_line(int x0, int y0, int x1, int y1);
    bool clip_line(double& x0, double& y0, double& x1, double& y1);

    std::vector<TextLine> layout(std::string_view s, double width) const;
    int line_width(std::u32string_view line) const;
    double line_step(double sep) const;
    void text_at(double x, double y, std::string_view s, double sep, double width, double xscale,
                 double yscale, double angle);

    const SpriteBank& sprites_;
    const BackgroundBank& backgrounds_;
    Fonts& fonts_;
    Image screen_;
    std::map<int, Image> surfaces_;
    std::vector<int> targets_;
    int next_surface_ = 0;
    double origin_x_ = 0, origin_y_ = 0;
    Pixel color_ = rgba(255, 255, 255);
    double alpha_ = 1;
    Blend blend_ = Blend::Normal;
    bool smooth_ = false;
    int font_ = 0;
    HAlign halign_ = HAlign::Left;
    VAlign valign_ = VAlign::Top;
    bool raster_ = true;
};

}  // namespace engine
