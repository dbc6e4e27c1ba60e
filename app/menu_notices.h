// What a choice in the preview menu that changes only how the preview is drawn says in the
// notice, so that a screen reader, which sees nothing of the drawing, hears its result.
#pragma once

#include "color/vision_simulation.h"

#include <QString>

namespace app {

class ContrastView;

// "Contrast shown on the preview: 4.48:1 — AA large only", or that it no longer is.
QString ReadoutNotice(const ContrastView& contrast, bool shown);

// "Showing the preview as seen with deuteranopia; contrast 2.19:1", the ratio as that reader
// gets it; typical vision likewise.
QString VisionNotice(const ContrastView& contrast, color::Vision vision);

} // namespace app
