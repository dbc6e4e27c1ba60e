// The program's icon, drawn by the program itself: three overlapping discs in red, green and
// blue on the window's back color, with the mixed colors where they overlap.
#pragma once

#include <QImage>

namespace form {

// A 32 x 32 image with a palette of 256 colors.
QImage WindowIconImage();

} // namespace form
