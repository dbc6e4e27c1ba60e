#include "desktop/loupe_accessible.h"

#include "desktop/loupe.h"
#include "desktop/loupe_picture.h"

#include <QAccessibleWidget>

namespace desktop {
namespace {

// Read-only text without a caret or a selection: the color the loupe names.
class LoupeAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LoupeAccessible(Loupe* loupe) : QAccessibleWidget(loupe, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return QStringLiteral("Color under the pointer");
        case QAccessible::Description:
            return LoupeHint();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QString attributes(int offset, int* start, int* end) const override {
        // One run over the whole text, so that a screen reader reads all of it.
        *start = 0;
        *end = characterCount();
        (void)offset;
        return {};
    }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    QString shown() const { return static_cast<const Loupe*>(widget())->colorText(); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("desktop::Loupe")) {
        return new LoupeAccessible(static_cast<Loupe*>(object));
    }
    return nullptr;
}

} // namespace

void InstallLoupeAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

} // namespace desktop
