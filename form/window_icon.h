// The program's icon, drawn by the program itself: three overlapping discs of red, green and
// blue light on a transparent ground, yellow, cyan and magenta where two overlap and white
// where all three do, inside a thin dark rim.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <vector>

namespace form {

// The picture drawn at 32 x 32, its colors indexed in a palette of 256: the window's own icon.
QImage WindowIconImage();

// One area of the picture in one color, in the coordinates of the 32 x 32 image.
struct IconArea {
    QPainterPath shape;
    QColor color;
};

// The picture as areas to paint in order: the rim, each disc, where two discs overlap, where
// all three do. Painted in this order they give the added colors of the discs' light.
std::vector<IconArea> IconAreas();

// The picture drawn at size x size pixels with smooth edges, for the desktop's icon theme.
QImage IconImage(int size);

} // namespace form
