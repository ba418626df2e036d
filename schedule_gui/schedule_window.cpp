/*
 * Builds the main window and keeps its widgets in step with the schedule. A change is shown
 * through show_schedule, which refreshes the boxes, rows, title and commands at once and then
 * starts the sliced work on the lines. After each slice show_lines updates the table and the
 * progress text; when the last is done show_totals fills the foot, fits the columns and runs
 * whatever waited for the lines. A project being opened is marked by a non-empty opening_file_,
 * which locks the commands and the editing widgets until its watcher reports the end.
 */
#include "schedule_window.h"

#include "control_font.h"
#include "program_texts.h"
#include "rows_model.h"
#include "schedule_table.h"
#include "sliced_work.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include <string>
#include <utility>

namespace schedule_gui {
namespace {

QString qt_text(const std::string &text) {
    return QString::fromStdString(text);
}

// The length is handed over with the data, so the title needs no terminating zero.
QString title_text() {
    return QString::fromUtf8(program_title.data(), static_cast<qsizetype>(program_title.size()));
}

// The type a font of the suite's windows is, at a size a table reads well in.
constexpr int window_points = 9;

QLineEdit *box(const QString &name, QWidget *parent) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

// A box's text as the schedule holds it; a text the person is typing in
// the box is left alone.
void show_text(QLineEdit &edit, const std::string &text) {
    // An equal text is not set again, which would move the cursor. A box that has the focus but
    // has not been typed in is still updated, since isModified is false there.
    const QString shown = qt_text(text);
    if (edit.text() != shown && !(edit.hasFocus() && edit.isModified()))
        edit.setText(shown);
}

QString lines_text(const std::vector<std::string> &lines) {
    QStringList shown;
    for (const std::string &line : lines)
        shown << qt_text(line);
    return shown.join(QLatin1Char('\n'));
}

} // namespace

// The order matters: the model must exist before the table takes it, and the table, the boxes, the
// progress label and the actions before show_schedule, which reaches them all through
// enable_actions and the sliced work.
ScheduleWindow::ScheduleWindow(char separator, QWidget *parent)
    : QMainWindow(parent), separator_(separator), schedule_(separator) {
    setObjectName(QStringLiteral("room_schedule"));
    setFont(QFont(gui::interface_family(), window_points));
    model_ = new RowsModel(
        schedule_,
        [this](std::size_t row, schedule::Room room) { room_edited(row, std::move(room)); }, this);
    // The first function computes for one slice_budget and its result ends the work when true; the
    // second runs after each slice, the third once the work is done.
    lines_work_ = new SlicedWork([this] { return schedule_.compute_lines(slice_budget); },
                                 [this] { show_lines(); }, [this] { show_totals(); }, this);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(make_head());
    table_ = new QTableView(central);
    table_->setObjectName(QStringLiteral("rooms"));
    table_->setAccessibleName(QStringLiteral("Помещения"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Double click is left out of the edit triggers because it opens the row instead.
    table_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::AnyKeyPressed);
    table_->setWordWrap(false);
    table_->setIconSize(QSize(16, 16));
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setHighlightSections(false);
    connect(table_, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { open_row(static_cast<std::size_t>(index.row())); });
    // Connected after setModel, since the view gets a new selection model with each model it is
    // given.
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { enable_actions(); });
    layout->addWidget(table_, 1);
    layout->addWidget(make_foot());
    setCentralWidget(central);

    progress_ = new QLabel(this);
    statusBar()->addWidget(progress_);
    connect(&opening_, &QFutureWatcher<std::shared_ptr<Opening>>::finished, this, [this] {
        // The path is taken out first because enable_actions and busy read a non-empty
        // opening_file_ as an opening still going on. The enable_actions at the end frees the
        // window however the opening turned out.
        const QString path = std::exchange(opening_file_, QString());
        progress_->clear();
        project_opened(path, *opening_.result());
        enable_actions();
    });

    make_actions();
    show_schedule();
    fit_columns(true);
    resize(960, 600);
}

// A QFutureWatcher does not wait for its future when it is destroyed, so the wait is made here,
// while the members are still alive.
ScheduleWindow::~ScheduleWindow() {
    opening_.waitForFinished();
}

QWidget *ScheduleWindow::make_head() {
    auto *head = new QWidget(this);
    auto *form = new QFormLayout(head);
    form->setContentsMargins(0, 0, 0, 0);
    object_ = box(QStringLiteral("object"), head);
    object_->setPlaceholderText(QStringLiteral("название здания или адрес"));
    form->addRow(QStringLiteral("&Объект:"), object_);
    connect(object_, &QLineEdit::editingFinished, this, &ScheduleWindow::object_name_edited);

    auto *regime = new QHBoxLayout;
    inlet_ = box(QStringLiteral("inlet"), head);
    outlet_ = box(QStringLiteral("outlet"), head);
    auto *inlet_label = new QLabel(QStringLiteral("на &входе, °С:"), head);
    auto *outlet_label = new QLabel(QStringLiteral("на в&ыходе, °С:"), head);
    inlet_label->setBuddy(inlet_);
    outlet_label->setBuddy(outlet_);
    inlet_->setAccessibleName(QStringLiteral("Температура теплоносителя на входе, °С"));
    outlet_->setAccessibleName(QStringLiteral("Температура теплоносителя на выходе, °С"));
    // Both boxes report to the same slot, as inlet and outlet together make one regime.
    for (QLineEdit *edit : {inlet_, outlet_}) {
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000,00")) +
                              16);
        connect(edit, &QLineEdit::editingFinished, this, &ScheduleWindow::regime_edited);
    }
    regime->addWidget(inlet_label);
    regime->addWidget(inlet_);
    regime->addSpacing(12);
    regime->addWidget(outlet_label);
    regime->addWidget(outlet_);
    regime->addStretch(1);
    form->addRow(QStringLiteral("Теплоноситель:"), regime);
    return head;
}

