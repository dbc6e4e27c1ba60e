#include "color/notation_parse.h"

namespace color {

std::optional<Rgb> ParseColor(QStringView) {
    return std::nullopt;
}

} // namespace color
