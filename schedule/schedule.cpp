/*
 * Keeps each row as an entry of two shared pointers, one to the unchanging row and one to a cache
 * of the lines it has shown, filled by press_row on demand. A change stores the name, the regime
 * and the entries as the only undo state, edits them, then raises the revision. Undo puts that
 * state back with its caches, so lines already computed for the restored regime need no new press.
 */
#include "schedule.h"

#include <stdexcept>

namespace schedule {

Schedule::Schedule(char separator) : separator_(separator) {}

Schedule::Schedule(char separator, std::string object_name, Regime regime,
                   std::vector<RoomRow> rows)
    : separator_(separator), object_name_(std::move(object_name)), regime_(std::move(regime)) {
    entries_.reserve(rows.size());
    // Filled without before_change, so an opened schedule has nothing to undo.
    for (RoomRow &row : rows)
        entries_.push_back(entry_of(std::move(row)));
}

Schedule::Entry Schedule::entry_of(RoomRow row) {
    // The cache starts empty, so a row put in another's place never shows the old row's lines.
    return {std::make_shared<const RoomRow>(std::move(row)), std::make_shared<Lines>()};
}

// The entries are shared with the kept state: keeping it copies pointers.
void Schedule::before_change() {
    // Overwrites the state kept before, which is why undo goes one step deep.
    undo_ = std::make_unique<State>(State{object_name_, regime_, entries_});
}

void Schedule::changed() {
    ++revision_;
}

void Schedule::set_object_name(std::string name) {
    before_change();
    object_name_ = std::move(name);
    changed();
}

void Schedule::set_regime(Regime regime) {
    before_change();
    regime_ = std::move(regime);
    changed();
}

void Schedule::add(RoomRow row) {
    before_change();
    entries_.push_back(entry_of(std::move(row)));
    changed();
}

void Schedule::add(std::vector<RoomRow> rows) {
    before_change();
    for (RoomRow &row : rows)
        entries_.push_back(entry_of(std::move(row)));
    changed();
}

void Schedule::replace(std::size_t index, RoomRow row) {
    Entry entry = entry_of(std::move(row));
    before_change();
    entries_.at(index) = std::move(entry);
    changed();
}

void Schedule::duplicate(std::size_t index) {
    // at() checks the index before the undo state is overwritten. The row is copied with its
    // window, so the two entries share nothing.
    Entry copy = entry_of(*entries_.at(index).row);
    before_change();
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(copy));
    changed();
}

void Schedule::move(std::size_t from, std::size_t to) {
    // Checked before before_change, so a bad index leaves the undo state alone.
    if (from >= entries_.size() || to >= entries_.size())
        throw std::out_of_range("no row at the place");
    before_change();
    Entry moved = std::move(entries_[from]);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(from));
    // The index needs no correction after the erase: moving 1 to 3 in A B C D leaves A C D, and
    // inserting at 3 gives A C D B.
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
    changed();
}

void Schedule::remove(std::size_t index) {
    if (index >= entries_.size())
        throw std::out_of_range("no row at the place");
    before_change();
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    changed();
}

void Schedule::undo() {
    if (!undo_)
        return;
    object_name_ = std::move(undo_->object_name);
    regime_ = std::move(undo_->regime);
    entries_ = std::move(undo_->entries);
    // The state was moved from and must go; this also makes can_undo() false.
    undo_.reset();
    changed();
}

bool Schedule::line_ready(std::size_t index) const {
    const Lines &lines = *entries_.at(index).lines;
    // Regimes are compared as typed texts, so "90" and "90.0" are different and the line is
    // pressed again.
    return lines.line && lines.regime_of_line == regime_;
}

// Writes to the cache although const, and takes no lock, so calls must not overlap across threads.
// The reference points into the cache: computing the line for another regime overwrites what it
// refers to.
const RowLine &Schedule::line(std::size_t index) const {
    const Entry &entry = entries_.at(index);
    Lines &lines = *entry.lines;
    if (!lines.line || lines.regime_of_line != regime_) {
        lines.line = press_row(*entry.row, regime_.inlet, regime_.outlet);
        lines.regime_of_line = regime_;
    }
    return *lines.line;
}

bool Schedule::matrix_ready(std::size_t index, std::size_t regime) const {
    return entries_.at(index).lines->matrix.at(regime).has_value();
}

// No regime is stored beside these lines, as the array index already names it. An index outside
// the standard regimes throws.
const RowLine &Schedule::matrix_line(std::size_t index, std::size_t regime) const {
    const Entry &entry = entries_.at(index);
    std::optional<RowLine> &line = entry.lines->matrix.at(regime);
    if (!line) {
        const calc::CoolantRegime &standard = calc::coolant_regimes.at(regime);
        line = press_row(*entry.row, standard.inlet, standard.outlet);
    }
    return *line;
}

// The first line is computed whatever the budget: each call goes forward.
bool Schedule::compute_lines(std::chrono::steady_clock::duration budget) const {
    const auto end = std::chrono::steady_clock::now() + budget;
    bool first = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (line_ready(i))
            continue;
        // The time is checked only between presses, so a slice can overrun the budget by the
        // length of one press. Ready lines are skipped without counting as the first.
        if (!first && std::chrono::steady_clock::now() >= end)
            return false;
        line(i);
        first = false;
    }
    return true;
}

bool Schedule::compute_matrix(std::chrono::steady_clock::duration budget) const {
    const auto end = std::chrono::steady_clock::now() + budget;
    bool first = true;
    // Row by row: all regimes of one row are finished before the next row starts.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        for (std::size_t r = 0; r < regime_count; ++r) {
            if (matrix_ready(i, r))
                continue;
            if (!first && std::chrono::steady_clock::now() >= end)
                return false;
            matrix_line(i, r);
            first = false;
        }
    return true;
}

Totals Schedule::totals() const {
    std::vector<const RowLine *> lines;
    lines.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i)
        lines.push_back(&line(i));
    return totals_of(lines);
}

} // namespace schedule
