#include "form/caption_label.h"

#include "form/qt_color.h"

#include <QMouseEvent>

namespace form {
namespace {
// Far more characters than any label of the window can show on one line.
constexpr qsizetype kShownLineLength = 400;
} // namespace

QString DisplayedCaption(const QString& caption) {
    QString shown;
    shown.reserve(std::min(caption.size(), 2 * kShownLineLength + 1));
    qsizetype lineLength = 0;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == u'\r' && i + 1 < caption.size() && caption[i + 1] == u'\n') {
            continue; // the line feed that follows breaks the line
        }
        if (c == u'\n') {
            shown += c;
            lineLength = 0;
        } else if (lineLength < kShownLineLength) {
            shown += c;
            ++lineLength;
        }
    }
    return shown;
}

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
    // User text reaches the summary captions, so it is never read as markup.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

void CaptionLabel::setCaption(const QString& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    setText(DisplayedCaption(caption_));
}

std::int32_t CaptionLabel::foreColor() const {
    return ToColorValue(palette().color(QPalette::WindowText));
}

void CaptionLabel::setForeColor(std::int32_t colorValue) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(colorValue));
    setPalette(p);
}

// Taking the press makes the release come here, whatever button it was.
void CaptionLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (rect().contains(event->position().toPoint())) {
        emit mouseUp(event->button(), event->modifiers(), event->position());
    }
}

} // namespace form
