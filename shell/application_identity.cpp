#include "shell/application_identity.h"

#include "app/project.h"

#include <QApplication>

namespace shell {

void SetApplicationIdentity() {
    QApplication::setApplicationName(QLatin1StringView(kProgramName));
    QApplication::setApplicationVersion(QLatin1StringView(app::kVersion));
    QApplication::setApplicationDisplayName(QStringLiteral("RGB Color selection"));
    QApplication::setDesktopFileName(QLatin1StringView(app::kApplicationId));
}

} // namespace shell
