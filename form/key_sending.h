// Keys the program sends itself, as if the user had pressed them.
#pragma once

#include <QWidget>

namespace form {

// Queues a Tab press and release for the widget that has the focus (the window itself when
// nothing has) and returns at once; once handled, the focus has moved on in the tab order.
void SendTab(QWidget* window);

} // namespace form
