#include "app/preview_notice.h"

#include "app/plain_tool_tip.h"
#include "form/shape_control.h"

#include <QGuiApplication>
#include <QToolTip>
#include <QWindow>

namespace app {
namespace {

// Qt puts a tooltip 2 pixels right of the point it is given and one cursor height (16 device
// pixels) below it.
QPoint TipOffset(const QWidget* widget) {
    return QPoint(2, qRound(16 / widget->devicePixelRatioF()));
}

// How long a notice waits for the focus to come back to the window; one that comes later would
// answer a command the user has long left behind.
constexpr int kFocusWaitMs = 1000;

} // namespace

PreviewNotice::PreviewNotice(QWidget* window, const form::Form& form)
    : QObject(window), form_(form) {
    for (form::ShapeControl* shape : {form.shpFG, form.shpBG}) {
        connect(shape, &form::ShapeControl::fillColorChanged, this, &PreviewNotice::hide);
    }
}

void PreviewNotice::show(const QString& text) {
    shown_ = PlainToolTip(text);
    asked_.start();
    showOnceFocused();
}

void PreviewNotice::showOnceFocused() {
    if (shown_.isEmpty() || asked_.hasExpired(kFocusWaitMs)) {
        return; // a change of color came first, or the focus stayed elsewhere
    }
    form::ShapeControl* preview = form_.shpBG;
    if (QGuiApplication::focusWindow() != preview->window()->windowHandle()) {
        // A menu that has just closed hands the focus back to the window a moment later, and
        // that would hide a tooltip shown before it.
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                &PreviewNotice::showOnceFocused, Qt::SingleShotConnection);
        return;
    }
    const QPoint below = preview->mapToGlobal(QPoint(0, preview->height()));
    QToolTip::showText(below - TipOffset(preview), shown_, preview);
}

void PreviewNotice::hide() {
    // What the notice said no longer describes the colors shown.
    if (QToolTip::isVisible() && QToolTip::text() == shown_) {
        QToolTip::hideText();
    }
    shown_.clear();
}

} // namespace app
