#include "tests/support/window_model.h"

#include "color/dec_value.h"
#include "color/leading_value.h"
#include "color/rounding.h"

#include <cmath>
#include <limits>
#include <optional>

// The model's own conversions are the plain ones; the readers whose limits the program chose
// (the leading number, rounding, the caption's number) are the program's, tested on their own.
namespace testing {
namespace {

constexpr int kWholeColorIndex = WindowModel::kFieldCount;
constexpr std::int64_t kWhite = 16777215;
const QStringList kFieldNames{"txtR", "txtG", "txtB", "txtRH", "txtGH", "txtBH"};

// The whole text as a number: ASCII digits, blanks before and after allowed.
std::optional<std::int64_t> Strict(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u' ') {
        ++from;
    }
    while (to > from && text[to - 1] == u' ') {
        --to;
    }
    if (from == to) {
        return std::nullopt;
    }
    std::int64_t n = 0;
    for (qsizetype i = from; i < to; ++i) {
        if (text[i] < u'0' || text[i] > u'9') {
            return std::nullopt;
        }
        n = n * 10 + (text[i].unicode() - u'0');
        if (n > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
    }
    return n;
}

QString Hex(std::int64_t n) {
    return QString::number(static_cast<quint32>(n), 16).toUpper();
}

QString Pair(const QString& text) {
    const std::optional<std::int64_t> v = Strict(text);
    if (!v) {
        return {};
    }
    const QString hex = Hex(*v);
    return hex.size() == 1 ? u'0' + hex : hex;
}

// What a switch keeps of a field: its leading number rounded, clamped to 16 bits.
int Saved(const QString& text) {
    const std::optional<double> v = color::LeadingValue(text);
    if (!v || std::isnan(*v)) {
        return 0;
    }
    if (const std::optional<std::int16_t> r = color::Round16(*v)) {
        return *r;
    }
    return *v > 0 ? 32767 : -32768;
}

} // namespace

int WindowModel::FieldIndex(const QString& name) {
    return static_cast<int>(kFieldNames.indexOf(name));
}

WindowModel::WindowModel() {
    fields = {"0", "0", "0", "0", "0", "0"};
    shpBG = static_cast<std::int32_t>(kWhite);
    lblFG = QStringLiteral("RGB ( 0, 0, 0 )\r\nDEC ( 0 )");
    lblBG = QStringLiteral("RGB ( 255, 255, 255 )\r\nDEC ( 16777215 )");
    focus = QStringLiteral("cmdQuit");
}

std::int32_t WindowModel::color() const {
    return sliders[0] + 256 * sliders[1] + 65536 * sliders[2];
}

bool WindowModel::edit(int index, const QString& text) {
    QString& t = textOf(index);
    Caret& c = carets_[static_cast<std::size_t>(index)];
    qsizetype from = std::min(c.anchor, c.position);
    qsizetype to = std::max(c.anchor, c.position);
    if (text == QStringLiteral("\b") && from == to) {
        if (from == 0) {
            return false;
        }
        from -= from >= 2 && t[from - 1].isLowSurrogate() && t[from - 2].isHighSurrogate() ? 2 : 1;
    }
    const QString inserted = text == QStringLiteral("\b") ? QString() : text;
    if (from == to && inserted.isEmpty()) {
        return false;
    }
    t.replace(from, to - from, inserted);
    c.anchor = c.position = from + inserted.size();
    return true;
}

// A write puts the caret at the end of the text, also when the text stays the same (the
// caret's place after a write is the program's choice), but only a new text raises Change.
void WindowModel::writeField(int index, const QString& text) {
    carets_[static_cast<std::size_t>(index)] = {text.size(), text.size()};
    if (fields[static_cast<std::size_t>(index)] == text) {
        return;
    }
    fields[static_cast<std::size_t>(index)] = text;
    fieldChange(index);
}

void WindowModel::writeDecimal(const QString& text) {
    decimal = text;
    carets_[kWholeColorIndex] = {text.size(), text.size()};
}

bool WindowModel::writeSlider(int channel, std::int64_t value) {
    if (value < 0 || value > 255) {
        return false; // the slider refuses it and keeps its value
    }
    if (sliders[static_cast<std::size_t>(channel)] != value) {
        sliders[static_cast<std::size_t>(channel)] = static_cast<int>(value);
        sliderEvent(true);
    }
    return true;
}

void WindowModel::recolor(bool withText) {
    if (foreground) {
        shpFG = color();
        if (withText) {
            lblText = color();
        }
    } else {
        shpBG = color();
    }
}

// Scroll leaves the sample text alone; Change recolors it too. Both then write all six
// fields from the sliders.
void WindowModel::sliderEvent(bool change) {
    recolor(change);
    for (int i = 0; i < 3; ++i) {
        writeField(i, QString::number(sliders[static_cast<std::size_t>(i)]));
    }
    for (int i = 0; i < 3; ++i) {
        writeField(3 + i, Hex(sliders[static_cast<std::size_t>(i)]));
    }
}

void WindowModel::decimalFieldChange() {
    const QString pairR = Pair(fields[0]), pairG = Pair(fields[1]), pairB = Pair(fields[2]);
    for (int i = 0; i < 3; ++i) {
        if (const std::optional<std::int64_t> v = Strict(fields[static_cast<std::size_t>(i)])) {
            writeSlider(i, *v);
        }
    }
    for (int i = 0; i < 3; ++i) {
        writeField(3 + i, Hex(sliders[static_cast<std::size_t>(i)]));
    }
    recolor(true);
    if (const std::optional<QString> dec = color::DecValue(pairB, pairG, pairR)) {
        const QString caption = QStringLiteral("RGB ( %1, %2, %3 )\r\nDEC ( %4 )")
                                    .arg(fields[0], fields[1], fields[2], *dec);
        (foreground ? lblFG : lblBG) = caption;
    }
}

void WindowModel::hexFieldChange() {
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> v =
            color::LeadingValue(QStringLiteral("&H") + fields[static_cast<std::size_t>(3 + i)]);
        if (const std::optional<std::int32_t> r = v ? color::Round32(*v) : std::nullopt) {
            writeSlider(i, *r);
        }
    }
    for (int i = 0; i < 3; ++i) {
        writeField(i, QString::number(sliders[static_cast<std::size_t>(i)]));
    }
    recolor(true);
}

