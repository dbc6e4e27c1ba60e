// A small program for the real-X pick test: a window of a known color with a window-wide Esc
// that quits, as the program's own window has, and a screen pick on each "pick" line of its
// standard input, given up on an "abandon" line. It prints "ready WINDOW-ID", then
// "picked R G B", "cancelled" or "failed REASON" for each pick ("abandoned" for one given up),
// and "quit" if Esc ever reaches the window.
#include "desktop/picker_factory.h"

#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QSocketNotifier>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <unistd.h>

namespace {

void Say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("pick driver"));
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(12, 34, 56));
    window.setPalette(palette);
    window.resize(320, 200);
    auto* layout = new QVBoxLayout(&window);
    layout->addStretch();
    auto* quit = new QPushButton(QStringLiteral("Quit"), &window);
    layout->addWidget(quit);
    QObject::connect(quit, &QPushButton::clicked, &app, [&app] {
        Say(QStringLiteral("quit"));
        app.quit();
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, quit, &QPushButton::click);
    window.move(40, 40);
    window.show();
    window.activateWindow();
    quit->setFocus();

    std::unique_ptr<desktop::ScreenPicker> picker;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char line[64] = {};
        const ssize_t n = read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0) {
            app.quit();
            return;
        }
        const QByteArray command = QByteArray(line).trimmed();
        if (command == "abandon" && picker) {
            picker->abandon();
            Say(QStringLiteral("abandoned"));
            return;
        }
        if (command != "pick") {
            return;
        }
        picker = desktop::MakeScreenPicker(&window);
        QObject::connect(picker.get(), &desktop::ScreenPicker::picked, &app, [](color::Rgb c) {
            Say(QStringLiteral("picked %1 %2 %3").arg(c.r).arg(c.g).arg(c.b));
        });
        QObject::connect(picker.get(), &desktop::ScreenPicker::cancelled, &app,
                         [] { Say(QStringLiteral("cancelled")); });
        QObject::connect(picker.get(), &desktop::ScreenPicker::failed, &app,
                         [](const QString& reason) { Say(QStringLiteral("failed ") + reason); });
        picker->start();
        Say(QStringLiteral("picking"));
    });
    QTimer::singleShot(300, &app, [&] { Say(QStringLiteral("ready %1").arg(window.winId())); });
    return app.exec();
}
