// The pure parts of a pick through the desktop portal: where its answer comes from and what the
// answer's color means.
#pragma once

#include "color/rgb.h"

#include <QString>
#include <optional>

namespace desktop {

// The Request object a portal call with `token` answers on, for a caller whose unique bus name
// is `uniqueName` (":1.42" becomes "1_42").
QString PortalRequestPath(const QString& uniqueName, const QString& token);

// A channel from 0 to 1 as 0 to 255, rounded; values outside are clamped. Nothing for NaN.
std::optional<int> ChannelFromUnit(double v);

// The portal's sRGB color; nothing when a channel is not a number.
std::optional<color::Rgb> RgbFromUnit(double r, double g, double b);

} // namespace desktop
