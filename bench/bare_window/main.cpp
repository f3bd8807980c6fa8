// The yardstick of the start-up benchmark: a Qt Widgets program that shows one
// empty dialog and closes as soon as it is up, as the program does under
// ZERUDI_QUIT_WHEN_SHOWN.
#include <QApplication>
#include <QDialog>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog window;
    QTimer::singleShot(0, &window, &QDialog::accept);
    window.exec();
    return 0;
}
