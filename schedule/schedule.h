// The room schedule of one building: the object's name, the design coolant
// regime, the rooms with their devices, and what each row shows at the
// schedule's regime and at each of the six standard regimes.
//
// Lines are computed when first asked for and kept until the row or the
// regime changes; the matrix of the standard regimes does not depend on the
// schedule's regime and survives its change. A view that must not block
// asks for them a slice at a time (compute_lines, compute_matrix) and draws
// the rows whose line is ready (line_ready, matrix_ready).
//
// Every change (name, regime, a row added, put back, duplicated, moved or
// removed, rooms imported) can be undone, the last one only.
#pragma once

#include "room_row.h"
#include "row_line.h"
#include "totals.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace schedule {

// The design inlet and outlet, °C, as typed.
struct Regime {
    std::string inlet = "90";
    std::string outlet = "70";
    friend bool operator==(const Regime &, const Regime &) = default;
};

inline constexpr std::size_t regime_count = calc::coolant_regimes.size();

class Schedule {
  public:
    // separator: the system's decimal sign, for the totals and the files.
    explicit Schedule(char separator);
    // A schedule as opened: nothing to undo.
    Schedule(char separator, std::string object_name, Regime regime, std::vector<RoomRow> rows);

    char separator() const { return separator_; }

    const std::string &object_name() const { return object_name_; }
    void set_object_name(std::string name);

    const Regime &regime() const { return regime_; }
    void set_regime(Regime regime);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const RoomRow &row(std::size_t index) const { return *entries_.at(index).row; }

    // At the end.
    void add(RoomRow row);
    // Several at the end, as one change (an import).
    void add(std::vector<RoomRow> rows);
    // Puts a row back in its place after it was changed in its window.
    void replace(std::size_t index, RoomRow row);
    // A copy of the row right after it.
    void duplicate(std::size_t index);
    // The row at from goes to the place to (both indices of the schedule as
    // it stands), the rows between shift by one.
    void move(std::size_t from, std::size_t to);
    void remove(std::size_t index);

    bool can_undo() const { return undo_ != nullptr; }
    // Back to the schedule as it was before the last change; nothing to
    // undo after it.
    void undo();

    // Goes up by one at each change and undo: a view redraws when it moved.
    std::uint64_t revision() const { return revision_; }

    // The row's line at the schedule's regime, computed now if it is not
    // ready.
    const RowLine &line(std::size_t index) const;
    bool line_ready(std::size_t index) const;
    // The row's line at the standard regime calc::coolant_regimes[regime].
    const RowLine &matrix_line(std::size_t index, std::size_t regime) const;
    bool matrix_ready(std::size_t index, std::size_t regime) const;

    // Computes lines not ready yet, in row order, until the budget is spent
    // (at least one line when any is missing); true when all are ready.
    bool compute_lines(std::chrono::steady_clock::duration budget) const;
    bool compute_matrix(std::chrono::steady_clock::duration budget) const;

    // The sums and the list of devices at the schedule's regime (computes the
    // lines not ready).
    Totals totals() const;

  private:
    // What a row has shown so far. Shared by the copies of the entry that an
    // undo keeps: the lines depend on the row and the regime only.
    struct Lines {
        std::optional<Regime> regime_of_line;
        std::optional<RowLine> line;
        std::array<std::optional<RowLine>, regime_count> matrix;
    };
    struct Entry {
        std::shared_ptr<const RoomRow> row;
        std::shared_ptr<Lines> lines;
    };
    // The schedule as it stood before a change.
    struct State {
        std::string object_name;
        Regime regime;
        std::vector<Entry> entries;
    };

    static Entry entry_of(RoomRow row);
    void before_change();
    void changed();

    char separator_;
    std::string object_name_;
    Regime regime_;
    std::vector<Entry> entries_;
    std::unique_ptr<State> undo_;
    std::uint64_t revision_ = 0;
};

} // namespace schedule
