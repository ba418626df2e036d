// "Другие режимы…": a small modal table of the device of the window at the
// standard coolant regimes, one row a regime with its inlet, outlet and
// result, and a button that copies the table.
#pragma once

#include "coolant_regimes.h"

#include <QDialog>

#include <vector>

class QTableWidget;

namespace gui {

class RegimesDialog : public QDialog {
  public:
    RegimesDialog(std::vector<calc::RegimeResult> results, const QFont &font, QWidget *parent);

    QTableWidget *table() const { return table_; }

  private:
    void copy_table() const;

    std::vector<calc::RegimeResult> results_;
    QTableWidget *table_;
};

} // namespace gui
