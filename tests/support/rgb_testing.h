// Test helpers for whole colors: Rgb in QtTest data tables and messages, and a parallel walk
// over all 16,777,216 colors.
#pragma once

#include "color/rgb.h"

#include <QMetaType>
#include <QTest>
#include <optional>

Q_DECLARE_METATYPE(color::Rgb)

namespace color {

// QCOMPARE prints colors as (r, g, b).
inline char* toString(const Rgb& c) {
    return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b));
}

} // namespace color

namespace testing {

// Calls `holds` for every 24-bit color, spread over a few threads, and gives the first color
// (in color number order) for which it is false, if any. `holds` must be thread-safe.
std::optional<color::Rgb> FirstColorFailing(bool (*holds)(color::Rgb));

} // namespace testing