// The totals and the list of devices, as the schedule writes them.
QWidget *ScheduleWindow::make_foot() {
    auto *foot = new QWidget(this);
    auto *layout = new QVBoxLayout(foot);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *heading = new QLabel(QStringLiteral("Итого"), foot);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    totals_ = new QLabel(foot);
    totals_->setObjectName(QStringLiteral("totals"));
    totals_->setTextFormat(Qt::PlainText);
    totals_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    totals_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    totals_->setAccessibleName(QStringLiteral("Итого и спецификация"));
    // A long list of devices scrolls under the heading.
    totals_area_ = new QScrollArea(foot);
    // The scroll area takes the label over as its child; its height is set in show_totals, once
    // the text is known.
    totals_area_->setWidget(totals_);
    totals_area_->setWidgetResizable(true);
    totals_area_->setFrameShape(QFrame::NoFrame);
    layout->addWidget(heading);
    layout->addWidget(totals_area_);
    return foot;
}

// Everything from the schedule: the boxes, the table's rows, the title and
// the commands; then the lines not computed yet, a slice at a time.
void ScheduleWindow::show_schedule() {
    show_text(*object_, schedule_.object_name());
    show_text(*inlet_, schedule_.regime().inlet);
    show_text(*outlet_, schedule_.regime().outlet);
    // The rows are rebuilt only when the revision or the count differs from what the table shows.
    // Otherwise the model is not reset, and the selection and scroll position stay.
    if (shown_revision_ != schedule_.revision() || model_->rowCount() != int(schedule_.size())) {
        const std::optional<std::size_t> row = current_row();
        model_->reset();
        shown_revision_ = schedule_.revision();
        if (row && !schedule_.empty())
            select_row(std::min(*row, schedule_.size() - 1));
    }
    show_title();
    enable_actions();
    // The old totals no longer hold, so the label stays empty until show_totals fills it at the
    // end of the work.
    totals_->clear();
    lines_work_->start();
}

// Counts the ready lines afresh after each slice, for a text such as 3 of 10. The text goes away
// when the count reaches the size, and an empty schedule shows none, as 0 < 0 is false.
void ScheduleWindow::show_lines() {
    model_->lines_changed();
    std::size_t ready = 0;
    for (std::size_t i = 0; i < schedule_.size(); ++i)
        ready += schedule_.line_ready(i) ? 1U : 0U;
    progress_->setText(
        ready < schedule_.size()
            ? QStringLiteral("Расчёт помещений: %1 из %2").arg(ready).arg(schedule_.size())
            : QString());
}

// Every line is ready: the totals cost nothing more.
void ScheduleWindow::show_totals() {
    totals_->setText(lines_text(schedule::totals_lines(schedule_)));
    constexpr int most_lines = 10;
    // The area is as high as its text up to ten lines: with a line spacing of 15, a label wanting
    // 60 gets 60, and one wanting 450 gets 150 and scrolls.
    totals_area_->setFixedHeight(
        std::min(totals_->sizeHint().height(), totals_->fontMetrics().lineSpacing() * most_lines) +
        2 * totals_area_->frameWidth());
    fit_columns(fit_exactly_);
    fit_exactly_ = false;
    // The list is moved out before any of it runs, because a function may call when_lines_ready
    // and add to after_lines_ while the loop goes through it. What is added then waits for the
    // next end of the work.
    std::vector<std::function<void()>> waiting = std::move(after_lines_);
    after_lines_.clear();
    for (const auto &then : waiting)
        then();
}

