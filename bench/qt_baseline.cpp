// qt_baseline WIDTH HEIGHT: the smallest start of a Qt Widgets program, one
// empty window of the given size in pixels and nothing else, ended at the
// same point as calc_start ends a calculator: right after it is shown.
#include <QApplication>
#include <QMetaObject>
#include <QWidget>

#include <cstdlib>
#include <iostream>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::cerr << "usage: qt_baseline WIDTH HEIGHT\n";
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    QWidget window;
    window.setFixedSize(width, height);
    window.show();
    QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}
