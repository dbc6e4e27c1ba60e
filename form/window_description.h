// The window and its 37 controls as data: kinds, places in twips, colors, fonts, texts,
// tooltips and tab indexes. The window is built from this table and from nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace form {

enum class ControlKind {
    TextField,
    Frame,
    Shape,
    OptionButton,
    CommandButton,
    Slider,
    Label,
    Line
};
enum class ShapeKind { None, Circle, Oval, RoundedRectangle };
enum class TextAlign { Left, Center, Right };

struct FontDescription {
    double points = 0;
    bool bold = false;
};

struct BorderDescription {
    int widthPx = 1;
    // No color: the system's text color.
    std::optional<std::int32_t> color = std::nullopt;
};

struct ControlDescription {
    const char* name = "";
    ControlKind kind = ControlKind::Label;
    // Name of the containing frame; nullptr for a control placed on the window.
    const char* parent = nullptr;
    // Twips from the top left corner of the container. For the line: its start point, and
    // width and height run to its end point.
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    std::optional<int> tabIndex = std::nullopt;
    // Back color of fields, buttons and frames; fill color of shapes.
    std::optional<std::int32_t> backColor = std::nullopt;
    // Text color of fields, labels and buttons; color of the line.
    std::optional<std::int32_t> foreColor = std::nullopt;
    // No font: the window's default font.
    std::optional<FontDescription> font = std::nullopt;
    const char* caption = "";
    const char* tooltip = "";
    TextAlign align = TextAlign::Left;
    bool autoSize = false;
    // The option button selected when the window opens.
    bool selected = false;
    ShapeKind shape = ShapeKind::None;
    std::optional<BorderDescription> border = std::nullopt;
    // What a screen reader speaks for the control; empty for controls nobody can reach.
    const char* accessibleName = "";
    // Extra words for a screen reader: what the control does.
    const char* accessibleDescription = "";
    // Window-wide key that does what a click on the control does, for controls without a tab
    // stop; empty for none.
    const char* shortcut = "";
};

struct WindowDescription {
    const char* name;
    const char* caption;
    double innerWidth;
    double innerHeight;
    std::int32_t backColor;
    FontDescription defaultFont;
};

// Twips in one logical pixel.
inline constexpr double kTwipsPerPixel = 15.0;
// A point is 1/72 inch: font sizes in points become twips, then logical pixels.
inline constexpr double kTwipsPerPoint = 20.0;

// Face asked for first, then the nearest sans-serif faces in order of likeness.
inline constexpr const char* kFontFamilies[] = {"MS Sans Serif",   "Microsoft Sans Serif",
                                                "Liberation Sans", "Arial",
                                                "DejaVu Sans",     "Sans Serif"};

const WindowDescription& MainWindowDescription();

// The controls in the order of the window description: an earlier control is drawn above a
// later one where they overlap.
std::span<const ControlDescription> ControlDescriptions();

const ControlDescription* FindControlDescription(const char* name);

} // namespace form
