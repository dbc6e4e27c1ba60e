// A seeded random session of a person using the whole window (typing, pasting, clicking, slider
// keys, thumb drags, Tab), checking after every action what always holds. A failure prints the
// seed and the actions so far in a form the replay test takes back.
#include "tests/support/box_closer.h"
#include "tests/support/change_depth.h"
#include "tests/support/slider_drag.h"
#include "tests/support/window_fixture.h"

#include <QClipboard>
#include <QRegularExpression>
#include <QtTest>
#include <array>
#include <optional>
#include <random>

using namespace app;
using namespace form;
using color::ColorValue;
using testing::ChangeDepth;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// A sanitizer build runs the same session about three times slower, so it runs fewer actions.
constexpr int kDefaultActions = kSanitized ? 2500 : 5000;
constexpr std::array<unsigned, 8> kDefaultSeeds{1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kDeepestChangeNesting = 64;

const QStringList kFields{"txtR", "txtG", "txtB", "txtRH", "txtGH", "txtBH", "txtDecimal"};
const QStringList kSliders{"sldR", "sldG", "sldB"};
const QStringList kClickables{"fraBlk", "fraGry", "fraWht", "optFG",   "optBG",  "Label1",
                              "Label2", "Label3", "Label9", "Label10", "Label11"};
const QStringList kButtons{"left", "right", "middle"};

struct SliderKey {
    const char* name;
    Qt::Key key;
};
constexpr std::array kSliderKeys{
    SliderKey{"Left", Qt::Key_Left},     SliderKey{"Right", Qt::Key_Right},
    SliderKey{"Up", Qt::Key_Up},         SliderKey{"Down", Qt::Key_Down},
    SliderKey{"PageUp", Qt::Key_PageUp}, SliderKey{"PageDown", Qt::Key_PageDown},
    SliderKey{"Home", Qt::Key_Home},     SliderKey{"End", Qt::Key_End}};

enum class Verb { Type, Paste, Click, Slide, Drag, Tab, Backtab };

// One thing a person does. Its text form, one line, is what Format writes and Parse reads:
//   type txtR "12a\b" [tab]                 keys typed; \b is Backspace, \r is Enter
//   paste txtRH "&H1G" [tab] [end] [call]   over the whole text, or at its end; Ctrl+V or paste()
//   click fraWht left 500,250               any button, at a point in thousandths of its size
//   slide sldR PageUp [tab]                 a key on the slider, focused by its thumb or Tab
//   drag sldG 40 130                        the thumb pressed, moved through values, released
//   tab, backtab                            on whatever has the focus
// Texts are quoted pieces joined by +, a piece repeated as "9"*3000; [tab] focuses by Tab
// instead of a click.
struct Action {
    Verb verb = Verb::Tab;
    QString target{};
    QString text{};
    QString key{}; // the button of a click, the key of a slide
    QPoint at{};
    QList<int> values{};
    bool byTab = false;
    bool atEnd = false;
    bool byCall = false;
    bool operator==(const Action&) const = default;
};

// ---- Text form ----

QString EscapedPiece(QStringView piece) {
    QString out(u'"');
    for (const char32_t c : piece.toUcs4()) {
        switch (c) {
        case U'\\':
            out += QStringLiteral("\\\\");
            break;
        case U'"':
            out += QStringLiteral("\\\"");
            break;
        case U'\t':
            out += QStringLiteral("\\t");
            break;
        case U'\n':
            out += QStringLiteral("\\n");
            break;
        case U'\r':
            out += QStringLiteral("\\r");
            break;
        case U'\b':
            out += QStringLiteral("\\b");
            break;
        default:
            if (c >= 0x20 && c < 0x7F) {
                out += QChar(static_cast<char16_t>(c));
            } else {
                out += QStringLiteral("\\u{%1}").arg(static_cast<uint>(c), 0, 16);
            }
        }
    }
    return out + u'"';
}

// Long runs of one character are written as repeats, so a huge number stays one short line.
QString Quoted(const QString& text) {
    constexpr qsizetype kShortestRun = 8;
    QStringList pieces;
    QString plain;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype j = i + 1;
        while (j < text.size() && text[j] == text[i]) {
            ++j;
        }
        if (j - i >= kShortestRun && !text[i].isSurrogate()) {
            if (!plain.isEmpty()) {
                pieces.append(EscapedPiece(plain));
                plain.clear();
            }
            pieces.append(EscapedPiece(text.mid(i, 1)) + QStringLiteral("*%1").arg(j - i));
        } else {
            plain += text.mid(i, j - i);
        }
        i = j;
    }
    if (!plain.isEmpty() || pieces.isEmpty()) {
        pieces.append(EscapedPiece(plain));
    }
    return pieces.join(QStringLiteral(" + "));
}

