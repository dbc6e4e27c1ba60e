#include "app/notice_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace app {
namespace {

// A notification: screen readers speak an object of this role each time it is shown, where
// they pass over an alert that appears without the focus (Orca among them).
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* NoticeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("app::NoticeLabel")) {
        return new NotificationAccessible(static_cast<NoticeLabel*>(object));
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
    // Shown anew, the notification is spoken anew: the bridge to AT-SPI tells its showing.
    show();
    raise();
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
