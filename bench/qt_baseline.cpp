// qt_baseline WIDTH HEIGHT [label]: the smallest start of a Qt Widgets
// program, one empty window of the given size in pixels and nothing else,
// ended at the same point as calc_start ends a calculator: once its first
// frame has been painted. With "label" the window holds one line of text,
// for reference: it shows what the first font alone costs.
#include "first_frame.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <iostream>

int main(int argc, char **argv) {
    if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "label") == 0)) {
        std::cerr << "usage: qt_baseline WIDTH HEIGHT [label]\n";
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    QWidget window;
    window.setFixedSize(width, height);
    if (argc == 4)
        (new QLabel(QStringLiteral("T=60 °C"), &window))->adjustSize();
    bench::quit_after_first_frame(window);
    window.show();
    return app.exec();
}
