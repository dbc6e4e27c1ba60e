// What assistive tools see of a line the program draws itself (the notice, the marker): an
// object of the given role whose name is the whole text the widget holds, however it is drawn.
#pragma once

#include <QAccessibleWidget>

namespace app {

template <typename Widget> class ShownTextAccessible : public QAccessibleWidget {
public:
    ShownTextAccessible(Widget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const Widget*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

} // namespace app
