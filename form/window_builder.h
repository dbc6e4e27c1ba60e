// Builds the window's controls from the window description.
#pragma once

#include "form/window_description.h"

#include <QFont>
#include <QWidget>

namespace form {

// Property holding the window-wide key of a control that has one, for assistive tools.
inline constexpr const char* kShortcutProperty = "rgbShortcut";

// The first face of the described chain that the system has.
QString DescribedFontFamily();

// The font of the description, sized in logical pixels so that it keeps its proportion to
// places given in twips at any scale (a point is 20 twips).
QFont DescribedFont(const FontDescription& described);

// Sets up window as the described main window and creates all its controls in it: places,
// colors, fonts, texts, tooltips, accessible names, drawing order and tab order.
void BuildWindow(QWidget* window);

} // namespace form