// Each column as wide as its widest text; where the person has widened a
// column since, only wider (exact: as wide as its text, after a schedule is
// opened). The messages take the rest.
void ScheduleWindow::fit_columns(bool exact) {
    QHeaderView &header = *table_->horizontalHeader();
    // sizeHintForColumn is public in QAbstractItemView but protected in QTableView, hence the
    // reference to the base class.
    const QAbstractItemView &view = *table_;
    // The last column is left out, as it stretches over the remaining width. For the others, a
    // text 80 wide in a column 120 wide gives 80 when exact and keeps 120 when not.
    for (int column = 0; column + 1 < model_->columnCount(); ++column) {
        const int wanted = std::max(view.sizeHintForColumn(column), header.sectionSizeHint(column));
        header.resizeSection(column, exact ? wanted : std::max(wanted, header.sectionSize(column)));
    }
}

// The function is not run inside this call, even when the lines are ready: the work is started if
// it rests, and show_totals runs the function from the event loop.
void ScheduleWindow::when_lines_ready(std::function<void()> then) {
    after_lines_.push_back(std::move(then));
    if (!lines_work_->running())
        lines_work_->start();
}

void ScheduleWindow::show_title() {
    const QString name =
        file_.isEmpty() ? QStringLiteral("Без имени") : QFileInfo(file_).fileName();
    // Qt shows its mark of unsaved changes where the [*] stands, and setWindowModified needs that
    // place in the title.
    setWindowTitle(name + QStringLiteral("[*] — ") + title_text());
    setWindowFilePath(file_);
    setWindowModified(modified());
}

// What can be done now: nothing to the schedule while a project is being
// opened; a row's commands where a row is chosen.
void ScheduleWindow::enable_actions() {
    const bool free = opening_file_.isEmpty();
    const std::optional<std::size_t> row = current_row();
    // chosen also guards the uses of *row below, which are reached only where a row exists. With
    // five rows, row 4 cannot move down, since 4 + 1 < 5 is false.
    const bool chosen = free && row.has_value();
    for (QAction *action : {actions_.new_schedule, actions_.open, actions_.save, actions_.save_as,
                            actions_.import_csv, actions_.export_csv, actions_.print,
                            actions_.add_room, actions_.copy, actions_.regimes})
        action->setEnabled(free);
    actions_.undo->setEnabled(free && schedule_.can_undo());
    for (QAction *action : {actions_.open_row, actions_.duplicate, actions_.remove})
        action->setEnabled(chosen);
    actions_.move_up->setEnabled(chosen && *row > 0);
    actions_.move_down->setEnabled(chosen && *row + 1 < schedule_.size());
    for (QWidget *widget : {static_cast<QWidget *>(object_), static_cast<QWidget *>(inlet_),
                            static_cast<QWidget *>(outlet_), static_cast<QWidget *>(table_)})
        widget->setEnabled(free);
}

bool ScheduleWindow::busy() const {
    return !opening_file_.isEmpty() || lines_work_->running();
}

// A change of the current index also raises currentChanged, which brings the row commands up to
// date.
void ScheduleWindow::select_row(std::size_t row) {
    const QModelIndex index = model_->index(static_cast<int>(row), Column::room);
    table_->setCurrentIndex(index);
    table_->scrollTo(index);
}

// The table's index can lag behind the schedule until the model is reset. A row at or past the end
// counts as none, so row 4 of a schedule of four gives nothing, and a given row is a valid index
// into schedule_.
std::optional<std::size_t> ScheduleWindow::current_row() const {
    const QModelIndex index = table_->currentIndex();
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= schedule_.size())
        return std::nullopt;
    return static_cast<std::size_t>(index.row());
}

void ScheduleWindow::show_error(const QString &text) {
    QMessageBox box(QMessageBox::Warning, title_text(), text, QMessageBox::Ok, this);
    // Plain text keeps Qt from reading a < in the message or in a file name as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The printer is made at first use and kept as long as the window, so what is set on it holds for
// the next printing too.
QPrinter &ScheduleWindow::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The table's nine columns want the page's width.
        printer_->setPageOrientation(QPageLayout::Landscape);
    }
    return *printer_;
}

// An ignored close event leaves the window open with its schedule.
void ScheduleWindow::closeEvent(QCloseEvent *event) {
    if (may_discard_changes())
        event->accept();
    else
        event->ignore();
}

} // namespace schedule_gui