QString Format(const Action& a) {
    QString line;
    switch (a.verb) {
    case Verb::Type:
        line = QStringLiteral("type %1 %2").arg(a.target, Quoted(a.text));
        break;
    case Verb::Paste:
        line = QStringLiteral("paste %1 %2").arg(a.target, Quoted(a.text));
        break;
    case Verb::Click:
        return QStringLiteral("click %1 %2 %3,%4").arg(a.target, a.key).arg(a.at.x()).arg(a.at.y());
    case Verb::Slide:
        line = QStringLiteral("slide %1 %2").arg(a.target, a.key);
        break;
    case Verb::Drag:
        line = QStringLiteral("drag ") + a.target;
        for (int v : a.values) {
            line += QStringLiteral(" %1").arg(v);
        }
        return line;
    case Verb::Tab:
        return QStringLiteral("tab");
    case Verb::Backtab:
        return QStringLiteral("backtab");
    }
    if (a.byTab) {
        line += QStringLiteral(" tab");
    }
    if (a.atEnd) {
        line += QStringLiteral(" end");
    }
    if (a.byCall) {
        line += QStringLiteral(" call");
    }
    return line;
}

// Reads one line of the text form; a reason on error.
class LineReader {
public:
    explicit LineReader(QStringView line) : line_(line) {}

    void skipBlanks() {
        while (pos_ < line_.size() && line_[pos_] == u' ') {
            ++pos_;
        }
    }
    bool atEnd() {
        skipBlanks();
        return pos_ >= line_.size() || line_[pos_] == u'#';
    }
    QString word() {
        skipBlanks();
        const qsizetype start = pos_;
        while (pos_ < line_.size() && line_[pos_] != u' ') {
            ++pos_;
        }
        return line_.mid(start, pos_ - start).toString();
    }
    bool peek(char16_t c) {
        skipBlanks();
        return pos_ < line_.size() && line_[pos_] == c;
    }

    std::optional<QString> text(QString& error) {
        QString out;
        for (;;) {
            std::optional<QString> piece = quotedPiece(error);
            if (!piece) {
                return std::nullopt;
            }
            int repeat = 1;
            if (peek(u'*')) {
                ++pos_;
                bool ok = false;
                repeat = word().toInt(&ok);
                if (!ok || repeat < 0) {
                    error = QStringLiteral("bad repeat count");
                    return std::nullopt;
                }
            }
            out += piece->repeated(repeat);
            if (!peek(u'+')) {
                return out;
            }
            ++pos_;
        }
    }

private:
    std::optional<QString> quotedPiece(QString& error) {
        if (!peek(u'"')) {
            error = QStringLiteral("a quoted text was expected");
            return std::nullopt;
        }
        ++pos_;
        QString out;
        while (pos_ < line_.size() && line_[pos_] != u'"') {
            QChar c = line_[pos_++];
            if (c != u'\\') {
                out += c;
                continue;
            }
            if (pos_ >= line_.size()) {
                break;
            }
            c = line_[pos_++];
            switch (c.unicode()) {
            case u't':
                out += u'\t';
                break;
            case u'n':
                out += u'\n';
                break;
            case u'r':
                out += u'\r';
                break;
            case u'b':
                out += u'\b';
                break;
            case u'u': {
                const qsizetype close = line_.indexOf(u'}', pos_);
                bool ok = false;
                const uint code = close > pos_ && line_[pos_] == u'{'
                                      ? line_.mid(pos_ + 1, close - pos_ - 1).toUInt(&ok, 16)
                                      : 0;
                if (!ok || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
                    error = QStringLiteral("bad \\u{...} escape");
                    return std::nullopt;
                }
                const char32_t ucs4 = code;
                out += QString::fromUcs4(&ucs4, 1);
                pos_ = close + 1;
                break;
            }
            default:
                out += c;
            }
        }
        if (pos_ >= line_.size()) {
            error = QStringLiteral("unterminated text");
            return std::nullopt;
        }
        ++pos_;
        return out;
    }

    QStringView line_;
    qsizetype pos_ = 0;
};

