#include "desktop/picker_factory.h"

#include "desktop/portal_picker.h"
#include "desktop/wlr_connection.h"
#include "desktop/wlr_picker.h"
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
    // A wlroots desktop: the program's own picker, natively and through XWayland alike.
    auto connection = wayland ? WlrConnection::Open() : nullptr;
    if (connection && connection->canPick()) {
        return std::make_unique<WlrPicker>(std::move(connection), parent);
    }
    // Where its own picker cannot serve, the portal's of such a desktop fails every pick at a
    // whole scale of 2 or more, answering as it does to Esc.
    const bool failsAtScale =
        connection && connection->offersScreenCopy() && connection->hasWholeScaleOfTwoOrMore();
    connection.reset();
    QWidget* top = window != nullptr ? window->window() : nullptr;
    std::optional<quintptr> id;
    if (top != nullptr && top->windowHandle() != nullptr) {
        id = top->winId();
    }
    auto portal = std::make_unique<PortalPicker>(PortalParentWindow(platform, id),
                                                 QDBusConnection::sessionBus(), parent);
    portal->setEndedMeansFailedAtScale(failsAtScale);
    return portal;
}

} // namespace desktop
