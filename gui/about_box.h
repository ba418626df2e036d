// The short «О программе» box that F1 opens over a calculator window: the
// program by what people call it and its version, what it calculates in
// one line where the program tells it, and the window's own caption.
#pragma once

#include <QString>

class QWidget;

namespace gui {

// A modal box with one OK button over the window; returns when it is closed.
void show_about(QWidget &window, const QString &program, const QString &summary);

} // namespace gui
