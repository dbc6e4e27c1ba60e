// What assistive tools see of a text field: an editable text whose whole text is one run of
// attributes. Qt's own line edit reports an empty run at every offset, and a screen reader that
// splits the text by those runs (Orca) then reads a field that takes the focus without its
// value.
#pragma once

class QAccessibleInterface;

namespace form {

class TextField;

QAccessibleInterface* MakeTextFieldAccessible(TextField* field);

} // namespace form
