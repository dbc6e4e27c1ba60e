#include "app/application_identity.h"

#include "app/project.h"

#include <QApplication>

namespace app {

void SetApplicationIdentity() {
    QApplication::setApplicationName(QLatin1StringView(kProgramName));
    QApplication::setApplicationVersion(QLatin1StringView(kVersion));
    QApplication::setApplicationDisplayName(QStringLiteral("RGB Color selection"));
    QApplication::setDesktopFileName(QLatin1StringView(kApplicationId));
}

} // namespace app
