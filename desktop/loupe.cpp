#include "desktop/loupe.h"

#include "desktop/loupe_accessible.h"
#include "desktop/loupe_picture.h"
#include "desktop/loupe_placement.h"

#include <QAccessible>
#include <QPainter>
#include <QScreen>

namespace desktop {

Loupe::Loupe()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint) {
    InstallLoupeAccessibility();
    setObjectName(QStringLiteral("loupe"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(LoupeSize());
}

void Loupe::showAt(const QImage& sample, int averageSize, QPoint device, QScreen* screen) {
    const QString before = colorText();
    sample_ = sample;
    averageSize_ = averageSize;
    if (const QString now = colorText(); now != before) {
        QAccessibleTextUpdateEvent changed(this, 0, before, now);
        QAccessible::updateAccessibility(&changed);
    }
    if (screen != nullptr) {
        setScreen(screen);
        move(LogicalFromDevice(device, screen->geometry().topLeft(), screen->devicePixelRatio()));
    }
    show();
    update();
}

QString Loupe::colorText() const {
    return LoupeColorText(sample_, averageSize_);
}

void Loupe::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintLoupe(painter, sample_, averageSize_);
}

} // namespace desktop
