// The pure parts of a pick through the desktop portal: where its answer comes from, what the
// answer's color means and how a refused call reads for the user.
#pragma once

#include "color/rgb.h"

#include <QString>
#include <optional>

namespace desktop {

// The Request object a portal call with `token` answers on, for a caller whose unique bus name
// is `uniqueName` (":1.42" becomes "1_42").
QString PortalRequestPath(const QString& uniqueName, const QString& token);

// A channel from 0 to 1 as 0 to 255, rounded. Nothing for a value that is not finite or that
// lies outside 0 to 1 by more than the rounding to a channel takes up.
std::optional<int> ChannelFromUnit(double v);

// The portal's sRGB color; nothing when a channel is refused.
std::optional<color::Rgb> RgbFromUnit(double r, double g, double b);

// Why a portal call came back with an error, by the error's D-Bus name.
enum class PortalErrorKind { NotRunning, NoPicker, NoAnswer, Refused };
PortalErrorKind PortalErrorKindOf(const QString& errorName);

} // namespace desktop