void WindowModel::fieldChange(int index) {
    if (index < 3) {
        decimalFieldChange();
    } else {
        hexFieldChange();
    }
}

void WindowModel::gotFocus(const QString& control) {
    const int index =
        control == QLatin1String("txtDecimal") ? kWholeColorIndex : FieldIndex(control);
    if (index >= 0) {
        carets_[static_cast<std::size_t>(index)] = {0, textOf(index).size()};
    }
}

void WindowModel::lostFocus(const QString& control) {
    if (control == QLatin1String("txtDecimal")) {
        wholeColorLostFocus();
    } else if (const int index = FieldIndex(control); index >= 0 && fields[index].isEmpty()) {
        writeField(index, QStringLiteral("0"));
    }
}

void WindowModel::wholeColorLostFocus() {
    if (const std::optional<double> v = color::LeadingValue(decimal); v && *v > kWhite) {
        boxes.append(QStringLiteral("value too large"));
        writeDecimal(QString());
        return;
    }
    // A text that is not a plain number leaves the color as it is.
    const std::optional<std::int64_t> v = Strict(decimal);
    if (!v) {
        return;
    }
    QString hex = Hex(*v);
    if (hex.size() < 6) {
        hex = QString(6 - hex.size(), u'0') + hex;
    }
    const qsizetype n = hex.size();
    const QString red = hex.mid(n - 2), green = hex.mid(2, 2), blue = hex.left(2);
    writeField(3, red);
    writeField(4, green);
    writeField(5, blue);
}

void WindowModel::focusMoved(const QString& to) {
    if (to == focus) {
        return;
    }
    const QString from = focus;
    focus = to;
    lostFocus(from);
    gotFocus(to);
}

void WindowModel::typed(const QString& field, QString key) {
    const int index = field == QLatin1String("txtDecimal") ? kWholeColorIndex : FieldIndex(field);
    const char16_t code = key.front().unicode();
    const bool digitOrBackspace = (code >= u'0' && code <= u'9') || code == u'\b';
    if (index == kWholeColorIndex) {
        // Enter passes (and moves the focus on, which arrives as a focus move); it inserts
        // nothing.
        if (digitOrBackspace) {
            edit(index, key);
        }
        return;
    }
    writeDecimal(QString());
    if (index < 3) {
        if (!digitOrBackspace) {
            return;
        }
    } else {
        const QChar upper = QChar(code).toUpper();
        if (upper.unicode() > u'F' && upper.unicode() <= u'Z') {
            return;
        }
        if (upper != QChar(code)) {
            key = upper;
        }
        if (code == u'\r') {
            return;
        }
    }
    if (edit(index, key)) {
        fieldChange(index);
    }
}

void WindowModel::pasted(const QString& field, const QString& text, bool atEnd) {
    const int index = field == QLatin1String("txtDecimal") ? kWholeColorIndex : FieldIndex(field);
    const qsizetype length = textOf(index).size();
    carets_[static_cast<std::size_t>(index)] = {atEnd ? length : 0, length};
    if (edit(index, text) && index != kWholeColorIndex) {
        fieldChange(index);
    }
}

void WindowModel::sliderMoved(int channel, int position) {
    if (sliders[static_cast<std::size_t>(channel)] != position) {
        sliders[static_cast<std::size_t>(channel)] = position;
        sliderEvent(false);
    }
}

void WindowModel::sliderReleased(int channel, int valueAtPress) {
    if (sliders[static_cast<std::size_t>(channel)] != valueAtPress) {
        sliderEvent(true);
    }
}

void WindowModel::sliderKey(int channel, int newValue) {
    writeSlider(channel, newValue);
}

void WindowModel::frameClicked(int value) {
    writeDecimal(QString());
    for (int i = 0; i < 3; ++i) {
        writeSlider(i, value);
    }
    focusMoved(QStringLiteral("sldR"));
}

void WindowModel::stepLabelReleased(int channel, bool up) {
    writeDecimal(QString());
    const int v = sliders[static_cast<std::size_t>(channel)];
    const int r = v % 16;
    writeSlider(channel, up ? v - r + 16 : (r != 0 ? v - r : v - 16));
}

void WindowModel::saveFields(std::array<int, 3>& saved) {
    for (std::size_t i = 0; i < 3; ++i) {
        saved[i] = Saved(fields[i]);
    }
}

void WindowModel::writeSaved(const std::array<int, 3>& saved) {
    for (int i = 0; i < 3; ++i) {
        writeField(i, QString::number(saved[static_cast<std::size_t>(i)]));
    }
}

void WindowModel::optionSelected(bool foregroundNow) {
    foreground = foregroundNow;
    writeDecimal(QString());
    if (foregroundNow) {
        saveFields(savedBG_);
        writeSaved(savedFG_);
        return;
    }
    saveFields(savedFG_);
    if (firstBG_) {
        writeSaved({255, 255, 255});
    } else {
        writeSaved(savedBG_);
    }
    firstBG_ = false;
}

} // namespace testing
