// What assistive tools see of the items of the preview menu and its submenus: Qt's own menu
// item, and besides it the checkable state of a checkable item, a submenu's item as expandable
// (collapsed until its menu opens), and an item's shortcut as the accelerator a screen reader
// speaks after its name.
#pragma once

namespace app {

// Registers the accessibility factory for the items of menus named previewMenu and of the
// submenus they hold; safe to call more than once.
void InstallMenuItemAccessibility();

} // namespace app
