// The colors of this run, newest first, each with what brought it in: held in memory only, for
// the preview menu's "Recent colors".
#pragma once

#include "color/rgb.h"

#include <QList>
#include <QString>
#include <vector>

namespace app {

// What brought a color into the list.
enum class ColorSource {
    Picked,
    Pasted,
    Copied,
    MadeReadable,
    Swapped,
    EditedForeground, // left behind by a switch to the background after an edit
    EditedBackground, // left behind by a switch to the foreground after an edit
};

struct RecentColor {
    color::Rgb color;
    ColorSource source;
};

class RecentColors {
public:
    static constexpr int kCapacity = 12;

    // Puts color at the top with source; the same color already listed moves up from where it
    // was, and the oldest goes once the list is full.
    void enter(color::Rgb color, ColorSource source);

    // Newest first.
    const QList<RecentColor>& entries() const { return entries_; }
    std::vector<color::Rgb> colors() const;

private:
    QList<RecentColor> entries_;
};

// "picked", "made readable", "edited as the background"...
QString SourceText(ColorSource source);

// "#1A2B3C — picked": an item's text and what a screen reader says of it.
QString RecentColorText(const RecentColor& entry);

} // namespace app
