// The program's icon, drawn by the program itself: three overlapping discs in red, green and
// blue on the window's back color, with the mixed colors where they overlap.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <vector>

namespace form {

// A 32 x 32 image with a palette of 256 colors: the window's own icon.
QImage WindowIconImage();

// One area of the picture in one color, in the coordinates of the 32 x 32 image.
struct IconArea {
    QPainterPath shape;
    QColor color;
};

// The picture as areas to paint in order: the back, each disc, where two discs overlap, where
// all three do. Painted in this order they give the added colors of the window's icon.
std::vector<IconArea> IconAreas();

// The picture drawn at size x size pixels with smooth edges, for the desktop's icon theme.
QImage IconImage(int size);

} // namespace form