const SliderKey* FindSliderKey(const QString& name) {
    for (const SliderKey& k : kSliderKeys) {
        if (name == QLatin1String(k.name)) {
            return &k;
        }
    }
    return nullptr;
}

std::optional<Action> Parse(QStringView line, QString& error) {
    LineReader in(line);
    Action a;
    const QString verb = in.word();
    const auto targetOf = [&](const QStringList& allowed) {
        a.target = in.word();
        if (!allowed.contains(a.target)) {
            error = QStringLiteral("no %1 control named \"%2\"").arg(verb, a.target);
            return false;
        }
        return true;
    };
    const auto options = [&](const QStringList& allowed) {
        while (!in.atEnd()) {
            const QString option = in.word();
            if (!allowed.contains(option)) {
                error = QStringLiteral("unknown option \"%1\"").arg(option);
                return false;
            }
            a.byTab |= option == "tab";
            a.atEnd |= option == "end";
            a.byCall |= option == "call";
        }
        return true;
    };
    if (verb == "type" || verb == "paste") {
        a.verb = verb == "type" ? Verb::Type : Verb::Paste;
        if (!targetOf(kFields)) {
            return std::nullopt;
        }
        std::optional<QString> text = in.text(error);
        if (!text) {
            return std::nullopt;
        }
        a.text = *text;
        const QStringList allowed =
            a.verb == Verb::Type ? QStringList{"tab"} : QStringList{"tab", "end", "call"};
        if (!options(allowed)) {
            return std::nullopt;
        }
    } else if (verb == "click") {
        a.verb = Verb::Click;
        if (!targetOf(kClickables)) {
            return std::nullopt;
        }
        a.key = in.word();
        const QStringList xy = in.word().split(u',');
        bool okX = false, okY = false;
        if (xy.size() == 2) {
            a.at = QPoint(xy[0].toInt(&okX), xy[1].toInt(&okY));
        }
        if (!kButtons.contains(a.key) || !okX || !okY || !in.atEnd()) {
            error = QStringLiteral("click wants a button and x,y");
            return std::nullopt;
        }
    } else if (verb == "slide") {
        a.verb = Verb::Slide;
        if (!targetOf(kSliders)) {
            return std::nullopt;
        }
        a.key = in.word();
        if (FindSliderKey(a.key) == nullptr) {
            error = QStringLiteral("no slider key \"%1\"").arg(a.key);
            return std::nullopt;
        }
        if (!options({"tab"})) {
            return std::nullopt;
        }
    } else if (verb == "drag") {
        a.verb = Verb::Drag;
        if (!targetOf(kSliders)) {
            return std::nullopt;
        }
        while (!in.atEnd()) {
            bool ok = false;
            a.values.append(in.word().toInt(&ok));
            if (!ok) {
                error = QStringLiteral("drag wants whole numbers");
                return std::nullopt;
            }
        }
        if (a.values.isEmpty()) {
            error = QStringLiteral("drag wants at least one value");
            return std::nullopt;
        }
    } else if ((verb == "tab" || verb == "backtab") && in.atEnd()) {
        a.verb = verb == "tab" ? Verb::Tab : Verb::Backtab;
    } else {
        error = QStringLiteral("cannot read \"%1\"").arg(line);
        return std::nullopt;
    }
    return a;
}

// One action a line; blank lines and lines starting with # are skipped.
QList<Action> ParseScript(QStringView script, QString& error) {
    QList<Action> actions;
    for (QStringView line : script.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        std::optional<Action> a = Parse(line, error);
        if (!a) {
            error = QStringLiteral("%1: %2").arg(line, error);
            return {};
        }
        actions.append(*a);
    }
    return actions;
}

// ---- Generator ----

// Draws from mt19937's own output, whose sequence the standard fixes, so a seed gives the same
// session with any standard library.
class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}

    Action next() {
        const int roll = below(100);
        if (roll < 28) {
            return typing();
        }
        if (roll < 52) {
            return pasting();
        }
        if (roll < 68) {
            return clicking();
        }
        if (roll < 78) {
            return sliding();
        }
        if (roll < 86) {
            return dragging();
        }
        if (roll < 91) {
            return Action{.verb = Verb::Tab};
        }
        if (roll < 94) {
            return Action{.verb = Verb::Backtab};
        }
        return wholeColorEnter();
    }

