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

QString PortalParentWindow(const QString& platformName, std::optional<quintptr> windowId) {
    if (platformName != QLatin1String("xcb") || !windowId) {
        return {};
    }
    return QStringLiteral("x11:%1").arg(*windowId, 0, 16);
}

std::unique_ptr<ScreenPicker> MakeScreenPicker(QWidget* window, QObject* parent) {
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QString platform = QGuiApplication::platformName();
    if (PickerKindFor(wayland, platform) == PickerKind::X11) {
        return std::make_unique<X11Picker>(window, parent);
    }
    QWidget* top = window != nullptr ? window->window() : nullptr;
    std::optional<quintptr> id;
    if (top != nullptr && top->windowHandle() != nullptr) {
        id = top->winId();
    }
    return std::make_unique<PortalPicker>(PortalParentWindow(platform, id),
                                          QDBusConnection::sessionBus(), parent);
}

} // namespace desktop
