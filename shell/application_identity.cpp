#include "shell/application_identity.h"

#include <QApplication>

namespace shell {

void SetApplicationIdentity() {
    QApplication::setApplicationName(QStringLiteral("rgb-color-selection"));
    QApplication::setApplicationDisplayName(QStringLiteral("RGB Color selection"));
    QApplication::setDesktopFileName(QStringLiteral("rgb-color-selection"));
}

} // namespace shell
