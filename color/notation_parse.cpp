// TEMPORARY stand-in until the notations branch lands.
#include "color/notation_parse.h"

#include <QColor>

namespace color {

std::optional<Rgb> ParseColor(QStringView text) {
    text = text.trimmed();
    if (text.size() > 40) {
        return std::nullopt;
    }
    QString t = text.toString();
    if (t.size() == 6 && !t.startsWith(u'#')) {
        t.prepend(u'#');
    }
    if (t.size() == 7 && t.startsWith(u'#')) {
        bool ok = false;
        const uint v = t.mid(1).toUInt(&ok, 16);
        if (ok) {
            return Rgb{int(v >> 16), int((v >> 8) & 255), int(v & 255)};
        }
        return std::nullopt;
    }
    if (t.startsWith(u'#') && t.size() != 4) {
        return std::nullopt;
    }
    const QColor q = QColor::fromString(t);
    if (!q.isValid()) {
        return std::nullopt;
    }
    return Rgb{q.red(), q.green(), q.blue()};
}

} // namespace color
