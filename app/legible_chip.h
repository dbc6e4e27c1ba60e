// A short line of text on a chip of its own: a small filled rounded box with a thin border,
// its text at least 7:1 against the chip whatever colors lie beneath, so that a line drawn over
// the preview stays legible at every pair (1.00:1 included).
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;

namespace app {

// The chip's colors on a surface: dark text on a light chip, or light text on a dark chip where
// the surface is dark. The border is drawn in the text color, so the chip stands out from any
// surface.
struct ChipColors {
    QColor fill;
    QColor text;
};
ChipColors LegibleChipColors(QColor surface);

// The box the chip of text takes in the font of metrics, centered on center.
QRect LegibleChipBox(const QFontMetrics& metrics, const QString& text, QPoint center);

// How much taller and wider than its text a chip is: border and padding on both sides.
int LegibleChipExtraHeight();
int LegibleChipExtraWidth();

// Draws the chip in box, with text centered on it in the painter's font, on a surface of the
// given color.
void DrawLegibleChip(QPainter& painter, const QRect& box, const QString& text, QColor surface);

} // namespace app
