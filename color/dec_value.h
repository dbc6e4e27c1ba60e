// The decimal color number made from the hexadecimal digits of the three channels.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace color {

// Joins blue, green and red (blue most significant) into one unsigned hexadecimal number
// and gives its decimal digits. Fails when the joined text is empty, holds a non-hex
// character, or is longer than 32 digits.
std::optional<QString> DecValue(QStringView pairB, QStringView pairG, QStringView pairR);

} // namespace color
