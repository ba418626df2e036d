// The Win32 view of a calculator window: one native control per control of
// its form model, placed by the model's twips at the DPI of the window's
// monitor (fewer where the window would not fit its work area:
// window_fit.h), and the user's typing and its end, picks and clicks fed
// back into the model.
// The view keeps no state of the program: after every handled user action
// it brings all controls back in line with the model, and what it writes
// into the controls itself is never taken for the user's doing. Where
// controls stand, lie on each other and take the focus, how much room a
// caption has and the colours they are drawn in is the toolkit-free
// geometry of view_geometry/. The window's keys (form_keys.h), its
// calculation menu (form_menu.h) and what it tells a screen reader
// (form_access.h) are parts of their own.
#pragma once

#include "calculator_window.h"
#include "control_writes.h"
#include "form_access.h"
#include "form_colours.h"
#include "form_keys.h"
#include "form_menu.h"
#include "gdi_fonts.h"
#include "twip_scale.h"
#include "window_fit.h"

#include "windows_api.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace win {

class FormWindow {
  public:
    // A window of its own, or one that the owner's window keeps over it (a
    // calculator window opened from the room schedule).
    explicit FormWindow(calc::CalculatorWindow &window, HWND owner = nullptr);
    ~FormWindow();
    FormWindow(const FormWindow &) = delete;
    FormWindow &operator=(const FormWindow &) = delete;

    HWND handle() const { return hwnd_; }

    // The native control drawn for the named control (the window itself for
    // the window); nullptr for a line, which the view draws, for a name the
    // table lacks, and before the window is first shown. A control that has
    // been hidden since the window opened is made now, where it would stand.
    HWND control(std::string_view name);

    // The control's dialog item number: its row in the control table, from
    // first_control_id on.
    static constexpr int first_control_id = 3000;

    // The first time, runs the window's activation handling, makes the
    // controls as the model then stands, and shows the window with the
    // focus on its first tab stop.
    void show(int show_command = SW_SHOWNORMAL);

    // The window's activation ran before (a window copied from one that was
    // shown): show makes the controls as the model stands, and runs nothing.
    void take_as_activated() { activated_ = true; }

    // The keys of the window, for the message loop (form_keys.h). True when
    // the message has been used.
    bool pre_translate(const MSG &message) { return keys_.pre_translate(message); }

    // What the «О программе» box names: the program by what people call it,
    // and what it calculates (its row of the registry).
    void set_program(std::string_view caption, std::string_view summary) {
        menu_.set_program(caption, summary);
    }

    // Texts, captions, entries, chosen index, tick, visibility and place of
    // every control as the model holds them; feeds nothing back.
    void sync();

    int pixels(int twips) const { return scale_.pixels(twips); }

    // Runs once the window has been destroyed (closed by the user).
    void on_destroyed(std::function<void()> handler) { on_destroyed_ = std::move(handler); }

    // A menu bar over the window's controls, which keep their room: the
    // window grows by the bar (and is fitted to its monitor's work area
    // with it). chosen runs with the item's number when one of its commands
    // is chosen. The window owns the menu.
    void set_menu(HMENU menu, std::function<void(int item)> chosen);

    // A box or window of another's over the window, as the view's own boxes
    // are: while it is up (from started to ended), the focus it takes and
    // gives back is no end of an edit.
    void own_modal_started() { ++modal_; }
    void own_modal_ended() { --modal_; }

    // Shows one of the view's own boxes or windows, modal over the window:
    // the focus it takes and gives back is no end of an edit either.
    template <typename Show> void modal(Show show) {
        own_modal_started();
        show();
        own_modal_ended();
    }

    // An input method's composition in a box or a list's text field (the
    // field's own window) starts or ends.
    void composition_started(HWND field);
    void composition_ended(HWND field);

    // A paste into a box or a list's text field (the field's own window);
    // false where the field pastes as it does itself.
    bool paste(HWND field);

    // The control of a window of the view, or of a window of its own, as a
    // list's text field and drop-down: its index in the control table.
    std::optional<std::size_t> control_at(HWND hwnd) const;

    // The native control made so far for the control of that index, or
    // nullptr.
    HWND made(std::size_t index) const { return items_[index]; }

    // Ends the person's edit of the field that has the focus, if one is
    // open: true when it was.
    bool end_edit(HWND focus);

    // A press of the named button or check box, as a person's.
    void click(calc::ControlName name);

    // The window's font of the table at the DPI its controls are drawn at,
    // and the DPI of its monitor.
    HFONT font(const calc::Font &font) { return fonts_->font(font); }
    unsigned dpi() const { return dpi_; }

  private:
    static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK panel_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    LRESULT window_message(UINT message, WPARAM w, LPARAM l);
    LRESULT panel_message(HWND panel, UINT message, WPARAM w, LPARAM l);

    void create_controls();
    HWND create(std::size_t index);
    HWND container(const calc::Control &control);
    HWND sibling_above(std::size_t index) const;
    void take_typing(HWND field);
    std::optional<std::size_t> index_of(HWND hwnd) const;

    void command(int id, int code, HWND from);
    bool told_by_user() const;
    void typed(std::size_t index);
    bool typed_if_changed(std::size_t index);
    void left(std::size_t index);
    void sync_control(std::size_t index);
    const LabelFit &label_fit(std::size_t index);
    RECT place_of(std::size_t index);
    void sync_place(std::size_t index);
    void sync_visibility(std::size_t index);
    void sync_lines();
    void change_dpi(unsigned dpi, const RECT &suggested);
    WindowFit fit_to(const view_geometry::PixelRect &area);
    void place_within(const RECT &wanted, const view_geometry::PixelRect &area);
    unsigned drawn_dpi() const { return static_cast<unsigned>(std::lround(drawn_dpi_)); }
    LRESULT control_colour(HDC dc, HWND child, UINT message, WPARAM w, LPARAM l);
    void paint_panel(HWND panel);
    void paint_window();

    // Runs one user action on the model, then shows the model's state. What
    // the controls tell meanwhile (the focus going to a message box that a
    // handler shows, and back) is not the user's.
    template <typename Action> void handle(Action action) {
        const bool nested = acting_;
        acting_ = true;
        action(window_.form());
        acting_ = nested;
        sync();
    }

    calc::CalculatorWindow &window_;
    HWND hwnd_ = nullptr;
    std::vector<HWND> items_;         // by control index; nullptr for the window and lines
    std::vector<DrawnControl> drawn_; // by control index
    std::vector<std::size_t> lowest_first_;
    unsigned dpi_ = 96;     // the monitor's: the frame's, and the other windows'
    double drawn_dpi_ = 96; // the controls' and their fonts': fewer on a small screen
    view_geometry::TwipScale scale_;
    std::unique_ptr<FontSet> fonts_;
    FormBrushes brushes_;
    HDC measuring_ = nullptr; // a memory DC the captions are measured on
    bool syncing_ = false;
    bool acting_ = false;                  // in a user action's handling
    int modal_ = 0;                        // boxes or windows up over it
    bool closing_ = false;                 // the window is being closed: no more edits end
    std::optional<std::size_t> composing_; // the field an input method composes in
    bool activated_ = false;
    bool created_ = false; // the controls, made at the first show
    HWND focus_before_deactivation_ = nullptr;
    std::vector<calc::Control> drawn_lines_;
    std::function<void()> on_destroyed_;
    std::function<void(int item)> menu_chosen_;
    FormMenu menu_{*this, window_};
    FormKeys keys_{*this, window_, menu_};
    FormAccess access_{*this, window_};
};

} // namespace win
