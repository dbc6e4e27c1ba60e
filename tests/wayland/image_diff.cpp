// Compares two pictures pixel by pixel, for the Wayland desktop test:
//   image-diff A B
// prints "WxH WxH DIFFERING MAX": both sizes, how many pixels differ where both have one, and
// the largest difference of one channel. Exits 2 when a picture does not load.
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: image-diff A B\n");
        return 2;
    }
    const QImage a = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (a.isNull() || b.isNull()) {
        std::fprintf(stderr, "image-diff: %s does not load\n", a.isNull() ? argv[1] : argv[2]);
        return 2;
    }
    long differing = 0;
    int largest = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            differing += d > 0 ? 1 : 0;
            largest = std::max(largest, d);
        }
    }
    std::printf("%dx%d %dx%d %ld %d\n", a.width(), a.height(), b.width(), b.height(), differing,
                largest);
    return 0;
}
