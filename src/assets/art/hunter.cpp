// The treasure hunter's art: the chooser's icon of his service, a closed chest under a
// magnifying glass, so that it reads as "chests still to find" rather than as a chest won.
#include "assets/art/routines.hpp"

namespace art {

namespace {

using engine::rgba;

void chest_search(Frame& f) {
    Painter p(f.img);
    const Pixel wood = f.look.color(0, rgba(164, 100, 44)),
                band = f.look.color(1, rgba(232, 196, 72)),
                rim = f.look.color(2, rgba(150, 156, 170));
    // The chest, low on the left.
    p.block(4, 22, 30, 18, wood);
    p.block(4, 16, 30, 9, shade(wood, 1.1));
    p.rect(4, 23, 30, 2, band);
    p.rect(4, 31, 30, 2, band);
    p.block(16, 24, 6, 7, band);
    p.dot(19, 28, rgba(40, 24, 16));
    // The glass over its lid, its handle down to the right.
    p.thick_line(34, 30, 43, 40, 2.4, rgba(110, 70, 40));
    p.ellipse(29, 21, 10, 10, with_alpha(rgba(190, 230, 255), 150));
    p.ring(29, 21, 10, 10, 2.2, rim);
    p.dot(25, 17, rgba(255, 255, 255));
    p.dot(26, 16, rgba(255, 255, 255));
    p.outline();
}

}  // namespace

void add_hunter_routines(RoutineTable& t) { t["chest_search"] = chest_search; }

}  // namespace art
