// The yardstick's floor for any window that shows text: the bare window with one line
// of Russian text in the main window's stand-in font, nothing else.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1097, 625);
    window.move(211, 155);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    QLabel label(QString::fromUtf8("Выбирите уровень напряжения"), &window);
    label.setFont(font);
    label.move(124, 198);
    window.show();
    return app.exec();
}
