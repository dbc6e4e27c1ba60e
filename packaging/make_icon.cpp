// Writes the program's icon for the desktop's icon theme, from the picture the window draws:
//   make-icon SIZE OUT.png   the picture drawn at SIZE x SIZE pixels
//   make-icon svg OUT.svg    the same picture as scalable vector graphics
#include "form/window_icon.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

QString Number(double v) {
    return QString::number(v, 'f', 3);
}

// SVG path data of a painter path: moves, lines and cubic curves, as QPainterPath holds them.
QString PathData(const QPainterPath& path) {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += QStringLiteral("M%1 %2").arg(Number(e.x), Number(e.y));
        } else if (e.isLineTo()) {
            d += QStringLiteral("L%1 %2").arg(Number(e.x), Number(e.y));
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(Number(e.x), Number(e.y), Number(c2.x), Number(c2.y), Number(end.x),
                          Number(end.y));
            i += 2;
        }
    }
    return d + QLatin1Char('Z');
}

bool WriteSvg(const QString& out) {
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    QTextStream svg(&file);
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
           "viewBox=\"0 0 32 32\">\n";
    for (const form::IconArea& area : form::IconAreas()) {
        svg << "  <path fill=\"" << area.color.name() << "\" d=\"" << PathData(area.shape)
            << "\"/>\n";
    }
    svg << "</svg>\n";
    svg.flush();
    return file.error() == QFileDevice::NoError;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        return 2;
    }
    const QString what = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (what == QLatin1String("svg")) {
        return WriteSvg(out) ? 0 : 1;
    }
    bool ok = false;
    const int size = what.toInt(&ok);
    if (!ok || size < 1 || size > 1024) {
        return 2;
    }
    return form::IconImage(size).save(out, "PNG") ? 0 : 1;
}