private:
    int below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename List> auto oneOf(const List& list) {
        return list[below(static_cast<int>(std::size(list)))];
    }

    QChar digit() { return QChar(u'0' + below(10)); }
    QString hexDigit() {
        const QString d = QString::number(below(16), 16);
        return chance(50) ? d.toUpper() : d;
    }
    QString letter(bool upper) { return QChar((upper ? u'A' : u'a') + below(26)); }
    QString exoticDigit() {
        const char16_t zero = chance(50) ? 0xFF10 : 0x0660;
        return QChar(static_cast<char16_t>(zero + below(10)));
    }
    QString emoji() {
        const char32_t c = 0x1F600 + static_cast<char32_t>(below(0x50));
        return QString::fromUcs4(&c, 1);
    }

    Action typing() {
        Action a{.verb = Verb::Type, .target = oneOf(kFields), .byTab = chance(30)};
        const int keys = between(1, 8);
        for (int i = 0; i < keys; ++i) {
            const int roll = below(100);
            if (roll < 40) {
                a.text += digit();
            } else if (roll < 52) {
                a.text += QChar(u"abcdefABCDEF"[below(12)]);
            } else if (roll < 62) {
                a.text += letter(chance(50));
            } else if (roll < 70) {
                a.text += chance(50) ? u'+' : u'-';
            } else if (roll < 75) {
                a.text += u'.';
            } else if (roll < 80) {
                a.text += u' ';
            } else if (roll < 93) {
                a.text += u'\b';
            } else if (roll < 95) {
                a.text += chance(50) ? exoticDigit() : emoji();
            } else {
                // Enter may move the focus, so it only ends a run of keys.
                a.text += u'\r';
                break;
            }
        }
        return a;
    }

    Action wholeColorEnter() {
        Action a{.verb = Verb::Type, .target = "txtDecimal", .byTab = chance(30)};
        const int digits = between(0, 12);
        for (int i = 0; i < digits; ++i) {
            a.text += digit();
        }
        a.text += u'\r';
        return a;
    }

    QString number() {
        static constexpr std::array<int, 12> kEdges{
            0, 1, 15, 16, 255, 256, 65535, 65536, 16777215, 16777216, 21474836, 2147483647};
        qint64 n = 0;
        if (chance(50)) {
            n = between(0, 300);
        } else {
            n = oneOf(kEdges);
            n += between(-1, 1);
        }
        QString text = QString::number(n);
        if (chance(15)) {
            text.prepend(QString(between(1, 3), u'0'));
        }
        if (chance(15)) {
            text.prepend(chance(50) ? u'-' : u'+');
        }
        if (chance(10)) {
            text += chance(50) ? QStringLiteral(".5") : QStringLiteral("e3");
        }
        if (chance(20)) {
            text.prepend(QString(between(1, 3), u' '));
        }
        if (chance(20)) {
            text += QString(between(1, 3), u' ');
        }
        if (chance(8)) {
            text.prepend(u'\t');
        }
        return text;
    }

    QString hexNumber() {
        QString text =
            chance(30) ? (chance(50) ? QStringLiteral("&H") : QStringLiteral("&h")) : QString();
        const int digits = between(1, 10);
        for (int i = 0; i < digits; ++i) {
            text += hexDigit();
        }
        return text;
    }

    QString hugeNumber() {
        QString text = QChar(u'1' + below(9));
        const int length = between(20, 3000);
        text += QString(length, digit());
        if (chance(20)) {
            text += oneOf(std::array{QStringLiteral("e5"), QStringLiteral(".25"),
                                     QStringLiteral("x"), QStringLiteral(" ")});
        }
        return text;
    }

    QString soup() {
        QString text;
        const int n = between(1, 12);
        for (int i = 0; i < n; ++i) {
            const int roll = below(100);
            if (roll < 30) {
                text += digit();
            } else if (roll < 45) {
                text += hexDigit();
            } else if (roll < 52) {
                text += letter(chance(50));
            } else if (roll < 62) {
                text += QChar(u"+-.eEdD&H"[below(9)]);
            } else if (roll < 72) {
                text += QChar(u" \t\n"[below(3)]);
            } else if (roll < 85) {
                text += exoticDigit();
            } else {
                text += emoji();
            }
        }
        return text;
    }

    QString pastedText() {
        const int roll = below(100);
        if (roll < 8) {
            return QString();
        }
        if (roll < 33) {
            return number();
        }
        if (roll < 48) {
            return hexNumber();
        }
        if (roll < 56) {
            return hugeNumber();
        }
        if (roll < 66) {
            QString text;
            for (int i = between(1, 4); i > 0; --i) {
                text += chance(70) ? exoticDigit() : QString(digit());
            }
            return text;
        }
        if (roll < 73) {
            QString text = chance(50) ? QString(digit()) : QString();
            for (int i = between(1, 3); i > 0; --i) {
                text += emoji();
            }
            return text;
        }
        return soup();
    }

    Action pasting() {
        return Action{.verb = Verb::Paste,
                      .target = oneOf(kFields),
                      .text = pastedText(),
                      .byTab = chance(30),
                      .atEnd = chance(25),
                      .byCall = chance(30)};
    }

    Action clicking() {
        const int roll = below(100);
        // One draw a statement where the order of evaluation is not fixed, so a seed means the
        // same session with any compiler.
        const int x = below(1000);
        const int y = below(1000);
        return Action{.verb = Verb::Click,
                      .target = oneOf(kClickables),
                      .key = roll < 60   ? "left"
                             : roll < 80 ? "right"
                                         : "middle",
                      // Scaled to the control's size when the click is made.
                      .at = QPoint(x, y)};
    }

    Action sliding() {
        return Action{.verb = Verb::Slide,
                      .target = oneOf(kSliders),
                      .key = oneOf(kSliderKeys).name,
                      .byTab = chance(40)};
    }

    Action dragging() {
        Action a{.verb = Verb::Drag, .target = oneOf(kSliders)};
        for (int i = between(1, 3); i > 0; --i) {
            a.values.append(chance(85) ? between(0, 255) : between(-40, 295));
        }
        return a;
    }

    std::mt19937 rng_;
};

