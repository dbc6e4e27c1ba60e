// The two-line caption summing up the chosen color.
#pragma once

#include <QString>
#include <QStringView>

namespace color {

// "RGB ( r, g, b )\r\nDEC ( dec )" with the texts exactly as given.
QString SummaryCaption(QStringView textR, QStringView textG, QStringView textB, QStringView dec);

} // namespace color
