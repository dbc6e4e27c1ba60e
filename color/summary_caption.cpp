#include "color/summary_caption.h"

#include <cstddef>
#include <limits>

namespace color {

QString SummaryCaption(QStringView textR, QStringView textG, QStringView textB, QStringView dec) {
    // Unsigned, so even absurd lengths cannot overflow; reserve once when the sum is sane.
    const std::size_t total = std::size_t(kCaptionOpenRgb.size()) + std::size_t(textR.size()) +
                              2 * std::size_t(kCaptionComma.size()) + std::size_t(textG.size()) +
                              std::size_t(textB.size()) + 2 * std::size_t(kCaptionClose.size()) +
                              std::size_t(kCaptionLineBreak.size()) +
                              std::size_t(kCaptionOpenDec.size()) + std::size_t(dec.size());
    QString caption;
    if (total <= std::size_t(std::numeric_limits<qsizetype>::max())) {
        caption.reserve(static_cast<qsizetype>(total));
    }
    caption.append(kCaptionOpenRgb)
        .append(textR)
        .append(kCaptionComma)
        .append(textG)
        .append(kCaptionComma);
    caption.append(textB).append(kCaptionClose).append(kCaptionLineBreak);
    caption.append(kCaptionOpenDec).append(dec).append(kCaptionClose);
    return caption;
}

} // namespace color