// ---- Running actions ----

// Where the thumb's centre stands for a value, straight on past either end of the groove.
QPoint PointFor(const QSlider* slider, int value) {
    const QPoint p0 = testing::PointOfValue(slider, 0);
    const QPoint p1 = testing::PointOfValue(slider, 255);
    return QPoint(p0.x() + qRound((p1.x() - p0.x()) * value / 255.0), p0.y());
}

struct Outcome {
    QString failure;   // empty when every invariant held
    QStringList boxes; // the texts of the modal boxes the action opened
    bool moved = false;
};

class Runner {
public:
    explicit Runner(ColorWindow& window) : window_(window), f_(window.form()) {}

    Outcome run(const Action& a) {
        const std::array<int, 3> before = channels();
        ChangeDepth::resetDeepest();
        Outcome outcome;
        {
            testing::BoxCloser closer;
            outcome.failure = act(a);
            // The action is over once the event loop has run what it posted.
            QCoreApplication::processEvents();
            outcome.boxes = closer.closedTexts();
        }
        if (outcome.failure.isEmpty()) {
            outcome.failure = check(before);
        }
        outcome.moved = channels() != before;
        return outcome;
    }

private:
    QWidget* widget(const QString& name) const { return window_.findChild<QWidget*>(name); }

    std::array<int, 3> channels() const {
        return {f_.sldR->channelValue(), f_.sldG->channelValue(), f_.sldB->channelValue()};
    }

    // Where the keys go: the focused widget, or the window when nothing has the focus.
    QWidget* focused() const {
        QWidget* w = QApplication::focusWidget();
        return w != nullptr ? w : &window_;
    }

    void focusByClick(QWidget* w) {
        const QPoint at = qobject_cast<QSlider*>(w) != nullptr
                              ? testing::ThumbCentre(static_cast<QSlider*>(w))
                              : w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }

