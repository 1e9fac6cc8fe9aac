// The small item picture of the item pick-up, one frame per item 11 to 16: a bone, the life
// flower, the Kohel herb, the Otedo leaf, a wrapped candy and the truffle.
#include "assets/art/routines.hpp"

namespace art {

namespace {

using engine::rgba;

// Coordinates and sizes are fractions of the frame, so the item scales with the image. The shaft
// runs from lower left to upper right.
void bone(Painter& p, double w, double h) {
    const Pixel c = rgba(240, 232, 210);
    p.thick_line(w * 0.28, h * 0.72, w * 0.72, h * 0.28, w * 0.09, c);
    // Two knobs straddle each shaft end. The list's element type is deduced from the first entry
    // alone, so std::pair must stay spelled out there.
    for (auto [x, y] : {std::pair{0.2, 0.7}, {0.3, 0.8}, {0.7, 0.2}, {0.8, 0.3}})
        p.ball(w * x, h * y, w * 0.11, h * 0.11, c);
}

void life_flower(Painter& p, double w, double h) {
    p.thick_line(w * 0.5, h * 0.55, w * 0.5, h * 0.92, w * 0.05, rgba(60, 150, 60));
    for (auto [x, y] : {std::pair{0.5, 0.2}, {0.28, 0.4}, {0.72, 0.4}, {0.36, 0.62}, {0.64, 0.62}})
        p.ball(w * x, h * y, w * 0.15, h * 0.15, rgba(240, 90, 150));
    // The yellow heart goes on after the petals because it has to cover their inner edges.
    p.ball(w * 0.5, h * 0.43, w * 0.11, h * 0.11, rgba(255, 220, 80));
}

void kohel_herb(Painter& p, double w, double h) {
    const Pixel c = rgba(70, 190, 90);
    // dx shifts the tip and the shoulders but not the foot at 0.5, so the three blades fan out
    // from one point; at dx = -0.22 the tip lies at 0.28.
    for (double dx : {-0.22, 0.0, 0.22})
        p.polygon({{w * (0.5 + dx), h * 0.12},
                   {w * (0.38 + dx), h * 0.55},
                   {w * 0.5, h * 0.9},
                   {w * (0.62 + dx), h * 0.55}},
                  c);
    p.thick_line(w * 0.5, h * 0.5, w * 0.5, h * 0.92, w * 0.04, rgba(40, 110, 50));
}

void otedo_leaf(Painter& p, double w, double h) {
    p.polygon({{w * 0.15, h * 0.85},
               {w * 0.2, h * 0.35},
               {w * 0.55, h * 0.1},
               {w * 0.88, h * 0.15},
               {w * 0.8, h * 0.55},
               {w * 0.45, h * 0.85}},
              rgba(200, 140, 40));
    p.thick_line(w * 0.15, h * 0.85, w * 0.75, h * 0.25, w * 0.03, rgba(130, 80, 20));
}

void candy(Painter& p, double w, double h) {
    const Pixel wrap = rgba(250, 120, 200);
    // The wrapper ends reach in to 0.3 and 0.7, under the ball that spans 0.26 to 0.74, so no gap
    // shows between them.
    p.polygon({{w * 0.05, h * 0.3}, {w * 0.3, h * 0.5}, {w * 0.05, h * 0.7}}, wrap);
    p.polygon({{w * 0.95, h * 0.3}, {w * 0.7, h * 0.5}, {w * 0.95, h * 0.7}}, wrap);
    p.ball(w * 0.5, h * 0.5, w * 0.24, h * 0.22, rgba(255, 170, 230));
    p.thick_line(w * 0.4, h * 0.32, w * 0.58, h * 0.68, w * 0.04, rgba(255, 255, 255));
}

void truffle(Painter& p, double w, double h) {
    p.ball(w * 0.5, h * 0.56, w * 0.36, h * 0.32, rgba(90, 60, 40));
    for (auto [x, y] : {std::pair{0.38, 0.45}, {0.6, 0.52}, {0.48, 0.68}})
        p.ellipse(w * x, h * y, w * 0.05, h * 0.04, rgba(150, 110, 80));
}

void ingredients(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height;
    using Draw = void (*)(Painter&, double, double);
    // The order here is the frame order: index 0, the bone, is item 11 and index 5, the truffle,
    // is item 16.
    constexpr Draw kItems[] = {bone, life_flower, kohel_herb, otedo_leaf, candy, truffle};
    // The remainder wraps larger indices, so index 6 draws the bone again.
    kItems[f.index % 6](p, w, h);
    // Outlining happens once here for whichever item was drawn, so the item functions leave it
    // out.
    p.outline();
}

}  // namespace

void add_ingredient_routines(RoutineTable& t) { t["ingredients"] = ingredients; }

}  // namespace art
