#include "form/window_description.h"

#include "color/color_value.h"

#include <array>
#include <cstring>

namespace form {
namespace {

using color::ColorValue;
using K = ControlKind;

constexpr std::int32_t kDesignBack = ColorValue(255, 224, 192);
constexpr std::int32_t kWhite = ColorValue(255, 255, 255);
constexpr std::int32_t kBlack = ColorValue(0, 0, 0);
constexpr std::int32_t kFieldRed = ColorValue(255, 0, 0);
constexpr std::int32_t kFieldGreen = ColorValue(0, 128, 0);
constexpr std::int32_t kFieldBlue = ColorValue(0, 0, 255);
constexpr std::int32_t kLabelRed = ColorValue(255, 0, 0);
constexpr std::int32_t kLabelGreen = ColorValue(0, 128, 0);
constexpr std::int32_t kLabelBlue = ColorValue(0, 0, 192);
constexpr std::int32_t kPurple = ColorValue(128, 0, 128);
constexpr std::int32_t kDarkPurple = ColorValue(64, 0, 64);
constexpr std::int32_t kNavy = ColorValue(0, 0, 128);

constexpr FontDescription kBold12{12, true};
constexpr FontDescription kBold975{9.75, true};
constexpr FontDescription kRegular975{9.75, false};

constexpr const char* kRoundUp = " click to round up to nearest hex ";
constexpr const char* kRoundDown = " click to round down to nearest hex ";

constexpr ControlDescription ChannelField(const char* name, double left, double top, int tabIndex,
                                          std::int32_t back, const char* accessibleName) {
    return {.name = name,
            .kind = K::TextField,
            .left = left,
            .top = top,
            .width = 735,
            .height = 420,
            .tabIndex = tabIndex,
            .backColor = back,
            .foreColor = kWhite,
            .font = kBold12,
            .caption = "0",
            .align = TextAlign::Center,
            .accessibleName = accessibleName};
}

constexpr ControlDescription Slider(const char* name, double top, int tabIndex,
                                    const char* accessibleName) {
    return {.name = name,
            .kind = K::Slider,
            .left = 990,
            .top = top,
            .width = 8205,
            .height = 480,
            .tabIndex = tabIndex,
            .accessibleName = accessibleName};
}

constexpr ControlDescription SwatchFrame(const char* name, double left, double top, int tabIndex,
                                         const char* tooltip, const char* accessibleName,
                                         const char* accessibleDescription, const char* shortcut) {
    return {.name = name,
            .kind = K::Frame,
            .left = left,
            .top = top,
            .width = 375,
            .height = 375,
            .tabIndex = tabIndex,
            .backColor = kDesignBack,
            .tooltip = tooltip,
            .accessibleName = accessibleName,
            .accessibleDescription = accessibleDescription,
            .shortcut = shortcut};
}

constexpr ControlDescription Swatch(const char* name, const char* parent, std::int32_t fill,
                                    std::optional<BorderDescription> border) {
    return {.name = name,
            .kind = K::Shape,
            .parent = parent,
            .left = 0,
            .top = 120,
            .width = 200,
            .height = 200,
            .backColor = fill,
            .shape = ShapeKind::Circle,
            .border = border};
}

// A channel's name at one end of its slider: a click on it steps the channel.
constexpr ControlDescription StepLabel(const char* name, double left, double top, int tabIndex,
                                       std::int32_t fore, const char* caption, bool rightOfSlider,
                                       const char* accessibleName,
                                       const char* accessibleDescription, const char* shortcut) {
    return {.name = name,
            .kind = K::Label,
            .left = left,
            .top = top,
            .width = 765,
            .height = 300,
            .tabIndex = tabIndex,
            .foreColor = fore,
            .font = kBold12,
            .caption = caption,
            .tooltip = rightOfSlider ? kRoundUp : kRoundDown,
            .align = rightOfSlider ? TextAlign::Left : TextAlign::Right,
            .autoSize = rightOfSlider,
            .accessibleName = accessibleName,
            .accessibleDescription = accessibleDescription,
            .shortcut = shortcut};
}

// Fixed text that names a column or a row of fields.
constexpr ControlDescription HeadingLabel(const char* name, double left, double top, double width,
                                          double height, int tabIndex, std::int32_t fore,
                                          FontDescription font, const char* caption) {
    return {.name = name,
            .kind = K::Label,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .tabIndex = tabIndex,
            .foreColor = fore,
            .font = font,
            .caption = caption,
            .autoSize = true};
}

// A screen reader reads the caption itself as the label's name.
constexpr ControlDescription SummaryLabel(const char* name, double top, int tabIndex,
                                          const char* accessibleDescription) {
    return {.name = name,
            .kind = K::Label,
            .left = 7605,
            .top = top,
            .width = 1995,
            .height = 480,
            .tabIndex = tabIndex,
            .foreColor = kNavy,
            .font = kRegular975,
            .caption = "RGB ( 255, 255, 255 )",
            .accessibleDescription = accessibleDescription};
}

constexpr ControlDescription OptionButton(const char* name, double top, int tabIndex,
                                          const char* caption, bool selected) {
    return {.name = name,
            .kind = K::OptionButton,
            .left = 7320,
            .top = top,
            .width = 2400,
            .height = 360,
            .tabIndex = tabIndex,
            .backColor = kDesignBack,
            .foreColor = kPurple,
            .font = FontDescription{12, false},
            .caption = caption,
            .selected = selected,
            .accessibleName = caption};
}

const std::array kControls{
    ControlDescription{.name = "txtDecimal",
                       .kind = K::TextField,
                       .left = 1200,
                       .top = 2280,
                       .width = 1695,
                       .height = 285,
                       .tabIndex = 29,
                       .backColor = kDesignBack,
                       // Red is the low byte, the reverse of web and Android integers: said
                       // where the number is typed.
                       .tooltip = "Red + 256 × green + 65536 × blue: 1715004 (0x1A2B3C) is "
                                  "#3C2B1A, red in the low byte",
                       .accessibleName = "Decimal color value",
                       .accessibleDescription =
                           "The whole color as one number from 0 to 16777215, applied when you "
                           "leave the field or press Enter. Red + 256 × green + 65536 × blue: "
                           "1715004 is red 60, green 43, blue 26"},
    SwatchFrame("fraGry", 4905, 4680, 28, " set to gray ", "Set to gray",
                "Sets all three channels to 128", "F7"),
    Swatch("shpGry", "fraGry", ColorValue(128, 128, 128), BorderDescription{1, kBlack}),
    SwatchFrame("fraWht", 8820, 4700, 26, " set to white ", "Set to white",
                "Sets all three channels to 255", "F8"),
    Swatch("shpWht", "fraWht", kWhite, BorderDescription{1, kBlack}),
    SwatchFrame("fraBlk", 990, 4700, 25, " set to black ", "Set to black",
                "Sets all three channels to 0", "F6"),
    Swatch("shpBlk", "fraBlk", kBlack, std::nullopt),
    OptionButton("optBG", 1680, 2, "Background", false),
    OptionButton("optFG", 600, 1, "Foreground", true),
    ChannelField("txtBH", 2160, 1680, 11, kFieldBlue, "Blue hexadecimal value"),
    ChannelField("txtGH", 2160, 1260, 10, kFieldGreen, "Green hexadecimal value"),
    ChannelField("txtRH", 2160, 840, 9, kFieldRed, "Red hexadecimal value"),
    ControlDescription{.name = "cmdQuit",
                       .kind = K::CommandButton,
                       .left = 3480,
                       .top = 5280,
                       .width = 3255,
                       .height = 375,
                       .tabIndex = 0,
                       .backColor = kDesignBack,
                       .font = kBold975,
                       .caption = "&Q  u  i  t",
                       .accessibleName = "Quit"},
    ChannelField("txtB", 1200, 1680, 8, kFieldBlue, "Blue decimal value"),
    ChannelField("txtG", 1200, 1260, 7, kFieldGreen, "Green decimal value"),
    ChannelField("txtR", 1200, 840, 6, kFieldRed, "Red decimal value"),
    Slider("sldR", 3000, 3, "Red"),
    Slider("sldG", 3600, 4, "Green"),
    Slider("sldB", 4200, 5, "Blue"),
    ControlDescription{.name = "Label12",
                       .kind = K::Label,
                       .left = 405,
                       .top = 2325,
                       .width = 690,
                       .height = 195,
                       .tabIndex = 30,
                       .foreColor = kDarkPurple,
                       .font = FontDescription{8.25, true},
                       .caption = "Decimal",
                       .align = TextAlign::Right,
                       .autoSize = true},
    ControlDescription{.name = "Line1",
                       .kind = K::Line,
                       .left = 2040,
                       .top = 480,
                       .width = 0,
                       .height = 1605,
                       .foreColor = kDarkPurple,
                       .border = BorderDescription{2, kDarkPurple}},
    StepLabel("Label9", 9300, 3690, 24, kLabelGreen, "Green", true, "Round green up to nearest hex",
              "Steps green up to the next multiple of 16", "Shift+F3"),
    StepLabel("Label10", 9300, 4290, 23, kLabelBlue, "Blue", true, "Round blue up to nearest hex",
              "Steps blue up to the next multiple of 16", "Shift+F4"),
    StepLabel("Label11", 9300, 3090, 22, kLabelRed, "Red", true, "Round red up to nearest hex",
              "Steps red up to the next multiple of 16", "Shift+F2"),
    ControlDescription{.name = "lblText",
                       .kind = K::Label,
                       .left = 3518,
                       .top = 600,
                       .width = 3135,
                       .height = 255,
                       .tabIndex = 27,
                       .font = kRegular975,
                       .caption = "This is what text will look like",
                       .align = TextAlign::Center,
                       // Read by its caption, as it is seen.
                       .accessibleDescription =
                           "Sample text in the foreground color on the background color"},
    SummaryLabel("lblBG", 2040, 21, "Summary of the background color"),
    SummaryLabel("lblFG", 960, 20, "Summary of the foreground color"),
    ControlDescription{.name = "shpFG",
                       .kind = K::Shape,
                       .left = 4050,
                       .top = 1080,
                       .width = 2070,
                       .height = 1275,
                       .backColor = kBlack,
                       .shape = ShapeKind::Oval,
                       .accessibleName = "Foreground preview"},
    ControlDescription{.name = "shpBG",
                       .kind = K::Shape,
                       .left = 3285,
                       .top = 360,
                       .width = 3600,
                       .height = 2295,
                       .backColor = kWhite,
                       .shape = ShapeKind::RoundedRectangle,
                       .border = BorderDescription{2, std::nullopt},
                       .accessibleName = "Background preview"},
    HeadingLabel("Label8", 1350, 480, 435, 240, 19, kPurple, kBold975, "Dec"),
    HeadingLabel("Label7", 2310, 480, 420, 240, 18, kPurple, kBold975, "Hex"),
    HeadingLabel("Label6", 750, 900, 210, 300, 17, kLabelRed, kBold12, "R"),
    HeadingLabel("Label5", 765, 1740, 195, 300, 16, kLabelBlue, kBold12, "B"),
    HeadingLabel("Label4", 750, 1320, 225, 300, 15, kLabelGreen, kBold12, "G"),
    StepLabel("Label3", 120, 3690, 14, kLabelGreen, "Green", false,
              "Round green down to nearest hex", "Steps green down to the next multiple of 16",
              "F3"),
    StepLabel("Label2", 120, 4290, 13, kLabelBlue, "Blue", false, "Round blue down to nearest hex",
              "Steps blue down to the next multiple of 16", "F4"),
    StepLabel("Label1", 120, 3090, 12, kLabelRed, "Red", false, "Round red down to nearest hex",
              "Steps red down to the next multiple of 16", "F2"),
};

static_assert(kControls.size() == 37);

constexpr WindowDescription kWindow{.name = "frmRGB",
                                    .caption = "RGB Color selection",
                                    .innerWidth = 10170,
                                    .innerHeight = 5925,
                                    .backColor = kDesignBack,
                                    .defaultFont = FontDescription{8.25, false}};

} // namespace

const WindowDescription& MainWindowDescription() {
    return kWindow;
}

std::span<const ControlDescription> ControlDescriptions() {
    return kControls;
}

const ControlDescription* FindControlDescription(const char* name) {
    for (const ControlDescription& control : kControls) {
        if (std::strcmp(control.name, name) == 0) {
            return &control;
        }
    }
    return nullptr;
}

} // namespace form
