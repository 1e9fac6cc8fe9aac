// The dialogue bubble TXT: a white speech bubble on the overlay whose tail points at the speaker,
// typing each page out one character at a time while the world stays frozen, and the page
// layout and typewriter it shares with the menu's information box TXTAyuda.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/instance.hpp"

namespace engine {
class Canvas;
}

namespace game {

inline constexpr int kMaxPages = 60;
inline constexpr double kLineSep = 26;  // pixels between the lines of a page
// Speakers (TXT::per): the hero, nobody (the narrator), or an instance id, or an object number
// (that object's first instance). Instance ids are far above every object number.
inline constexpr engine::InstanceId kHablaChara = 1;
inline constexpr engine::InstanceId kHablaNadie = -1;

// The page re-wrapped by words so that no line is wider than wi; a word wider than wi alone
// takes a line of its own. Breaks already in the page ("#") stay.
std::string rewrap_words(const engine::Canvas& canvas, std::string_view page, double wi);

// What the bubble and the information box share: the pages, the fades, the typewriter, the
// prompt and the touch that accepts. Not a kind of its own. Alarms: 0 lay out, 1 fade in, 2 fade
// out, 4 typewriter.
class Bocadillo : public engine::Instance {
  public:
    double n = 1;                                    // pages; clamped to 1..60 where it is read
    std::array<std::string, kMaxPages> txt;          // "#" breaks a line
    double m = 0;                                    // page shown
    std::string str;                                 // what is revealed of page m
    double char_ = 1;                                // next character to reveal, from 1 (`char`)
    double a = 0;                                    // alpha of everything drawn
    double ok = 0, acel = 0, rapido = 0;             // waiting for the key / typing / show the rest
    double w = 0, h = 0, yp = 0;                     // laid-out page and the bubble's top
    double mitad = 0, wi = 0;                        // half the view width, the wrapping width
    int f = 2;                                       // the text font
    double yplusj = 0;                               // the tail's base is drawn this much lower
    std::string strok;                               // the prompt
    double gpagn = -1, _gamepad = 0, _joystick = 0;  // pad fields (check_gamepad)
    std::string _bt_aceptar;

    int pages() const;  // n clamped to 1..kMaxPages
    bool last_page() const { return m >= pages() - 1; }
    std::string& page() { return txt[std::size_t(m)]; }

    // On a phone any new touch is the accept key.
    void on_step() override;
    void on_draw() override {}

  protected:
    // Creation: pad fields, prompt, font, widths of the view.
    void start_bubble();
    // The page as written, measured: what the bubble's place and the tail's range are taken from.
    void measure_page();
    // The page re-wrapped by words and measured again: what is typed and drawn.
    void lay_out_text();
    // One frame of the fade in (alarm 1); true on the frame the page is whole and typing starts.
    bool fade_in_step();
    // One tick of the typewriter (alarm 4); true when the page is complete (the prompt shows).
    bool type_tick();
    // One frame of the fade out (alarm 2); true on the frame it reaches nothing.
    bool fade_out_step();
    // After a page faded out: the next page is laid out, or the box goes after the last.
    void next_page_or_go();
    // The accept key: a complete page starts its fade out (true); one still typing shows the rest.
    bool accept_page();
    // The bubble's rounded rectangle and the revealed text.
    void draw_body() const;
    void draw_text_and_prompt() const;
};

class TXT : public Bocadillo {
    ENGINE_KIND(TXT, engine::Instance)
  public:
    std::array<engine::InstanceId, kMaxPages> per{};  // speaker of page i (see kHablaChara)
    std::array<int, kMaxPages> xpress{};              // the hero's sprite for page i, -1 none
    double dok = 1;                                   // closing the last page gives control back
    double actv = 0;                       // with dok 0: the world thaws when the bubble goes
    double factormov = 0, factormov2 = 0;  // the tail's base and tip shifts
    double xtri = 0, limitw1 = 0, limitw2 = 0;
    bool tail = false;  // the tail is drawn this frame

    TXT();
    // The speaker of page i as an instance; nullptr for the narrator and for a speaker that
    // does not exist (then the page is laid out as the narrator's).
    engine::Instance* speaker(int i) const;
    engine::Instance* speaker() const { return speaker(int(m)); }

    void on_create() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_draw_overlay() override;
    void on_destroy() override;

    // Overlay draw step 2: follows the speaker (yp, xtri, tail, factormov2).
    void follow_speaker();

  private:
    void lay_out_page();
    void end_fade_in();
    void end_fade_out();
    void accept();
    void set_talking_frame(int page, double sub) const;
};

}  // namespace game
