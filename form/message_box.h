// A plain modal message: the prompt and an OK button, nothing else.
#pragma once

#include <QString>
#include <QWidget>

namespace form {

// Shows the prompt over parent with no icon and no title of its own, so the platform shows
// the program's name; returns once the user has closed it. False when parent was deleted while
// the box was open: the caller, likely owned by it too, must then touch nothing.
[[nodiscard]] bool ShowMessage(QWidget* parent, const QString& prompt);

} // namespace form
