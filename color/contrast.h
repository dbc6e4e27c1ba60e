// The contrast ratio of two colors as the web's accessibility guidelines (WCAG 2.2) define it,
// its verdict at the AA and AAA levels, and the texts that show it.
#pragma once

#include "color/rgb.h"

#include <QString>
#include <QStringList>

namespace color {

// (L_lighter + 0.05) / (L_darker + 0.05) of the relative luminances; symmetric, 1 to 21.
double ContrastRatio(Rgb a, Rgb b);

// The ratios normal text needs for AA and for AAA.
inline constexpr double kAaNormal = 4.5;
inline constexpr double kAaaNormal = 7.0;

// Normal text needs 4.5 for AA and 7 for AAA; large text 3 and 4.5.
struct ContrastVerdict {
    bool aa;
    bool aaa;
    bool aaLarge;
    bool aaaLarge;
};

// Decided on the unrounded ratio: 4.5 exactly passes AA.
ContrastVerdict JudgeContrast(double ratio);

// "4.49:1": two decimals rounded to nearest, except that a ratio below 3, 4.5 or 7 never shows
// at or above that threshold (4.4975 shows "4.49:1").
QString RatioText(double ratio);

// A level's ratio as the guidelines write it: "4.5:1", "7:1".
QString NeedText(double ratio);

// "Contrast 4.48:1".
QString ContrastHeading(double ratio);

// For a reader shown through a simulation, the ratio that reader gets beside the one of typical
// vision: "Contrast 2.10:1 as seen with deuteranopia (typical vision: 4.62:1)".
QString ContrastHeading(double seen, const QString& vision, double typical);
// The same in a few words, for the readout on the preview: "Deuteranopia 2.19:1 (typical
// 2.91:1)".
QString ShortContrastHeading(double seen, const QString& vision, double typical);

// One short line, e.g. "Contrast 4.48:1 — AA large only": the heading and the verdict on the
// ratio.
QString ContrastSummary(double ratio);
QString ContrastSummary(const QString& heading, double ratio);

// "Contrast 4.48:1", then a line for normal text and one for large text saying which of AA
// and AAA pass, e.g. "Normal text: fails AA and AAA", "Large text: passes AA, fails AAA".
QStringList ContrastLines(double ratio);
QStringList ContrastLines(const QString& heading, double ratio);

// The full verdict as one line, each level with the ratio it needs, e.g. "Contrast 4.48:1.
// Normal text: fails AA (needs 4.5:1) and AAA (7:1). Large text: passes AA (3:1), fails AAA
// (4.5:1)."
QString ContrastVerdictLine(double ratio);
QString ContrastVerdictLine(const QString& heading, double ratio);

// The command line's line: "4.48:1 AA:fail AAA:fail AA-large:pass AAA-large:fail".
QString ContrastReport(double ratio);

} // namespace color
