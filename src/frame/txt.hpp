// The dialogue bubble TXT: a white speech bubble on the overlay whose tail points at the speaker,
// typing each page out one character at a time while the world stays frozen, and its family
// Bocadillo: the page layout and typewriter it shares with the menu's information box TXTAyuda.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/instance.hpp"
#include "frame/modal_box.hpp"

namespace engine {
class Canvas;
}

namespace game {

inline constexpr int kMaxPages = 60;
// Speakers (TXT::per): the hero, nobody (the narrator), or an instance id, or an object number
// (that object's first instance). Instance ids are far above every object number.
inline constexpr engine::InstanceId kHablaChara = 1;
inline constexpr engine::InstanceId kHablaNadie = -1;

// The page re-wrapped by words so that no line, with the space after its last word, is wider
// than wi; a word wider than wi alone takes a line of its own. A new break comes after that
// space ("aa bb #cc"); breaks already in the page ("#") stay.
std::string rewrap_words(const engine::Canvas& canvas, std::string_view page, double wi);

// The family of the bubble and the information box: the pages, the typewriter, the prompt and
// the touch that accepts. Each page is laid out (kLayOut), fades in, types out (kTypewriter),
// waits for the key and fades out; the box goes after the last.
class Bocadillo : public PromptBox {
    ENGINE_KIND(Bocadillo, PromptBox)
  public:
    // Alarms, besides the base's kFadeIn and kFadeOut.
    enum : int { kLayOut = 0, kTypewriter = 4 };

    double n = 1;                            // pages; clamped to 1..60 where it is read
    std::array<std::string, kMaxPages> txt;  // "#" breaks a line
    double m = 0;                            // page shown
    std::string str;                         // what is revealed of page m
    double char_ = 1;                        // next character to reveal, from 1 (`char`)
    double acel = 0, rapido = 0;             // typing / show the rest at the next tick
    double yplusj = 0;                       // the tail's base is drawn this much lower

    int pages() const;  // n clamped to 1..kMaxPages
    bool last_page() const { return m >= pages() - 1; }
    std::string& page() { return txt[std::size_t(m)]; }

    // Opening, and the first page laid out next frame.
    void on_create() override;
    // On a phone any new touch is the accept key.
    void on_step() override;
    // kLayOut lays out page m, kTypewriter types; the fades are the base's.
    void on_alarm(int n) override;
    // While a page types out the key shows the rest of it; a whole page it closes.
    void on_key_press(int key) override;

  protected:
    // --- hooks --------------------------------------------------------------------------------
    // Where the box stands for page m (yp, and what else the kind places), taken from the page as
    // written: w and h are its measure, before the re-wrap by words.
    virtual void place_page() {}
    // Page m is typed out whole; the prompt shows from now on.
    virtual void page_typed() {}
    // The fade in has ended: the typewriter starts (ok waits for the whole page).
    void shown() override;
    // The fade out has ended: the next page is laid out, or the box goes after the last.
    void hidden() override;

    // The bubble's rounded rectangle and the revealed text with the prompt.
    void draw_body() const { draw_frame(25); }
    void draw_text_and_prompt() const;

  private:
    void lay_out_page();
    // The page as written, measured: what the bubble's place and the tail's range are taken from.
    void measure_page();
    // The page re-wrapped by words and measured again: what is typed and drawn.
    void lay_out_text();
    // One tick of the typewriter; true when the page is complete.
    bool type_tick();
};

class TXT : public Bocadillo {
    ENGINE_KIND(TXT, Bocadillo)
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

    void on_draw_overlay() override;
    // The hand-back as dok and actv say; the hero's held directions are cleared.
    void on_destroy() override;

    // Overlay draw step 2: follows the speaker (yp, xtri, tail, factormov2).
    void follow_speaker();

  protected:
    bool hides_display() const override { return true; }
    bool freezes_world() const override { return true; }
    // The bubble over its speaker, or the narrator's in the upper part; the tail's range.
    void place_page() override;
    // The speaker's talking frame and the hero's expression come with the whole page.
    void shown() override;
    void hidden() override;
    // The last page with dok closes with S_Aceptar and brings the display back; any other with
    // S_Pagina.
    int closing_sound() const override;
    void closing() override;

  private:
    bool closes_dialogue() const { return last_page() && dok == 1; }
    void set_talking_frame(int page, double sub) const;
};

}  // namespace game
