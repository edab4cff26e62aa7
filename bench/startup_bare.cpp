// The yardstick: one empty Qt Widgets window of the main window's size, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1097, 625);
    window.move(211, 155);
    window.show();
    return app.exec();
}
