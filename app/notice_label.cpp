#include "app/notice_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace app {
namespace {

class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* NoticeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("app::NoticeLabel")) {
        return new AlertAccessible(static_cast<NoticeLabel*>(object));
    }
    return nullptr;
}

} // namespace

NoticeLabel::NoticeLabel(QWidget* window) : QLabel(window) {
    static const bool installed = [] {
        QAccessible::installFactory(&NoticeAccessible);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("previewNotice"));
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void NoticeLabel::announce(const QString& text, const QString& part) {
    hide();
    part_ = part;
    setText(text);
    show();
    raise();
    // Qt's event for an alert; the bridge to AT-SPI tells the showing of the alert above.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void NoticeLabel::showPart(const QString& part) {
    part_ = part;
    update();
}

void NoticeLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, part_);
}

} // namespace app
