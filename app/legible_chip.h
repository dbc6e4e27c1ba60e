// A short text on a chip of its own: a small filled rounded box with a thin border and padding
// on every side, its text at least 7:1 against the chip whatever colors lie beneath, so that a
// line drawn over the preview stays legible at every pair (1.00:1 included). A text wider than
// the room wraps to more lines inside the chip instead of shrinking.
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

// The size of the chip of text in the font of metrics, no wider than maxWidth (border and
// padding included): its lines wrapped at blanks where the text is wider.
QSize LegibleChipSize(const QFontMetrics& metrics, const QString& text, int maxWidth);

// Draws the chip filling box, with text centered on it in the painter's font, wrapped as
// LegibleChipSize wraps it, on a surface of the given color.
void DrawLegibleChip(QPainter& painter, const QRect& box, const QString& text, QColor surface);

} // namespace app
