#include "form/window_builder.h"

#include "form/caption_label.h"
#include "form/channel_slider.h"
#include "form/flat_face_style.h"
#include "form/frame_control.h"
#include "form/option_button.h"
#include "form/qt_color.h"
#include "form/shape_control.h"
#include "form/slider_style.h"
#include "form/text_field.h"
#include "form/twips.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <vector>

namespace form {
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

QWidget* MakeTextField(const ControlDescription& control, QWidget* parent) {
    auto* field = new TextField(parent);
    field->setText(QString::fromUtf8(control.caption));
    field->setAlignment(ToQtAlignment(control.align) | Qt::AlignVCenter);
    if (control.backColor) {
        SetPaletteColor(field, {QPalette::Base}, *control.backColor);
    }
    if (control.foreColor) {
        SetPaletteColor(field, {QPalette::Text}, *control.foreColor);
    }
    return field;
}

QWidget* MakeOptionButton(const ControlDescription& control, QWidget* parent) {
    auto* option = new OptionButton(parent);
    option->setText(QString::fromUtf8(control.caption));
    // Before any handler is connected: the window opens with this selection, it is not a
    // user's Click.
    option->setChecked(control.selected);
    option->setAutoFillBackground(true);
    SetPaletteColor(option, {QPalette::Window, QPalette::Button}, control.backColor.value_or(0));
    if (control.foreColor) {
        SetPaletteColor(option, {QPalette::WindowText, QPalette::ButtonText}, *control.foreColor);
    }
    return option;
}

QWidget* MakeCommandButton(const ControlDescription& control, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(control.caption), parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    if (control.backColor) {
        SetPaletteColor(button, {QPalette::Button, QPalette::Window}, *control.backColor);
    }
    // Drawn in its back color rather than in the style's shaded button color.
    auto* style = new FlatFaceStyle;
    style->setParent(button);
    button->setStyle(style);
    return button;
}

QWidget* MakeLabel(const ControlDescription& control, QWidget* parent) {
    auto* label = new CaptionLabel(parent);
    label->setCaption(QString::fromUtf8(control.caption));
    label->setAlignment(ToQtAlignment(control.align) | Qt::AlignTop);
    if (control.foreColor) {
        SetPaletteColor(label, {QPalette::WindowText}, *control.foreColor);
    }
    return label;
}

QWidget* CreateControl(const ControlDescription& control, QWidget* parent) {
    switch (control.kind) {
    case ControlKind::TextField:
        return MakeTextField(control, parent);
    case ControlKind::Frame: {
        auto* frame = new FrameControl(parent);
        SetPaletteColor(frame, {QPalette::Window}, control.backColor.value_or(0));
        return frame;
    }
    case ControlKind::Shape: {
        auto* shape = new ShapeControl(control.shape, control.border, parent);
        shape->setFillColor(control.backColor.value_or(0));
        shape->setTwipsGeometry(control.left, control.top, control.width, control.height);
        return shape;
    }
    case ControlKind::OptionButton:
        return MakeOptionButton(control, parent);
    case ControlKind::CommandButton:
        return MakeCommandButton(control, parent);
    case ControlKind::Slider:
        return new ChannelSlider(parent);
    case ControlKind::Label:
        return MakeLabel(control, parent);
    case ControlKind::Line:
        return new LineControl(control.foreColor.value_or(0),
                               control.border ? control.border->widthPx : 1, parent);
    }
    return nullptr;
}

void Place(QWidget* widget, const ControlDescription& control) {
    if (control.kind == ControlKind::Shape) {
        return; // shapes place themselves from their twips
    }
    if (control.kind == ControlKind::Line) {
        // A vertical or horizontal line as a bar of its width centred on its path.
        const int thickness = control.border ? control.border->widthPx : 1;
        const QRect path = TwipsRect(control.left, control.top, control.width, control.height);
        widget->setGeometry(
            control.width == 0
                ? QRect(path.left() - thickness / 2, path.top(), thickness, path.height())
                : QRect(path.left(), path.top() - thickness / 2, path.width(), thickness));
        return;
    }
    QRect r = TwipsRect(control.left, control.top, control.width, control.height);
    if (control.autoSize) {
        // A label that sizes to its caption grows when the font needs more room; it never
        // clips its text.
        const QSize hint = widget->sizeHint();
        r.setWidth(std::max(r.width(), hint.width()));
        r.setHeight(std::max(r.height(), hint.height()));
    }
    widget->setGeometry(r);
}

void ConnectShortcut(const ControlDescription& control, QWidget* widget, QWidget* window) {
    if (control.shortcut[0] == '\0') {
        return;
    }
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(control.shortcut)), window);
    shortcut->setContext(Qt::WindowShortcut);
    if (auto* frame = qobject_cast<FrameControl*>(widget)) {
        QObject::connect(shortcut, &QShortcut::activated, frame, &FrameControl::press);
    } else if (auto* label = qobject_cast<CaptionLabel*>(widget)) {
        QObject::connect(shortcut, &QShortcut::activated, label, &CaptionLabel::press);
    }
}

