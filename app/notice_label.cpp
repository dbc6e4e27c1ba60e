#include "app/notice_label.h"

#include "app/shown_text_accessible.h"

#include <QAccessible>
#include <QPainter>

namespace app {
namespace {

// A notification: screen readers speak an object of this role each time it is shown, where
// they pass over an alert that appears without the focus (Orca among them).
QAccessibleInterface* NoticeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("app::NoticeLabel")) {
        return new ShownTextAccessible<QLabel>(static_cast<NoticeLabel*>(object),
                                               QAccessible::Notification);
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
