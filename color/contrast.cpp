#include "color/contrast.h"

#include "color/linear_light.h"

#include <algorithm>
#include <cmath>

namespace color {

namespace {

constexpr double kAa = kAaNormal;
constexpr double kAaa = kAaaNormal;
constexpr double kAaLarge = 3.0;
constexpr double kAaaLarge = 4.5;
constexpr double kMaxRatio = 21.0;

QString Verdict(bool pass) {
    return pass ? QStringLiteral("pass") : QStringLiteral("fail");
}

// Which of AA and AAA pass, for one text size; AAA never passes without AA.
QString LevelsText(bool aa, bool aaa) {
    if (aaa) {
        return QStringLiteral("passes AA and AAA");
    }
    return aa ? QStringLiteral("passes AA, fails AAA") : QStringLiteral("fails AA and AAA");
}

// Which of AA and AAA pass for one text size, each with the ratio it needs.
QString LevelsWithNeeds(bool aa, bool aaa, double aaNeeds, double aaaNeeds) {
    const QString a = NeedText(aaNeeds), b = NeedText(aaaNeeds);
    if (aaa) {
        return QStringLiteral("passes AA (%1) and AAA (%2)").arg(a, b);
    }
    return (aa ? QStringLiteral("passes AA (%1), fails AAA (%2)")
               : QStringLiteral("fails AA (needs %1) and AAA (%2)"))
        .arg(a, b);
}

} // namespace

QString NeedText(double ratio) {
    return QString::number(ratio) + QStringLiteral(":1");
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    const double ratio = (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    // White's luminance may come out a hair above 1; keep the documented range.
    return std::clamp(ratio, 1.0, kMaxRatio);
}

ContrastVerdict JudgeContrast(double ratio) {
    return {.aa = ratio >= kAa,
            .aaa = ratio >= kAaa,
            .aaLarge = ratio >= kAaLarge,
            .aaaLarge = ratio >= kAaaLarge};
}

QString RatioText(double ratio) {
    // NaN and anything outside 1..21 are held to the range, so the cast below is in range.
    const double held = std::isnan(ratio) ? 1.0 : std::clamp(ratio, 1.0, kMaxRatio);
    int hundredths = static_cast<int>(std::floor(held * 100 + 0.5));
    for (const double threshold : {kAaLarge, kAa, kAaa}) {
        const int shownThreshold = static_cast<int>(threshold * 100);
        if (held < threshold && hundredths >= shownThreshold) {
            hundredths = shownThreshold - 1;
        }
    }
    return QStringLiteral("%1.%2:1")
        .arg(hundredths / 100)
        .arg(hundredths % 100, 2, 10, QChar(u'0'));
}

QString ContrastHeading(double ratio) {
    return QStringLiteral("Contrast %1").arg(RatioText(ratio));
}

QString ContrastHeading(double seen, const QString& vision, double typical) {
    return QStringLiteral("Contrast %1 as seen with %2 (typical vision: %3)")
        .arg(RatioText(seen), vision, RatioText(typical));
}

QString ShortContrastHeading(double seen, const QString& vision, double typical) {
    QString name = vision;
    if (!name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    return QStringLiteral("%1 %2 (typical %3)").arg(name, RatioText(seen), RatioText(typical));
}

QString ContrastSummary(double ratio) {
    return ContrastSummary(ContrastHeading(ratio), ratio);
}

QString ContrastSummary(const QString& heading, double ratio) {
    const ContrastVerdict v = JudgeContrast(ratio);
    QString level;
    if (v.aaa) {
        level = QStringLiteral("AAA");
    } else if (v.aa) {
        level = QStringLiteral("AA, AAA large");
    } else if (v.aaLarge) {
        level = QStringLiteral("AA large only");
    } else {
        level = QStringLiteral("fails AA and AAA");
    }
    return QStringLiteral("%1 — %2").arg(heading, level);
}

QStringList ContrastLines(double ratio) {
    return ContrastLines(ContrastHeading(ratio), ratio);
}

QStringList ContrastLines(const QString& heading, double ratio) {
    const ContrastVerdict v = JudgeContrast(ratio);
    return {heading, QStringLiteral("Normal text: %1").arg(LevelsText(v.aa, v.aaa)),
            QStringLiteral("Large text: %1").arg(LevelsText(v.aaLarge, v.aaaLarge))};
}

QString ContrastVerdictLine(double ratio) {
    return ContrastVerdictLine(ContrastHeading(ratio), ratio);
}

QString ContrastVerdictLine(const QString& heading, double ratio) {
    const ContrastVerdict v = JudgeContrast(ratio);
    return QStringLiteral("%1. Normal text: %2. Large text: %3.")
        .arg(heading, LevelsWithNeeds(v.aa, v.aaa, kAa, kAaa),
             LevelsWithNeeds(v.aaLarge, v.aaaLarge, kAaLarge, kAaaLarge));
}

QString ContrastReport(double ratio) {
    const ContrastVerdict v = JudgeContrast(ratio);
    return QStringLiteral("%1 AA:%2 AAA:%3 AA-large:%4 AAA-large:%5")
        .arg(RatioText(ratio), Verdict(v.aa), Verdict(v.aaa), Verdict(v.aaLarge),
             Verdict(v.aaaLarge));
}

} // namespace color
