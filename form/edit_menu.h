// The menu of a text field as the toolkit makes it (Undo, Redo, Cut, Copy, Paste, Delete, Select
// All, each enabled when it applies), with Paste enabled by what is known without reading the
// clipboard and carried out by the caller.
#pragma once

#include <functional>

class QLineEdit;
class QMenu;

namespace form {

// A new menu for field, owned by it; Paste is enabled when pasteOffered, and paste and
// deleteSelected carry out Paste and Delete.
QMenu* MakeEditMenu(QLineEdit& field, bool pasteOffered, std::function<void()> paste,
                    std::function<void()> deleteSelected);

} // namespace form
