// Opens the program's window for a test, shown and active under the offscreen platform, and
// reads colors and texts back from its widgets.
#pragma once

#include "app/color_window.h"
#include "color/color_value.h"
#include "form/qt_color.h"
#include "form/twips.h"

#include <QString>
#include <QTest>
#include <memory>

namespace testing {

std::unique_ptr<app::ColorWindow> OpenWindow();

// The color a widget paints its background with, as a color number.
std::int32_t BackColorOf(const QWidget* w);

// Text color of a text field.
std::int32_t TextColorOf(const QWidget* w);

// The two caption lines of a summary label joined by CR LF, as the label holds them.
QString Caption(const QString& rgbLine, const QString& decLine);

// Sets the three channels through the red, green and blue sliders.
void SetSliders(const form::Form& f, int r, int g, int b);

// The color number of the three sliders as they stand.
std::int32_t SliderColorOf(const form::Form& f);

// Gives the field the focus, selects its text and pastes text over it from the clipboard.
void PasteOver(form::TextField* field, const QString& text);

// The six channel fields' texts, red, green, blue decimal then hexadecimal, joined by "|".
QString ChannelTexts(const form::Form& f);

} // namespace testing