// Makes font the application font until it goes out of scope. A text field lays out its empty
// text in the application font while it is constructed, before it takes its parent's font:
// with the window's font as the application font then, the window needs no font engine for
// the application font at all. Tooltips and message boxes are shown later, in the restored
// fonts.
class ApplicationFontDuringBuild {
public:
    explicit ApplicationFontDuringBuild(const QFont& font) : saved_(QApplication::font()) {
        for (const char* name : kClassesWithFonts) {
            const QFont classFont = QApplication::font(name);
            if (classFont != saved_) {
                classFonts_.emplace_back(name, classFont);
            }
        }
        QApplication::setFont(font);
    }
    ~ApplicationFontDuringBuild() {
        // Setting the application font drops the fonts the desktop theme gave single classes;
        // they are set again, the classes without one still follow the application font.
        QApplication::setFont(saved_);
        for (const auto& [name, classFont] : classFonts_) {
            QApplication::setFont(classFont, name);
        }
    }
    ApplicationFontDuringBuild(const ApplicationFontDuringBuild&) = delete;
    ApplicationFontDuringBuild& operator=(const ApplicationFontDuringBuild&) = delete;

private:
    // The classes a Qt platform theme can give a font of their own.
    static constexpr const char* kClassesWithFonts[] = {"QMenu",
                                                        "QMenuBar",
                                                        "QMenuItem",
                                                        "QMessageBox",
                                                        "QLabel",
                                                        "QTipLabel",
                                                        "QStatusBar",
                                                        "QMdiSubWindowTitleBar",
                                                        "QDockWidgetTitle",
                                                        "QPushButton",
                                                        "QCheckBox",
                                                        "QRadioButton",
                                                        "QToolButton",
                                                        "QAbstractItemView",
                                                        "QListView",
                                                        "QHeaderView",
                                                        "QListBox",
                                                        "QComboMenuItem",
                                                        "QComboLineEdit",
                                                        "QSmallFont",
                                                        "QMiniFont"};

    QFont saved_;
    std::vector<std::pair<const char*, QFont>> classFonts_;
};

QString AccessibleDescription(const ControlDescription& control) {
    QString text = QString::fromUtf8(control.accessibleDescription);
    if (control.shortcut[0] != '\0') {
        if (!text.isEmpty()) {
            text += QStringLiteral(". ");
        }
        text += QStringLiteral("Shortcut: ") + QString::fromLatin1(control.shortcut);
    }
    return text;
}

} // namespace

QString DescribedFontFamily() {
    // Resolved once: handing Qt the whole chain makes it search fallbacks for every font.
    // The installed families are read once too; each hasFamily() would read them again and
    // run fontconfig's substitution rules on the name.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* name : kFontFamilies) {
            const QString candidate = QString::fromLatin1(name);
            if (installed.contains(candidate, Qt::CaseInsensitive)) {
                return candidate;
            }
        }
        return QString(); // the system's default face
    }();
    return family;
}

QFont DescribedFont(const FontDescription& described) {
    QFont font;
    font.setFamily(DescribedFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(
        static_cast<int>(std::lround(described.points * kTwipsPerPoint / kTwipsPerPixel)));
    font.setWeight(described.bold ? QFont::Bold : QFont::Normal);
    return font;
}

void LoadDescribedFonts() {
    // Resolved as the window and its controls will resolve them, so that they find these.
    const QFont application = QApplication::font();
    QFontMetrics(DescribedFont(MainWindowDescription().defaultFont).resolve(application)).height();
    for (const ControlDescription& control : ControlDescriptions()) {
        if (control.font) {
            QFontMetrics(DescribedFont(*control.font).resolve(application)).height();
        }
    }
}

void BuildWindow(QWidget* window) {
    const WindowDescription& described = MainWindowDescription();
    window->setObjectName(QString::fromLatin1(described.name));
    window->setWindowTitle(QString::fromUtf8(described.caption));
    window->setAccessibleName(QString::fromUtf8(described.caption));
    // Fixed single border: a minimize box, a close box and a system menu, no maximize box.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    window->setFixedSize(TwipsToPixels(described.innerWidth), TwipsToPixels(described.innerHeight));
    window->setAutoFillBackground(true);
    SetPaletteColor(window, {QPalette::Window}, described.backColor);
    window->setFont(DescribedFont(described.defaultFont));
    const ApplicationFontDuringBuild buildFont(window->font());

    QHash<QString, QWidget*> byName;
    std::vector<QWidget*> created;
    std::vector<std::pair<int, QWidget*>> tabStops;
    SliderStyle* sliderStyle = SliderStyle::ForApplicationStyle(window);
    for (const ControlDescription& control : ControlDescriptions()) {
        QWidget* parent =
            control.parent ? byName.value(QString::fromLatin1(control.parent)) : window;
        Q_ASSERT(parent != nullptr);
        QWidget* widget = CreateControl(control, parent);
        widget->setObjectName(QString::fromLatin1(control.name));
        if (control.kind == ControlKind::Slider && sliderStyle != nullptr) {
            widget->setStyle(sliderStyle);
        }
        if (control.shortcut[0] != '\0') {
            // Set before anything asks for the control's accessible interface.
            widget->setProperty(kShortcutProperty, QString::fromLatin1(control.shortcut));
        }
        if (control.font) {
            widget->setFont(DescribedFont(*control.font));
        }
        if (control.tooltip[0] != '\0') {
            widget->setToolTip(QString::fromUtf8(control.tooltip));
        }
        widget->setAccessibleName(QString::fromUtf8(control.accessibleName));
        widget->setAccessibleDescription(AccessibleDescription(control));
        Place(widget, control);
        ConnectShortcut(control, widget, window);
        if (control.tabIndex && widget->focusPolicy() != Qt::NoFocus) {
            tabStops.emplace_back(*control.tabIndex, widget);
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

} // namespace form
