// Everything a user can see of the window's controls, and the saved colors behind them, as
// one line per control, so that two windows or two moments compare at once.
#pragma once

#include "app/color_window.h"

#include <QStringList>

namespace testing {

// "txtR 26", "sldR 26", "shpFG 3943194", "lblFG [RGB ( 26, 43, 60 ) / DEC ( 3943194 )] 0",
// "optFG -1", ..., then the saved triples and firstBG; sorted by control name.
QStringList WindowState(const app::ColorWindow& window);

} // namespace testing
