// Copying the color being edited to the clipboard and pasting a whole color from it.
#pragma once

#include "color/rgb.h"
#include "form/form.h"

#include <QString>

namespace app {

class PreviewNotice;

// A notation a color can be copied as.
using ColorFormat = QString (*)(color::Rgb);

class ColorTransfer {
public:
    ColorTransfer(const form::Form& form, PreviewNotice& notice) : form_(form), notice_(notice) {}

    // The color being edited written as format, with the color itself beside it; a notice
    // says what was copied.
    void copy(ColorFormat format) const;

    // Applies the clipboard's color to the color being edited, and shows the note of a color
    // changed to be shown; when the clipboard holds none, nothing changes and a notice at the
    // preview says why.
    void paste() const;

private:
    const form::Form& form_;
    PreviewNotice& notice_;
};

} // namespace app
