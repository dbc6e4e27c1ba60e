#include "app/preview_notice.h"

#include "app/notice_label.h"
#include "form/caption_label.h"
#include "form/channel_slider.h"
#include "form/shape_control.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Long enough to read the longest one-line notice at an easy pace; a wrapped one stays this
// long on each of its parts.
constexpr int kShownMs = 8000;
constexpr int kPartShownMs = 6000;
// From the rounded rectangle above.
constexpr int kGapPx = 2;
// The longest a notice waits for the window's focus to come back, as it does within a few
// milliseconds after a menu closes.
constexpr int kFocusWaitMs = 300;

// Whether the windowing system hands the focus back to the window once a menu has gone, as
// every desktop does; the platforms without a screen never do.
bool FocusComesBack() {
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && platform != u"minimal";
}

// The nearest any control comes to the window's left edge: the window's own margin.
int WindowMargin(const QWidget& window) {
    int margin = window.width();
    for (const QWidget* c : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!c->objectName().isEmpty() && c->objectName() != u"previewNotice") {
            margin = std::min(margin, c->geometry().left());
        }
    }
    return std::max(margin, 0);
}

} // namespace

QStringList WrappedLines(const QString& text, const QFont& font, qreal width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

PreviewNotice::PreviewNotice(QWidget* window, const form::Form& form)
    : QObject(window), window_(window), form_(form) {
    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, &PreviewNotice::next);
    for (form::ShapeControl* shape : {form.shpFG, form.shpBG}) {
        // What the notice said no longer describes the colors shown.
        connect(shape, &form::ShapeControl::fillColorChanged, this, &PreviewNotice::hide);
    }
    focusWait_.setSingleShot(true);
    focusWait_.setInterval(kFocusWaitMs);
    connect(&focusWait_, &QTimer::timeout, this, &PreviewNotice::announcePending);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused != nullptr && focusWait_.isActive()) {
            announcePending();
        }
    });
}

void PreviewNotice::show(const QString& text) {
    // A menu's choice runs once the menu has gone and before the window has the focus back;
    // Orca drops a notification shown in between among the events of the window's return.
    if (QGuiApplication::focusWindow() == nullptr && window_->isActiveWindow() &&
        FocusComesBack()) {
        pending_ = text;
        focusWait_.start();
        return;
    }
    announce(text);
}

void PreviewNotice::announcePending() {
    focusWait_.stop();
    announce(pending_);
}

void PreviewNotice::announce(const QString& text) {
    if (line_ == nullptr) {
        line_ = new NoticeLabel(window_);
        // The captions' size, or the window's where that is larger; never smaller.
        QFont font = window_->font();
        if (QFontInfo(form_.lblFG->font()).pixelSize() > QFontInfo(font).pixelSize()) {
            font.setPixelSize(QFontInfo(form_.lblFG->font()).pixelSize());
        }
        line_->setFont(font);
        place();
    }
    const QFontMetricsF metrics(line_->font());
    const int perPart = std::max(1, static_cast<int>(line_->height() / metrics.lineSpacing()));
    const QStringList lines = WrappedLines(text, line_->font(), line_->width());
    parts_.clear();
    for (qsizetype i = 0; i < lines.size(); i += perPart) {
        parts_ << lines.mid(i, perPart).join(u'\n');
    }
    part_ = 0;
    line_->announce(text, parts_.value(0));
    expiry_.start(parts_.size() > 1 ? kPartShownMs : kShownMs);
}

void PreviewNotice::next() {
    if (++part_ >= parts_.size()) {
        hide();
        return;
    }
    line_->showPart(parts_[part_]);
    expiry_.start(kPartShownMs);
}

// In the strip between the rounded rectangle and the top slider, which no control takes up:
// from the rectangle's left edge to the window's margin, whatever the message.
void PreviewNotice::place() {
    const QRect preview = form_.shpBG->geometry();
    const int top = preview.bottom() + 1 + kGapPx;
    const int bottom = form_.sldR->geometry().top() - 1;
    const int right = window_->width() - 1 - WindowMargin(*window_);
    line_->setGeometry(QRect(QPoint(preview.left(), top), QPoint(right, bottom)));
}

void PreviewNotice::hide() {
    focusWait_.stop();
    expiry_.stop();
    if (line_ != nullptr) {
        line_->hide();
    }
}

} // namespace app
