// The dark-grey curtain that the pad teleport and the hazard returns sweep across the screen,
// in from the left edge and out to the right, and the camera's hand-over while it covers the
// screen: the smooth camera stops and the view jumps to the player, so that she is moved unseen.
#pragma once

#include "engine/core/fields.hpp"

namespace game {

struct Curtain {
    double x1 = -1, x2 = -1;  // left and right edges in overlay pixels; -1 -1 shows nothing
    double inc = 0;           // one fifteenth of the view width, so 16 steps cross the view

    // Both edges back to -1 and the step taken from the view's width at this moment.
    void reset();
    // One step of the sweep in (the right edge) or out (the left edge). False while it steps;
    // true, without a step, once that edge has passed the view's right side.
    bool step_in();
    bool step_out();
    // The filled rectangle (x1, -1) to (x2, 480), in overlay coordinates.
    void draw() const;
    void visit(engine::FieldVisitor& v);
};

// The camera object is deactivated and the view follows the player at once (follow speeds -1).
void camera_out();
// The camera is active again and takes the view's position as its own.
void camera_back();

}  // namespace game
