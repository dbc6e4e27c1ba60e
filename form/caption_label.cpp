#include "form/caption_label.h"

#include "form/qt_color.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <utility>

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

void CaptionLabel::setPaintFilter(PaintFilter filter) {
    paintFilter_ = std::move(filter);
    update();
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    if (!paintFilter_) {
        QLabel::paintEvent(event);
        return;
    }
    // As QLabel draws a plain text with no frame, margin or indent, in the filtered color.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    option.palette.setColor(foregroundRole(), ToQColor(paintFilter_(foreColor())));
    const bool rightToLeft = text().isRightToLeft();
    const Qt::Alignment align =
        QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment());
    const int flags = int(align) | Qt::TextExpandTabs | (wordWrap() ? Qt::TextWordWrap : 0) |
                      (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(),
                          foregroundRole());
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
