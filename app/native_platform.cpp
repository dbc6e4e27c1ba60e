#include "app/native_platform.h"

#include <QtGlobal>

namespace app {

QByteArray NativePlatform(const PlatformChoice& choice) {
    if (choice.waylandDisplay.isEmpty() || !choice.qpaPlatform.isEmpty()) {
        return {};
    }
    for (std::string_view argument : choice.arguments) {
        // Qt reads "-platform NAME", also with two dashes.
        if (argument == "-platform" || argument == "--platform") {
            return {};
        }
    }
    return QByteArrayLiteral("wayland;xcb");
}

void ChooseNativePlatform(int argc, char** argv) {
    const QByteArray platform = NativePlatform(CurrentPlatformChoice(argc, argv));
    if (!platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform);
    }
}

} // namespace app
