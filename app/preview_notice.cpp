#include "app/preview_notice.h"

#include "app/notice_label.h"
#include "form/channel_slider.h"
#include "form/shape_control.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Long enough to read the longest notice, a contrast verdict, at an easy pace.
constexpr int kShownMs = 8000;
// From the rounded rectangle above and from the window's edges.
constexpr int kGapPx = 2;
// The smallest font a long notice is drawn in before it is cut short.
constexpr int kSmallestPixelSize = 9;

} // namespace

PreviewNotice::PreviewNotice(QWidget* window, const form::Form& form)
    : QObject(window), window_(window), form_(form) {
    expiry_.setSingleShot(true);
    expiry_.setInterval(kShownMs);
    connect(&expiry_, &QTimer::timeout, this, &PreviewNotice::hide);
    for (form::ShapeControl* shape : {form.shpFG, form.shpBG}) {
        // What the notice said no longer describes the colors shown.
        connect(shape, &form::ShapeControl::fillColorChanged, this, &PreviewNotice::hide);
    }
}

void PreviewNotice::show(const QString& text) {
    if (line_ == nullptr) {
        line_ = new NoticeLabel(window_);
    }
    place(text);
    line_->announce(text);
    expiry_.start();
}

// In the strip between the rounded rectangle and the top slider, which no control takes up:
// from the rectangle's left edge, moved left as far as a long line needs; a line wider than
// the window is drawn in a smaller font, down to kSmallestPixelSize, and cut short (with "…")
// only beyond that.
void PreviewNotice::place(const QString& text) {
    const QRect preview = form_.shpBG->geometry();
    const int top = preview.bottom() + 1 + kGapPx;
    const int bottom = form_.sldR->geometry().top() - 1;
    const double room = window_->width() - 2 * kGapPx;
    QFont font = window_->font();
    for (int size = QFontInfo(font).pixelSize() - 1;
         size >= kSmallestPixelSize && QFontMetricsF(font).horizontalAdvance(text) > room; --size) {
        font.setPixelSize(size);
    }
    line_->setFont(font);
    const QFontMetricsF metrics(font);
    // Whole pixels: a line one fraction of a pixel too narrow would be cut short.
    const int width = static_cast<int>(std::min(std::ceil(metrics.horizontalAdvance(text)), room));
    const int left = std::clamp(preview.left(), kGapPx, window_->width() - kGapPx - width);
    const int height = static_cast<int>(std::ceil(metrics.height()));
    line_->setGeometry(left, top, width, std::min(height, bottom - top + 1));
}

void PreviewNotice::hide() {
    expiry_.stop();
    if (line_ != nullptr) {
        line_->hide();
    }
}

} // namespace app
