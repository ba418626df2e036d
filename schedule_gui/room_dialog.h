// What «В ведомость» asks of the room a device goes to: its name, its heat
// loss in W and its air temperature, as the user types them; the schedule
// reads them.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace schedule_gui {

struct RoomTexts {
    QString name;
    QString loss;
    QString air;
};

class RoomDialog : public QDialog {
  public:
    // The boxes start with room's texts.
    RoomDialog(const RoomTexts &room, QWidget *parent);

    RoomTexts room() const;

    QLineEdit *name_box() const { return name_; }
    QLineEdit *loss_box() const { return loss_; }
    QLineEdit *air_box() const { return air_; }

  private:
    QLineEdit *name_;
    QLineEdit *loss_;
    QLineEdit *air_;
};

} // namespace schedule_gui
