#include "shell/window_builder.h"

#include "shell/caption_label.h"
#include "shell/channel_slider.h"
#include "shell/frame_control.h"
#include "shell/option_button.h"
#include "shell/shape_control.h"
#include "shell/text_field.h"
#include "shell/twips.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QHash>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <vector>

namespace shell {
namespace {

Qt::Alignment ToQtAlignment(TextAlign align) {
    switch (align) {
    case TextAlign::Center:
        return Qt::AlignHCenter;
    case TextAlign::Right:
        return Qt::AlignRight;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

void SetPaletteColor(QWidget* w, std::initializer_list<QPalette::ColorRole> roles,
                     std::int32_t colorValue) {
    QPalette p = w->palette();
    for (QPalette::ColorRole role : roles) {
        p.setColor(role, ToQColor(colorValue));
    }
    w->setPalette(p);
}

QWidget* CreateControl(const ControlSpec& spec, QWidget* parent) {
    const QString caption = QString::fromUtf8(spec.caption);
    switch (spec.kind) {
    case ControlKind::TextField: {
        auto* field = new TextField(parent);
        field->setText(caption);
        field->setAlignment(ToQtAlignment(spec.align) | Qt::AlignVCenter);
        if (spec.backColor) {
            SetPaletteColor(field, {QPalette::Base}, *spec.backColor);
        }
        if (spec.foreColor) {
            SetPaletteColor(field, {QPalette::Text}, *spec.foreColor);
        }
        return field;
    }
    case ControlKind::Frame: {
        auto* frame = new FrameControl(parent);
        SetPaletteColor(frame, {QPalette::Window}, spec.backColor.value_or(0));
        return frame;
    }
    case ControlKind::Shape: {
        auto* shape = new ShapeControl(spec.shape, spec.border, parent);
        shape->setFillColor(spec.backColor.value_or(0));
        shape->setTwipsGeometry(spec.left, spec.top, spec.width, spec.height);
        return shape;
    }
    case ControlKind::OptionButton: {
        auto* option = new OptionButton(parent);
        option->setText(caption);
        // Before any handler is connected: the window opens with this selection, it is not
        // a user's Click.
        option->setChecked(spec.selected);
        option->setAutoFillBackground(true);
        SetPaletteColor(option, {QPalette::Window, QPalette::Button}, spec.backColor.value_or(0));
        if (spec.foreColor) {
            SetPaletteColor(option, {QPalette::WindowText, QPalette::ButtonText}, *spec.foreColor);
        }
        return option;
    }
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        button->setDefault(false);
        if (spec.backColor) {
            SetPaletteColor(button, {QPalette::Button, QPalette::Window}, *spec.backColor);
        }
        return button;
    }
    case ControlKind::Slider:
        return new ChannelSlider(parent);
    case ControlKind::Label: {
        auto* label = new CaptionLabel(parent);
        label->setCaption(caption);
        label->setAlignment(ToQtAlignment(spec.align) | Qt::AlignTop);
        if (spec.foreColor) {
            SetPaletteColor(label, {QPalette::WindowText}, *spec.foreColor);
        }
        return label;
    }
    case ControlKind::Line:
        return new LineControl(spec.foreColor.value_or(0), spec.border ? spec.border->widthPx : 1,
                               parent);
    }
    return nullptr;
}

void Place(QWidget* widget, const ControlSpec& spec) {
    if (spec.kind == ControlKind::Shape) {
        return; // shapes place themselves from their twips
    }
    if (spec.kind == ControlKind::Line) {
        // A vertical or horizontal line as a bar of its width centred on its path.
        const int thickness = spec.border ? spec.border->widthPx : 1;
        const QRect path = TwipsRect(spec.left, spec.top, spec.width, spec.height);
        widget->setGeometry(
            spec.width == 0
                ? QRect(path.left() - thickness / 2, path.top(), thickness, path.height())
                : QRect(path.left(), path.top() - thickness / 2, path.width(), thickness));
        return;
    }
    QRect r = TwipsRect(spec.left, spec.top, spec.width, spec.height);
    if (spec.autoSize) {
        // A label that sizes to its caption grows when the font needs more room; it never
        // clips its text.
        const QSize hint = widget->sizeHint();
        r.setWidth(std::max(r.width(), hint.width()));
        r.setHeight(std::max(r.height(), hint.height()));
    }
    widget->setGeometry(r);
}

void ConnectShortcut(const ControlSpec& spec, QWidget* widget, QWidget* window) {
    if (spec.shortcut[0] == '\0') {
        return;
    }
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(spec.shortcut)), window);
    shortcut->setContext(Qt::WindowShortcut);
    if (auto* frame = qobject_cast<FrameControl*>(widget)) {
        QObject::connect(shortcut, &QShortcut::activated, frame, &FrameControl::press);
    } else if (auto* label = qobject_cast<CaptionLabel*>(widget)) {
        QObject::connect(shortcut, &QShortcut::activated, label, &CaptionLabel::press);
    }
}

QString AccessibleDescription(const ControlSpec& spec) {
    QString text = QString::fromUtf8(spec.accessibleDescription);
    if (spec.shortcut[0] != '\0') {
        if (!text.isEmpty()) {
            text += QStringLiteral(". ");
        }
        text += QStringLiteral("Shortcut: ") + QString::fromLatin1(spec.shortcut);
    }
    return text;
}

} // namespace

