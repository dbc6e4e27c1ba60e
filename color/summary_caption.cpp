#include "color/summary_caption.h"

#include <cstddef>
#include <limits>

namespace color {

QString SummaryCaption(QStringView textR, QStringView textG, QStringView textB, QStringView dec) {
    constexpr QStringView kOpenRgb = u"RGB ( ";
    constexpr QStringView kComma = u", ";
    constexpr QStringView kClose = u" )";
    constexpr QStringView kLineBreak = u"\r\n";
    constexpr QStringView kOpenDec = u"DEC ( ";

    // Unsigned, so even absurd lengths cannot overflow; reserve once when the sum is sane.
    const std::size_t total =
        std::size_t(kOpenRgb.size()) + std::size_t(textR.size()) + 2 * std::size_t(kComma.size()) +
        std::size_t(textG.size()) + std::size_t(textB.size()) + 2 * std::size_t(kClose.size()) +
        std::size_t(kLineBreak.size()) + std::size_t(kOpenDec.size()) + std::size_t(dec.size());
    QString caption;
    if (total <= std::size_t(std::numeric_limits<qsizetype>::max())) {
        caption.reserve(static_cast<qsizetype>(total));
    }
    caption.append(kOpenRgb).append(textR).append(kComma).append(textG).append(kComma);
    caption.append(textB).append(kClose).append(kLineBreak);
    caption.append(kOpenDec).append(dec).append(kClose);
    return caption;
}

} // namespace color
