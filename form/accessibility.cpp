#include "form/accessibility.h"

#include "color/color_value.h"
#include "form/caption_label.h"
#include "form/frame_control.h"
#include "form/shape_control.h"
#include "form/text_field.h"
#include "form/text_field_accessible.h"
#include "form/window_builder.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace form {
namespace {

bool HasShortcut(const QWidget* w) {
    return w->property(kShortcutProperty).isValid();
}

// A control without a tab stop that acts when clicked is a button to assistive tools, which
// press it here; asked each time, since the interface may be made before the control is done.
template <typename Control> class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(Control* control, QAccessible::Role plainRole)
        : QAccessibleWidget(control, plainRole), plainRole_(plainRole) {}

    QAccessible::Role role() const override {
        return HasShortcut(widget()) ? QAccessible::Button : plainRole_;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget())) {
                return label->text(); // a label without a name of its own reads its caption
            }
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return HasShortcut(widget()) ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && HasShortcut(widget())) {
            static_cast<Control*>(widget())->press();
        }
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName != pressAction() || !HasShortcut(widget())) {
            return {};
        }
        return {widget()->property(kShortcutProperty).toString()};
    }

private:
    QAccessible::Role plainRole_;
};

class ShapeAccessible : public QAccessibleWidget {
public:
    explicit ShapeAccessible(ShapeControl* shape)
        : QAccessibleWidget(shape, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description) {
            return QAccessibleWidget::text(t);
        }
        const std::int32_t c = static_cast<ShapeControl*>(widget())->fillColor();
        const QString channels = QStringLiteral("Red %1, green %2, blue %3")
                                     .arg(color::RedOf(c))
                                     .arg(color::GreenOf(c))
                                     .arg(color::BlueOf(c));
        // What the program says about the shape besides its color follows it.
        const QString more = widget()->accessibleDescription();
        return more.isEmpty() ? channels : channels + QStringLiteral(". ") + more;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("form::FrameControl")) {
        return new PressableAccessible<FrameControl>(static_cast<FrameControl*>(object),
                                                     QAccessible::Grouping);
    }
    if (className == QLatin1String("form::ShapeControl")) {
        return new ShapeAccessible(static_cast<ShapeControl*>(object));
    }
    if (className == QLatin1String("form::TextField")) {
        return MakeTextFieldAccessible(static_cast<TextField*>(object));
    }
    if (className == QLatin1String("form::CaptionLabel")) {
        return new PressableAccessible<CaptionLabel>(static_cast<CaptionLabel*>(object),
                                                     QAccessible::StaticText);
    }
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

} // namespace form
