// Opens the program's window for a test, shown and active under the offscreen platform, drives
// its controls as a person does, and reads colors and texts back from its widgets.
#pragma once

#include "app/color_window.h"
#include "color/color_value.h"
#include "form/qt_color.h"
#include "form/twips.h"

#include <QObject>
#include <QString>
#include <QTest>
#include <memory>

namespace testing {

std::unique_ptr<app::ColorWindow> OpenWindow();

// The base of the test classes that drive the window: a fresh window before every test
// function, gone after it.
class WindowTest : public QObject {
    Q_OBJECT
protected:
    const form::Form& f() const { return window_->form(); }
    template <typename T> T* control(const QString& name) const {
        auto* c = window_->findChild<T*>(name);
        Q_ASSERT(c != nullptr);
        return c;
    }
    // Runs once the window is open, before each test function.
    virtual void prepare() {}

    std::unique_ptr<app::ColorWindow> window_;

private slots:
    void init();
    void cleanup();
};

// The color a widget paints its background with, as a color number.
std::int32_t BackColorOf(const QWidget* w);

// Text color of a text field.
std::int32_t TextColorOf(const QWidget* w);

// The two caption lines of a summary label joined by CR LF, as the label holds them, and the
// two lines for channel values and a color number.
QString Caption(const QString& rgbLine, const QString& decLine);
QString Rgb(int r, int g, int b);
QString Dec(int value);

// Clicks an option button near its circle, where a click surely lands on the button.
void ClickOption(form::OptionButton* option);

// Sets the three channels through the red, green and blue sliders.
void SetSliders(const form::Form& f, int r, int g, int b);

// The color number of the three sliders as they stand.
std::int32_t SliderColorOf(const form::Form& f);

// Pastes text over a field's whole text as a person does: a click into the field, Ctrl+A,
// then Ctrl+V from the clipboard. False when the click did not focus the field.
[[nodiscard]] bool PasteOver(form::TextField* field, const QString& text);

// The six channel fields' texts, red, green, blue decimal then hexadecimal, joined by "|".
QString ChannelTexts(const form::Form& f);

} // namespace testing
