// Saves a rectangle of a real X screen as a PNG and prints the colors at given points of it:
//   x11-grab OUT.png X Y WIDTH HEIGHT [PX,PY | PX,PY,PW,PH ...]
// prints one line "PX,PY R G B" per point; a four-number argument stands for every point of
// that rectangle of the shot, row by row. Used by the real-window tests and the screenshot
// script.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

namespace {

void PrintColor(const QImage& shot, QPoint p) {
    const QColor c = shot.valid(p) ? shot.pixelColor(p) : QColor();
    std::printf("%d,%d %d %d %d\n", p.x(), p.y(), c.red(), c.green(), c.blue());
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Grab in device pixels, whatever scale the caller's environment asks the program for.
    qunsetenv("QT_SCALE_FACTOR");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 6) {
        std::fprintf(stderr,
                     "usage: x11-grab OUT.png X Y WIDTH HEIGHT [PX,PY | PX,PY,PW,PH ...]\n");
        return 2;
    }
    const QImage shot =
        QGuiApplication::primaryScreen()
            ->grabWindow(0, args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt())
            .toImage();
    if (!shot.save(args[1], "PNG")) {
        return 1;
    }
    for (qsizetype i = 6; i < args.size(); ++i) {
        const QStringList n = args[i].split(u',');
        const QPoint p(n.value(0).toInt(), n.value(1).toInt());
        if (n.size() != 4) {
            PrintColor(shot, p);
            continue;
        }
        // Clipped to the shot, so that a huge rectangle prints no more than the shot holds.
        const QRect area = QRect(p, QSize(n[2].toInt(), n[3].toInt())) & shot.rect();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                PrintColor(shot, {x, y});
            }
        }
    }
    return 0;
}