    void focusByTab(QWidget* w) {
        // More presses than the window has stops: a target never reached is a failure.
        for (int i = 0; i < 20 && !w->hasFocus(); ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
    }

    // A person whose click or Tab did not land (a box just closed, say) looks again once the
    // window has caught up, and tries once more.
    QString focus(QWidget* w, bool byTab) {
        for (int attempt = 0; attempt < 2 && !w->hasFocus(); ++attempt) {
            if (attempt > 0) {
                QCoreApplication::processEvents();
            }
            byTab ? focusByTab(w) : focusByClick(w);
        }
        return w->hasFocus() ? QString()
                             : QStringLiteral("%1 could not be focused by %2")
                                   .arg(w->objectName(), byTab ? "Tab" : "a click");
    }

    // One key for each character; a surrogate pair is one key, as a keyboard sends it.
    static void typeKeys(QWidget* w, const QString& keys) {
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (keys[i].isHighSurrogate() && i + 1 < keys.size() && keys[i + 1].isLowSurrogate()) {
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, keys.mid(i, 2),
                                    Qt::NoModifier);
                ++i;
            } else {
                typeKey(w, keys[i]);
            }
        }
    }

    static void typeKey(QWidget* w, QChar c) {
        if (c == u'\b') {
            QTest::keyClick(w, Qt::Key_Backspace);
        } else if (c == u'\r') {
            QTest::keyClick(w, Qt::Key_Return);
        } else if (c.unicode() > 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(w, static_cast<char>(c.unicode()));
        } else if (c == u' ') {
            QTest::keyClick(w, Qt::Key_Space);
        } else {
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    QString act(const Action& a) {
        switch (a.verb) {
        case Verb::Type: {
            QWidget* field = widget(a.target);
            if (QString failure = focus(field, a.byTab); !failure.isEmpty()) {
                return failure;
            }
            typeKeys(field, a.text);
            return {};
        }
        case Verb::Paste: {
            auto* field = static_cast<TextField*>(widget(a.target));
            if (QString failure = focus(field, a.byTab); !failure.isEmpty()) {
                return failure;
            }
            QTest::keyClick(field, a.atEnd ? Qt::Key_End : Qt::Key_A,
                            a.atEnd ? Qt::NoModifier : Qt::ControlModifier);
            QGuiApplication::clipboard()->setText(a.text);
            if (a.byCall) {
                field->paste();
            } else {
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            }
            return {};
        }
        case Verb::Click: {
            QWidget* w = widget(a.target);
            const Qt::MouseButton button = a.key == "left"    ? Qt::LeftButton
                                           : a.key == "right" ? Qt::RightButton
                                                              : Qt::MiddleButton;
            const QPoint at(a.at.x() * w->width() / 1000, a.at.y() * w->height() / 1000);
            QTest::mouseClick(w, button, {}, at);
            return {};
        }
        case Verb::Slide: {
            QWidget* slider = widget(a.target);
            if (QString failure = focus(slider, a.byTab); !failure.isEmpty()) {
                return failure;
            }
            QTest::keyClick(slider, FindSliderKey(a.key)->key);
            return {};
        }
        case Verb::Drag: {
            auto* slider = static_cast<QSlider*>(widget(a.target));
            const QPoint start = testing::ThumbCentre(slider);
            QTest::mousePress(slider, Qt::LeftButton, {}, start);
            // The grab point keeps its offset from the thumb's centre while dragging.
            const QPoint grab = start - PointFor(slider, slider->sliderPosition());
            QPoint last = start;
            for (int v : a.values) {
                last = PointFor(slider, v) + grab;
                QTest::mouseMove(slider, last);
            }
            QTest::mouseRelease(slider, Qt::LeftButton, {}, last);
            return {};
        }
        case Verb::Tab:
            QTest::keyClick(focused(), Qt::Key_Tab);
            return {};
        case Verb::Backtab:
            QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
            return {};
        }
        return {};
    }

    QString check(const std::array<int, 3>& before) const {
        for (const ChannelSlider* s : {f_.sldR, f_.sldG, f_.sldB}) {
            if (s->value() < 0 || s->value() > 255 || s->channelValue() < 0 ||
                s->channelValue() > 255) {
                return QStringLiteral("%1 is at %2 (thumb %3)")
                    .arg(s->objectName())
                    .arg(s->value())
                    .arg(s->channelValue());
            }
            if (s->isSliderDown()) {
                return s->objectName() + QStringLiteral("'s thumb is still held");
            }
        }
        if (ChangeDepth::current() != 0) {
            return QStringLiteral("%1 Change events are still running").arg(ChangeDepth::current());
        }
        if (ChangeDepth::deepest() > kDeepestChangeNesting) {
            return QStringLiteral("Change events nested %1 deep").arg(ChangeDepth::deepest());
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            return QStringLiteral("a modal window is still open: ") + modal->windowTitle();
        }
        if (!window_.isVisible()) {
            return QStringLiteral("the window closed");
        }
        const std::array<int, 3> after = channels();
        if (after != before) {
            const bool fg = f_.optFG->isChecked();
            const ShapeControl* preview = fg ? f_.shpFG : f_.shpBG;
            const std::int32_t expected = ColorValue(after[0], after[1], after[2]);
            if (preview->fillColor() != expected) {
                return QStringLiteral("%1 shows %2 but the sliders are %3, %4, %5 (%6)")
                    .arg(preview->objectName())
                    .arg(preview->fillColor())
                    .arg(after[0])
                    .arg(after[1])
                    .arg(after[2])
                    .arg(expected);
            }
        }
        return {};
    }

    ColorWindow& window_;
    const Form& f_;
};

struct RunResult {
    QString failure; // what broke, empty when nothing did
    qsizetype failedAt = -1;
    QStringList lines; // the actions run, in the text form, boxes noted as comments
    int moves = 0;     // actions that moved a slider
    int boxes = 0;     // modal boxes closed
};

// Runs the actions in order, checking the invariants after each, up to the first failure.
RunResult RunActions(ColorWindow& window, const QList<Action>& actions) {
    Runner runner(window);
    RunResult result;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const Outcome outcome = runner.run(actions[i]);
        QString line = Format(actions[i]);
        for (const QString& box : outcome.boxes) {
            line += QStringLiteral("  # box: ") + QString(box).replace(u'\n', u' ');
        }
        result.lines.append(line);
        result.moves += outcome.moved ? 1 : 0;
        result.boxes += static_cast<int>(outcome.boxes.size());
        if (!outcome.failure.isEmpty()) {
            result.failure = outcome.failure;
            result.failedAt = i;
            break;
        }
    }
    return result;
}

