// The Qt view of a calculator window: one widget per control of its form
// model, placed by the model's twips, and what the person does fed back
// into the model: each keystroke in a field as an edit, leaving the field
// as the end of that edit, picks and clicks. The view keeps no state of the
// program: after every handled user action it brings all widgets back in
// line with the model. Where widgets stand, lie and take the focus, how
// much room a caption has, which label names a box, what a screen reader
// says for a stepper and which colours a window has is the toolkit-free
// geometry of view_geometry/: the window is drawn alike under any desktop
// theme, and smaller, all of it alike, where it would not fit the screen's
// free area. Escape, Ctrl+Q and Ctrl+W close the window; F1 opens the
// «О программе» box.
#pragma once

#include "calculator_window.h"
#include "caption_font.h"
#include "screen_fit.h"
#include "twip_scale.h"

#include <QRect>
#include <QScopedValueRollback>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QLabel;
class QShowEvent;

namespace gui {

class FormView : public QWidget {
  public:
    explicit FormView(calc::CalculatorWindow &window, QWidget *parent = nullptr);
    ~FormView() override;
    FormView(const FormView &) = delete;
    FormView &operator=(const FormView &) = delete;

    // The widget drawn for the named control, or nullptr; the window control
    // is the view itself.
    QWidget *widget(std::string_view name) const;

    // Pixels for a length in twips on this screen.
    int pixels(int twips) const { return scale_.pixels(twips); }

    // The window's activation handling has run already (it is a copy of a
    // window that was shown): showing the view runs it no more.
    void take_as_activated() { activated_ = true; }

    // Opens the window as the copy-th copy of its program that runs (0 the
    // first): a title bar's height lower and further right than the copy
    // before it, within the screen's free area.
    void place_as_copy(int copy) { place_on_screen(copy); }

    // Runs handler once the window's activation handling has finished.
    void on_activated(std::function<void()> handler) { on_activated_ = std::move(handler); }

    // What the «О программе» box names: the program by what people call it,
    // and what it calculates in one line (its row of the registry).
    void set_program(QString caption, QString summary) {
        program_caption_ = std::move(caption);
        summary_ = std::move(summary);
    }
    // «О программе»: what the program is (F1).
    void show_about_box();

    // Texts, captions, entries, chosen index, tick, visibility and place of
    // every widget as the model holds them; feeds nothing back.
    void sync();

  protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    struct Item {
        std::size_t control; // index into the form's controls
        QWidget *widget;
    };

    void create_widgets();
    void create(std::size_t index);
    void connect_user_events(const calc::Control &control, QWidget *widget);
    void leave(const std::string &name);
    void set_tab_order();
    void add_window_keys();
    void sync_item(const Item &item);
    void place_on_screen(int copy);
    QSize window_size(const calc::Control &window);
    void name_for_people(const Item &item, const calc::Control &control);
    void name_stepper(QAbstractButton &button, const calc::Control &control);
    void place_label(QLabel &label, const calc::Control &control);
    const calc::Control *container_of(const calc::Control &control) const;
    QRect rect_of(const calc::Control &control) const;
    const Item *item(std::string_view name) const;

    // Runs one user action on the model, then shows the model's state.
    template <typename Action> void handle(Action action) {
        const QScopedValueRollback busy(in_model_, true);
        action(window_.form());
        sync();
    }

    calc::CalculatorWindow &window_;
    std::vector<Item> items_;           // one a control, in the table's order
    view_geometry::FrameMargins frame_; // the window manager's, as reckoned
    // The window is drawn at fewer dots per inch than the screen's where it
    // would not fit the screen's free area, its fonts shrunk alike.
    double dots_per_inch_;
    view_geometry::TwipScale scale_;
    double shrink_;
    QString family_;
    CaptionFitter captions_;
    QString titled_;      // the caption title_width_ was measured for
    int title_width_ = 0; // pixels its title bar needs
    bool activated_ = false;
    bool in_model_ = false; // while an action runs on the model and the view syncs
    std::function<void()> on_activated_;
    QString program_caption_;
    QString summary_;
};

} // namespace gui
