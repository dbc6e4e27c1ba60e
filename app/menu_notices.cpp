#include "app/menu_notices.h"

#include "app/contrast_view.h"
#include "color/contrast.h"

namespace app {

QString ReadoutNotice(const ContrastView& contrast, bool shown) {
    if (!shown) {
        return QStringLiteral("Contrast no longer shown on the preview");
    }
    // The readout's own line, without the word the notice already begins with.
    QString line = contrast.readoutLine();
    const QString heading = QStringLiteral("Contrast ");
    if (line.startsWith(heading)) {
        line.remove(0, heading.size());
    }
    return QStringLiteral("Contrast shown on the preview: ") + line;
}

QString VisionNotice(const ContrastView& contrast, color::Vision vision) {
    const QString ratio = color::RatioText(contrast.seenRatio());
    if (vision == color::Vision::Typical) {
        return QStringLiteral("Showing the preview with typical color vision; contrast %1")
            .arg(ratio);
    }
    return QStringLiteral("Showing the preview as seen with %1; contrast %2")
        .arg(color::VisionName(vision), ratio);
}

} // namespace app