// The failure without its numbers, to tell whether a shorter script still fails the same way.
QString KindOf(const QString& failure) {
    return QString(failure).remove(QRegularExpression(QStringLiteral("[0-9]+")));
}

// Drops runs of actions while the script still fails the same way, halving the run length,
// each try on a fresh window and within a fixed number of tries.
QList<Action> Shrink(QList<Action> actions, const QString& failure) {
    int tries = 200;
    for (qsizetype run = actions.size() / 2; run >= 1 && tries > 0; run /= 2) {
        for (qsizetype start = 0; start < actions.size() && tries > 0; --tries) {
            QList<Action> shorter = actions;
            shorter.remove(start, std::min(run, actions.size() - start));
            const std::unique_ptr<ColorWindow> window = testing::OpenWindow();
            const RunResult result = RunActions(*window, shorter);
            if (!result.failure.isEmpty() && KindOf(result.failure) == KindOf(failure)) {
                actions = shorter.mid(0, result.failedAt + 1);
            } else {
                start += run;
            }
        }
    }
    return actions;
}

// Prints what failed, the actions so far as a replayable script, and a shorter script that
// fails the same way; gives the one-line failure.
QString Report(const QString& heading, const QList<Action>& actions, const RunResult& result) {
    const QString failure = QStringLiteral("%1, action %2 (%3): %4")
                                .arg(heading)
                                .arg(result.failedAt + 1)
                                .arg(Format(actions[result.failedAt]), result.failure);
    qInfo().noquote() << failure;
    qInfo().noquote() << "replay:\n" + result.lines.join(u'\n');
    const QList<Action> shorter = Shrink(actions.mid(0, result.failedAt + 1), result.failure);
    QStringList lines;
    for (const Action& a : shorter) {
        lines.append(Format(a));
    }
    qInfo().noquote() << "shorter replay failing the same way:\n" + lines.join(u'\n');
    return failure;
}

QList<unsigned> SeedsToRun() {
    const QString env = qEnvironmentVariable("RGB_RANDOM_SEEDS").trimmed();
    if (env.isEmpty()) {
        return QList<unsigned>(kDefaultSeeds.begin(), kDefaultSeeds.end());
    }
    if (env == "random") {
        return {std::random_device{}()};
    }
    QList<unsigned> seeds;
    for (const QString& s :
         env.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const unsigned seed = s.toUInt(&ok);
        if (ok) {
            seeds.append(seed);
        } else {
            qWarning("RGB_RANDOM_SEEDS: \"%s\" is not a seed", qPrintable(s));
        }
    }
    return seeds;
}

int ActionsPerSeed() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("RGB_RANDOM_ACTIONS", &ok);
    return ok && n > 0 ? n : kDefaultActions;
}

QtMessageHandler gQtTestHandler = nullptr;

// The offscreen platform warns each time it shows a message box; a session closes hundreds.
void DropBoxSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (type == QtWarningMsg &&
        message == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    gQtTestHandler(type, context, message);
}

} // namespace

class RandomSessionTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ColorWindow> window_;

