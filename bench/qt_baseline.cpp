// qt_baseline WIDTH HEIGHT [label]: the smallest start of a Qt Widgets
// program, one empty window of the given size in pixels and nothing else,
// ended at the same point as calc_start ends a calculator: right after it is
// shown. With "label" the window holds one line of text, for reference: it
// shows what the first font alone costs.
#include <QApplication>
#include <QLabel>
#include <QMetaObject>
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
    window.show();
    QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}
