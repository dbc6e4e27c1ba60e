// TEMPORARY stand-in until the notations branch lands: a whole color read from a text.
#pragma once

#include "color/rgb.h"

#include <QStringView>
#include <optional>

namespace color {

std::optional<Rgb> ParseColor(QStringView text);

} // namespace color
