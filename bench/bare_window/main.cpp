// The yardsticks of the start-up benchmark: a Qt Widgets program that shows
// one empty dialog (or, with "--text", a dialog with one line of text, which
// makes Qt load its font database as every window with words must) and
// closes as soon as it is up, as the program does under ZERUDI_QUIT_WHEN_SHOWN.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog window;
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        (new QVBoxLayout(&window))->addWidget(new QLabel(QStringLiteral("Call sign ABCD7")));
    QTimer::singleShot(0, &window, &QDialog::accept);
    window.exec();
    return 0;
}
