#include "desktop/picker_factory.h"

#include "desktop/portal_picker.h"
#include "desktop/x11_picker.h"

#include <QGuiApplication>
#include <QWindow>

namespace desktop {

PickerKind PickerKindFor(bool waylandSession, const QString& platformName) {
    return !waylandSession && platformName == QLatin1String("xcb") ? PickerKind::X11
                                                                   : PickerKind::Portal;
}

std::unique_ptr<ScreenPicker> MakeScreenPicker(QWidget* window, QObject* parent) {
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QString platform = QGuiApplication::platformName();
    if (PickerKindFor(wayland, platform) == PickerKind::X11) {
        return std::make_unique<X11Picker>(window, parent);
    }
    QString parentWindow;
    QWidget* top = window != nullptr ? window->window() : nullptr;
    if (platform == QLatin1String("xcb") && top != nullptr && top->windowHandle() != nullptr) {
        parentWindow = QStringLiteral("x11:%1").arg(top->winId(), 0, 16);
    }
    return std::make_unique<PortalPicker>(parentWindow, QDBusConnection::sessionBus(), parent);
}

} // namespace desktop
