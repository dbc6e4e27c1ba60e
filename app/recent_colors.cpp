#include "app/recent_colors.h"

#include "color/notation_format.h"

namespace app {

void RecentColors::enter(color::Rgb color, ColorSource source) {
    entries_.removeIf([color](const RecentColor& e) { return e.color == color; });
    entries_.prepend(RecentColor{color, source});
    if (entries_.size() > kCapacity) {
        entries_.resize(kCapacity);
    }
}

std::vector<color::Rgb> RecentColors::colors() const {
    std::vector<color::Rgb> list;
    list.reserve(static_cast<std::size_t>(entries_.size()));
    for (const RecentColor& e : entries_) {
        list.push_back(e.color);
    }
    return list;
}

QString SourceText(ColorSource source) {
    switch (source) {
    case ColorSource::Picked:
        return QStringLiteral("picked");
    case ColorSource::Pasted:
        return QStringLiteral("pasted");
    case ColorSource::Copied:
        return QStringLiteral("copied");
    case ColorSource::MadeReadable:
        return QStringLiteral("made readable");
    case ColorSource::Swapped:
        return QStringLiteral("swapped");
    case ColorSource::EditedForeground:
        return QStringLiteral("edited as the foreground");
    case ColorSource::EditedBackground:
        return QStringLiteral("edited as the background");
    }
    return {};
}

QString RecentColorText(const RecentColor& entry) {
    return color::FormatHashHex(entry.color) + QStringLiteral(" — ") + SourceText(entry.source);
}

} // namespace app
