#include "app/readable_notice.h"

#include "color/contrast.h"
#include "color/notation_format.h"

namespace app {

QString ReadableNotice(const color::ReadableResult& result, double target, color::Vision vision) {
    const QString level =
        target >= color::kAaaNormal ? QStringLiteral("AAA") : QStringLiteral("AA");
    const QString seen = vision == color::Vision::Typical
                             ? QString()
                             : QStringLiteral(" as seen with ") + color::VisionName(vision);
    switch (result.outcome) {
    case color::ReadableOutcome::Changed:
        return QStringLiteral("Made readable%1: %2, %3 (%4)")
            .arg(seen, color::FormatHashHex(result.color), color::RatioText(result.ratio), level);
    case color::ReadableOutcome::Unreachable:
        return QStringLiteral("No color of this hue and saturation reaches %1%2; the best, %3, "
                              "gives %4")
            .arg(color::NeedText(target), seen, color::FormatHashHex(result.best),
                 color::RatioText(result.ratio));
    case color::ReadableOutcome::AlreadyPasses:
        break;
    }
    return QString();
}

} // namespace app
