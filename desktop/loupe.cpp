#include "desktop/loupe.h"

#include "desktop/loupe_picture.h"
#include "desktop/loupe_placement.h"

#include <QPainter>
#include <QScreen>

namespace desktop {

Loupe::Loupe()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint) {
    setObjectName(QStringLiteral("loupe"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(LoupeSize());
}

void Loupe::showAt(const QImage& sample, int averageSize, QPoint device, QScreen* screen) {
    sample_ = sample;
    averageSize_ = averageSize;
    if (screen != nullptr) {
        setScreen(screen);
        move(LogicalFromDevice(device, screen->geometry().topLeft(), screen->devicePixelRatio()));
    }
    show();
    update();
}

void Loupe::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintLoupe(painter, sample_, averageSize_);
}

} // namespace desktop