QString DescribedFontFamily() {
    // Resolved once: handing Qt the whole chain makes it search fallbacks for every font.
    static const QString family = [] {
        for (const char* name : kFontFamilies) {
            const QString candidate = QString::fromLatin1(name);
            if (QFontDatabase::hasFamily(candidate)) {
                return candidate;
            }
        }
        return QString(); // the system's default face
    }();
    return family;
}

QFont DescribedFont(const FontSpec& spec) {
    QFont font;
    font.setFamily(DescribedFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(spec.points * 20 / kTwipsPerPixel)));
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    return font;
}

void BuildWindow(QWidget* window) {
    const WindowSpec& ws = MainWindowSpec();
    window->setObjectName(QString::fromLatin1(ws.name));
    window->setWindowTitle(QString::fromUtf8(ws.caption));
    window->setAccessibleName(QString::fromUtf8(ws.caption));
    // Fixed single border: a minimize box, a close box and a system menu, no maximize box.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    window->setFixedSize(TwipsToPixels(ws.innerWidth), TwipsToPixels(ws.innerHeight));
    window->setAutoFillBackground(true);
    SetPaletteColor(window, {QPalette::Window}, ws.backColor);
    window->setFont(DescribedFont(ws.defaultFont));

    QHash<QString, QWidget*> byName;
    std::vector<QWidget*> created;
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const ControlSpec& spec : ControlSpecs()) {
        QWidget* parent = spec.parent ? byName.value(QString::fromLatin1(spec.parent)) : window;
        Q_ASSERT(parent != nullptr);
        QWidget* widget = CreateControl(spec, parent);
        widget->setObjectName(QString::fromLatin1(spec.name));
        if (spec.shortcut[0] != '\0') {
            // Set before anything asks for the control's accessible interface.
            widget->setProperty(kShortcutProperty, QString::fromLatin1(spec.shortcut));
        }
        if (spec.font) {
            widget->setFont(DescribedFont(*spec.font));
        }
        if (spec.tooltip[0] != '\0') {
            widget->setToolTip(QString::fromUtf8(spec.tooltip));
        }
        widget->setAccessibleName(QString::fromUtf8(spec.accessibleName));
        widget->setAccessibleDescription(AccessibleDescription(spec));
        Place(widget, spec);
        ConnectShortcut(spec, widget, window);
        if (spec.tabIndex && widget->focusPolicy() != Qt::NoFocus) {
            tabStops.emplace_back(*spec.tabIndex, widget);
        }
        byName.insert(widget->objectName(), widget);
        created.push_back(widget);
    }

    // Qt draws later siblings above earlier ones; the description wants the reverse.
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        (*it)->raise();
    }

    std::sort(tabStops.begin(), tabStops.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    }
}

} // namespace shell