private slots:
    void initTestCase() { gQtTestHandler = qInstallMessageHandler(DropBoxSizeHintWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(gQtTestHandler); }
    void init() { window_ = testing::OpenWindow(); }
    void cleanup() { window_.reset(); }

    void textFormRoundTrips();
    void malformedLinesAreRefused_data();
    void malformedLinesAreRefused();
    void session_data();
    void session();
    void replay_data();
    void replay();
};

void RandomSessionTest::textFormRoundTrips() {
    Generator generator(99);
    for (int i = 0; i < 5000; ++i) {
        const Action a = generator.next();
        QString error;
        const std::optional<Action> back = Parse(Format(a), error);
        QVERIFY2(back.has_value(), qPrintable(Format(a) + u' ' + error));
        QVERIFY2(*back == a, qPrintable(Format(a)));
    }
}

void RandomSessionTest::malformedLinesAreRefused_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("unknown verb") << "press txtR";
    QTest::newRow("unknown control") << "type txtQ \"1\"";
    QTest::newRow("typing into a slider") << "type sldR \"1\"";
    QTest::newRow("text not quoted") << "paste txtR 12";
    QTest::newRow("unterminated text") << "paste txtR \"12";
    QTest::newRow("surrogate escape") << "paste txtR \"\\u{d800}\"";
    QTest::newRow("bad repeat") << "paste txtR \"9\"*x";
    QTest::newRow("unknown option") << "paste txtR \"1\" twice";
    QTest::newRow("click without a point") << "click fraWht left";
    QTest::newRow("unknown button") << "click fraWht back 1,1";
    QTest::newRow("unknown slider key") << "slide sldR Space";
    QTest::newRow("drag without values") << "drag sldG";
    QTest::newRow("tab with a target") << "tab txtR";
}

void RandomSessionTest::malformedLinesAreRefused() {
    QFETCH(QString, line);
    QString error;
    QVERIFY(!Parse(line, error).has_value());
    QVERIFY(!error.isEmpty());
}

void RandomSessionTest::session_data() {
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : SeedsToRun()) {
        QTest::addRow("seed %u", seed) << seed;
    }
}

void RandomSessionTest::session() {
    QFETCH(unsigned, seed);
    const int count = ActionsPerSeed();
    qInfo("seed %u, %d actions", seed, count);
    Generator generator(seed);
    QList<Action> actions;
    actions.reserve(count);
    for (int i = 0; i < count; ++i) {
        actions.append(generator.next());
    }
    const RunResult result = RunActions(*window_, actions);
    if (!result.failure.isEmpty()) {
        QFAIL(qPrintable(Report(QStringLiteral("seed %1").arg(seed), actions, result)));
    }
    qInfo("seed %u: %d actions moved a slider, %d closed a box", seed, result.moves, result.boxes);
}

void RandomSessionTest::replay_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("checkColor");
    QTest::addColumn<int>("color"); // the sliders' color at the end, when checked

    // Every line here ends the same with or without the handlers being written elsewhere.
    QTest::newRow("typed, pasted, dragged and slid") << QStringLiteral(R"(
        paste txtR "  42  "
        type txtGH "8" tab
        drag sldB 100 300
        slide sldR Home
        slide sldR PageUp tab
        paste txtRH "1" + "0"*3000 end call
        backtab
        tab
    )") << true << ColorValue(16, 8, 255);
    QTest::newRow("clicks, a huge whole color and Enter") << QStringLiteral(R"(
        click fraWht left 500,500
        click Label11 middle 10,10
        click optBG left 100,500
        paste txtDecimal "9"*2000
        type txtDecimal "\r"
        type txtDecimal "99999999\r" tab
        click fraBlk right 0,0
        click optFG left 100,500
        drag sldG -40 295
        type txtB "1\u{1F600}x\b\b"
        paste txtBH "\u{ff11}\u{0662}\u{1f600}" call
    )") << false << 0;
}

void RandomSessionTest::replay() {
    QFETCH(QString, script);
    QFETCH(bool, checkColor);
    QFETCH(int, color);
    QString error;
    const QList<Action> actions = ParseScript(script, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const RunResult result = RunActions(*window_, actions);
    if (!result.failure.isEmpty()) {
        QFAIL(qPrintable(Report(QStringLiteral("replay"), actions, result)));
    }
    if (checkColor) {
        const Form& f = window_->form();
        QCOMPARE(testing::SliderColorOf(f), color);
    }
}

QTEST_MAIN(RandomSessionTest)
#include "random_session_test.moc"
