// A model of what the window shows, written from its described behaviour and not from the
// program's code: sliders, channel fields, whole-color field, both previews and captions, the
// saved triples and the target. A test steps it with the events a person's action delivers
// and compares it with the real window after each one, so a wrong cascade shows up at once.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace testing {

class WindowModel {
public:
    // The channel fields, as indices: decimal red, green, blue, then hexadecimal.
    static constexpr int kFieldCount = 6;
    static int FieldIndex(const QString& name); // -1 for anything but a channel field

    WindowModel();

    // What the window shows.
    std::array<int, 3> sliders{};
    std::array<QString, kFieldCount> fields{};
    QString decimal;
    std::int32_t shpFG = 0, lblText = 0, shpBG = 0;
    QString lblFG, lblBG;
    bool foreground = true;
    QString focus;     // the control with the keyboard focus
    QStringList boxes; // the messages shown so far

    // The events, as the platform delivers them.
    void focusMoved(const QString& to);            // a move inside the window, by Tab or click
    void typed(const QString& field, QString key); // one key's text: "\b" Backspace, "\r" Enter
    void pasted(const QString& field, const QString& text, bool atEnd); // over all, or at end
    void sliderMoved(int channel, int position); // the thumb dragged to a position
    void sliderReleased(int channel, int valueAtPress);
    void sliderKey(int channel, int newValue); // a key moved the slider to an in-range value
    void frameClicked(int value);              // a left click on a quick-set frame
    void stepLabelReleased(int channel, bool up);
    void optionSelected(bool foregroundNow); // an option button became the selected one

private:
    struct Caret {
        qsizetype anchor = 0, position = 0;
    };
    std::array<Caret, kFieldCount + 1> carets_{}; // the last one is the whole-color field's
    std::array<int, 3> savedFG_{}, savedBG_{};
    bool firstBG_ = true;

    std::int32_t color() const;
    QString& textOf(int index) { return index < kFieldCount ? fields[index] : decimal; }
    // Replaces the selection by text, or deletes backwards when text is "\b"; false when
    // nothing was removed or inserted.
    bool edit(int index, const QString& text);
    void writeField(int index, const QString& text);
    void writeDecimal(const QString& text);
    bool writeSlider(int channel, std::int64_t value);
    void recolor(bool withText);
    void sliderEvent(bool change);
    void decimalFieldChange();
    void hexFieldChange();
    void fieldChange(int index);
    void gotFocus(const QString& control);
    void lostFocus(const QString& control);
    void wholeColorLostFocus();
    void saveFields(std::array<int, 3>& saved);
    void writeSaved(const std::array<int, 3>& saved);
};

} // namespace testing
