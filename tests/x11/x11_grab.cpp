// Saves a rectangle of a real X screen as a PNG: x11-grab OUT.png X Y WIDTH HEIGHT
// Used by the real-window tests and by the screenshot script.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: x11-grab OUT.png X Y WIDTH HEIGHT\n");
        return 2;
    }
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
        0, args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt());
    return shot.save(args[1], "PNG") ? 0 : 1;
}
