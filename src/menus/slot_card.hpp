// What the save screen MenuGuardado and the load screen MenuCarga share: the 480-pixel panel
// centred in the view, the slot card they both draw, their buttons and their tap areas.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/instance.hpp"
#include "platform/slot_headers.hpp"

namespace game {

// The base of the two screens: the state, the cursors, the cards' fields, the fades, the
// pressed button, and the two alarms they answer alike (a tap's key, the cursor's blink).
class SlotScreen : public engine::Instance {
    ENGINE_KIND(SlotScreen, engine::Instance)
  public:
    enum : int { kToque = 4, kParpadeo = 11 };
    double paso = 0, sel = 0, selop = 0, ok = 0;
    CamposCabecera campos = cabeceras_vacias();
    double psy = 0;
    double a_panel = 0, a_contenido = 0;
    double boton = 0, target_pressed = 0;
    double sub = 0;

    void visit_fields(engine::FieldVisitor& v) override;
    // A press of the left button or of the first touch point is a tap at that point.
    void on_mouse(engine::PointerEvent e, int button) override;
    void on_touch(engine::PointerEvent e, int point) override;

  protected:
    // The blink and the tap's key; true when `n` was one of them.
    bool slot_alarm(int n);
    // What a tap at (px, py) of the overlay chooses.
    virtual void tap(double /*px*/, double /*py*/) {}
};

// The panel's left edge in overlay coordinates: 240 pixels left of the view's rounded centre.
double panel_left();

// One tap area of a screen, relative to the panel's left edge (left, top, right, bottom); a
// button of that state is drawn centred on its area.
struct TapArea {
    int paso;    // the state in which it answers
    int target;  // the cursor value a hit sets
    double left, top, right, bottom;
};
// The area of `areas` that holds (px, py) in state `paso`, or nullptr.
const TapArea* tapped(std::span<const TapArea> areas, int paso, double panel, double px, double py);
const TapArea* area_of(std::span<const TapArea> areas, int paso, int target);

// Card centres: the list's rows stand 100 pixels apart from this height; a chosen card stands at
// kFirstCardY + psy, and psy reaches kMiddleRow once it has slid to the middle.
inline constexpr double kFirstCardY = 130, kMiddleRow = 100;
// The chosen card slides this many pixels a frame and snaps once it is within kSlideSnap.
inline constexpr double kSlideStep = 6, kSlideSnap = 5;
// One frame of the slide toward the middle row; true once the card stands there.
bool slide_to_middle(double& psy);

// The card of slot j with its centre at (cx, cy), everything at alpha a.
void draw_slot_card(const CamposCabecera& c, int j, double cx, double cy, double a);
// A button centred on its area, its label in the small menu font.
void draw_button(const TapArea& area, double panel, std::string_view label, bool lit, double a);
// Outlined centred text at alpha a ("#" breaks a line).
void draw_caption(double x, double y, std::string_view text, int font, double a);

}  // namespace game
