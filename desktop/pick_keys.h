// The keys of a screen pick, alike on every desktop: both X11 and Wayland (xkbcommon) name keys
// by X key symbols. Also the size of the square a pick takes the mean of, which lasts between
// picks.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

namespace desktop {

enum class PickKey { Other, Pick, Cancel, Move, AverageOne, AverageThree, AverageFive };

// What `keysym` does during a pick; for a Move, `step` gets the device pixels it moves by (ten
// with Shift).
PickKey PickKeyOf(std::uint32_t keysym, bool shift, QPoint* step);

// The square a pick takes the mean of, 1, 3 or 5 device pixels across: chosen during a pick, it
// holds for the picks after it while the program runs.
int& AverageSize();

// The size an Average key chooses; the size as it was for any other key.
int AverageSizeFor(PickKey key);

// How to pick, as a picker that holds the keyboard tells a screen reader when it starts.
QString PickInstructions();

// The square of AverageSize() around a device pixel: what a pick there takes the mean of.
QRect AverageSquare(QPoint at);

} // namespace desktop
