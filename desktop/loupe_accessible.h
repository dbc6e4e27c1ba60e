// What assistive tools see of the loupe: a label named for what it shows whose text is the
// color a pick would take (#RRGGBB), with the keys of a pick as its description.
#pragma once

namespace desktop {

// Registers the accessibility factory for the loupe; safe to call more than once.
void InstallLoupeAccessibility();

} // namespace desktop
