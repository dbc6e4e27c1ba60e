#include "app/application_identity.h"

#include <QApplication>

namespace app {

void SetApplicationIdentity() {
    QApplication::setApplicationName(QStringLiteral("rgb-color-selection"));
    QApplication::setApplicationDisplayName(QStringLiteral("RGB Color selection"));
    QApplication::setDesktopFileName(QStringLiteral("rgb-color-selection"));
}

} // namespace app
