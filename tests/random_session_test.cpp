// A seeded random session of a person using the whole window (typing, pasting, clicking, slider
// keys, thumb drags, Tab), checking after every action what always holds. A failure prints the
// seed and the actions so far in a form the replay test takes back.
#include "editor/chosen_colors.h"
#include "tests/support/box_closer.h"
#include "tests/support/change_depth.h"
#include "tests/support/session_script.h"
#include "tests/support/session_shrink.h"
#include "tests/support/slider_drag.h"
#include "tests/support/window_fixture.h"
#include "tests/support/window_model.h"

#include <QClipboard>
#include <QRegularExpression>
#include <QtTest>
#include <array>
#include <optional>
#include <random>

using namespace app;
using namespace form;
using color::ColorValue;
using namespace testing;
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

int Clamped(int value) {
    return std::clamp(value, 0, 255);
}

// Where a slider key takes the thumb: one for the arrows, a page of 16, or an end.
int AfterSliderKey(Qt::Key key, int value) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        return Clamped(value - 1);
    case Qt::Key_Right:
    case Qt::Key_Up:
        return Clamped(value + 1);
    case Qt::Key_PageUp:
        return Clamped(value + 16);
    case Qt::Key_PageDown:
        return Clamped(value - 16);
    case Qt::Key_Home:
        return 0;
    default:
        return 255;
    }
}

int QuickSetValue(const QString& frame) {
    return frame == "fraBlk" ? 0 : frame == "fraGry" ? 128 : 255;
}

struct StepLabel {
    const char* name;
    int channel;
    bool up;
};
constexpr std::array kStepLabels{StepLabel{"Label1", 0, false}, StepLabel{"Label3", 1, false},
                                 StepLabel{"Label2", 2, false}, StepLabel{"Label11", 0, true},
                                 StepLabel{"Label9", 1, true},  StepLabel{"Label10", 2, true}};

struct Outcome {
    QString failure;   // empty when every invariant held and the window matched the model
    QStringList boxes; // the texts of the modal boxes the action opened
    bool moved = false;
};

// Runs actions on the window and steps the model with what each delivers, in the same order:
// focus moves as the platform makes them, then keys, clicks and thumb moves.
class Runner {
public:
    explicit Runner(ColorWindow& window) : window_(window), f_(window.form()) {
        QObject::connect(qApp, &QApplication::focusChanged, &guard_,
                         [this](QWidget* old, QWidget* now) {
                             // Moves to or from a message box are no moves inside the window.
                             if (old != nullptr && now != nullptr && old->window() == &window_ &&
                                 now->window() == &window_) {
                                 focusMoves_.append(now->objectName());
                             }
                         });
    }

    Outcome run(const Action& a) {
        const std::array<int, 3> before = channels();
        ChangeDepth::resetDeepest();
        Outcome outcome;
        {
            testing::BoxCloser closer;
            outcome.failure = act(a);
            // The action is over once the event loop has run what it posted.
            QCoreApplication::processEvents();
            applyFocusMoves();
            outcome.boxes = closer.closedTexts();
        }
        if (outcome.failure.isEmpty()) {
            outcome.failure = check(outcome.boxes);
        }
        outcome.moved = channels() != before;
        return outcome;
    }

    // Where the window and the model part, before any action.
    QString checkStart() { return compareWithModel(); }

private:
    QWidget* widget(const QString& name) const { return window_.findChild<QWidget*>(name); }

    std::array<int, 3> channels() const {
        return {f_.sldR->channelValue(), f_.sldG->channelValue(), f_.sldB->channelValue()};
    }

    void applyFocusMoves() {
        for (const QString& to : std::exchange(focusMoves_, {})) {
            model_.focusMoved(to);
        }
    }

    // Where the keys go: the focused widget, or the window when nothing has the focus.
    QWidget* focused() const {
        QWidget* w = QApplication::focusWidget();
        return w != nullptr ? w : &window_;
    }

    void focusByClick(QWidget* w) {
        auto* slider = qobject_cast<QSlider*>(w);
        if (slider == nullptr) {
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
            return;
        }
        const QPoint at = testing::ThumbCentre(slider);
        pressThumb(slider, at);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
    }

    // Presses where the thumb is. The focus move the press makes may move the thumb away from
    // under the pointer (the platform's hit test tells); the press then hits the groove: one
    // page towards the pointer, and nothing to drag. True when the thumb was taken.
    bool pressThumb(QSlider* slider, QPoint at) {
        const int channel = static_cast<int>(kSliders.indexOf(slider->objectName()));
        const int underPointer = model_.sliders[channel];
        QTest::mousePress(slider, Qt::LeftButton, {}, at);
        applyFocusMoves();
        if (slider->isSliderDown()) {
            return true;
        }
        const int now = model_.sliders[channel];
        model_.sliderKey(channel, Clamped(now + (underPointer > now ? 16 : -16)));
        return false;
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
        applyFocusMoves();
        return w->hasFocus() ? QString()
                             : QStringLiteral("%1 could not be focused by %2")
                                   .arg(w->objectName(), byTab ? "Tab" : "a click");
    }

    // One key for each character; a surrogate pair is one key, as a keyboard sends it.
    void typeKeys(QWidget* w, const QString& keys) {
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const bool pair =
                keys[i].isHighSurrogate() && i + 1 < keys.size() && keys[i + 1].isLowSurrogate();
            const QString key = keys.mid(i, pair ? 2 : 1);
            if (pair) {
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, key, Qt::NoModifier);
                ++i;
            } else {
                typeKey(w, key.front());
            }
            model_.typed(w->objectName(), key);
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

    void click(const Action& a) {
        QWidget* w = widget(a.target);
        const Qt::MouseButton button = a.key == "left"    ? Qt::LeftButton
                                       : a.key == "right" ? Qt::RightButton
                                                          : Qt::MiddleButton;
        const QPoint at(a.at.x() * w->width() / 1000, a.at.y() * w->height() / 1000);
        auto* option = qobject_cast<QAbstractButton*>(w);
        const bool wasSelected = option != nullptr && option->isChecked();
        QTest::mouseClick(w, button, {}, at);
        if (option != nullptr) {
            // The press may have moved the focus; the option is selected on the release, when
            // the click landed on its circle or caption.
            applyFocusMoves();
            if (!wasSelected && option->isChecked()) {
                model_.optionSelected(a.target == "optFG");
            }
        } else if (a.target.startsWith(u'f')) {
            if (button == Qt::LeftButton) {
                model_.frameClicked(QuickSetValue(a.target));
            }
        } else {
            for (const StepLabel& label : kStepLabels) {
                if (a.target == QLatin1String(label.name)) {
                    model_.stepLabelReleased(label.channel, label.up);
                }
            }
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
            model_.pasted(a.target, a.text, a.atEnd);
            return {};
        }
        case Verb::Click:
            click(a);
            return {};
        case Verb::Slide: {
            QWidget* slider = widget(a.target);
            if (QString failure = focus(slider, a.byTab); !failure.isEmpty()) {
                return failure;
            }
            const Qt::Key key = FindSliderKey(a.key)->key;
            QTest::keyClick(slider, key);
            const int channel = static_cast<int>(kSliders.indexOf(a.target));
            model_.sliderKey(channel, AfterSliderKey(key, model_.sliders[channel]));
            return {};
        }
        case Verb::Drag: {
            auto* slider = static_cast<QSlider*>(widget(a.target));
            const int channel = static_cast<int>(kSliders.indexOf(a.target));
            const QPoint start = testing::ThumbCentre(slider);
            if (!pressThumb(slider, start)) {
                QTest::mouseRelease(slider, Qt::LeftButton, {}, start);
                return {};
            }
            const int atPress = model_.sliders[channel];
            // The grab point keeps its offset from the thumb's centre while dragging.
            const QPoint grab = start - PointFor(slider, slider->sliderPosition());
            QPoint last = start;
            for (int v : a.values) {
                last = PointFor(slider, v) + grab;
                QTest::mouseMove(slider, last);
                model_.sliderMoved(channel, Clamped(v));
            }
            QTest::mouseRelease(slider, Qt::LeftButton, {}, last);
            model_.sliderReleased(channel, atPress);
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

    QString check(const QStringList& boxes) {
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
        const QStringList expectedBoxes = model_.boxes.mid(boxesSeen_);
        boxesSeen_ = model_.boxes.size();
        if (boxes != expectedBoxes) {
            return QStringLiteral("boxes shown: [%1], expected [%2]")
                .arg(boxes.join(u'|'), expectedBoxes.join(u'|'));
        }
        return compareWithModel();
    }

    // The first view in which the window differs from the model, as "what: shown, expected".
    QString compareWithModel() const {
        const auto differs = [](const char* what, const auto& shown, const auto& expected) {
            QString s, e;
            QDebug(&s).noquote() << shown;
            QDebug(&e).noquote() << expected;
            const QString lineBreak = QStringLiteral("\r\n"), slash = QStringLiteral(" / ");
            return QStringLiteral("%1 shows %2, the model expects %3")
                .arg(what, s.replace(lineBreak, slash), e.replace(lineBreak, slash));
        };
        const std::array<int, 3> sliders = channels();
        if (sliders != model_.sliders) {
            return differs("the sliders", QList<int>(sliders.begin(), sliders.end()),
                           QList<int>(model_.sliders.begin(), model_.sliders.end()));
        }
        const QList<TextField*> fields{f_.txtR, f_.txtG, f_.txtB, f_.txtRH, f_.txtGH, f_.txtBH};
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (fields[i]->text() != model_.fields[static_cast<std::size_t>(i)]) {
                return differs(qPrintable(fields[i]->objectName()), fields[i]->text(),
                               model_.fields[static_cast<std::size_t>(i)]);
            }
        }
        if (f_.txtDecimal->text() != model_.decimal) {
            return differs("txtDecimal", f_.txtDecimal->text(), model_.decimal);
        }
        if (f_.optFG->isChecked() != model_.foreground ||
            f_.optBG->isChecked() == model_.foreground) {
            return differs("optFG", f_.optFG->isChecked(), model_.foreground);
        }
        if (f_.shpFG->fillColor() != model_.shpFG) {
            return differs("shpFG", f_.shpFG->fillColor(), model_.shpFG);
        }
        if (f_.lblText->foreColor() != model_.lblText) {
            return differs("lblText", f_.lblText->foreColor(), model_.lblText);
        }
        if (f_.shpBG->fillColor() != model_.shpBG) {
            return differs("shpBG", f_.shpBG->fillColor(), model_.shpBG);
        }
        // The one read of the two colors gives what the previews show.
        const editor::ChosenPair chosen = editor::ChosenColors(f_, window_.targetState());
        if (color::ColorValueOf(chosen.foreground) != model_.shpFG) {
            return differs("the chosen foreground", color::ColorValueOf(chosen.foreground),
                           model_.shpFG);
        }
        if (color::ColorValueOf(chosen.background) != model_.shpBG) {
            return differs("the chosen background", color::ColorValueOf(chosen.background),
                           model_.shpBG);
        }
        if (f_.lblFG->caption() != model_.lblFG) {
            return differs("lblFG", f_.lblFG->caption(), model_.lblFG);
        }
        if (f_.lblBG->caption() != model_.lblBG) {
            return differs("lblBG", f_.lblBG->caption(), model_.lblBG);
        }
        const QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr && focus->window() == &window_ &&
            focus->objectName() != model_.focus) {
            return differs("the focus", focus->objectName(), model_.focus);
        }
        return {};
    }

    ColorWindow& window_;
    const Form& f_;
    testing::WindowModel model_;
    QStringList focusMoves_;
    qsizetype boxesSeen_ = 0;
    QObject guard_; // ends the focus connection with the runner
};

struct RunResult {
    QString failure; // what broke, empty when nothing did
    qsizetype failedAt = -1;
    QStringList lines; // the actions run, in the text form, boxes noted as comments
    int moves = 0;     // actions that moved a slider
    int boxes = 0;     // modal boxes closed
};

// Runs the actions in order, checking the invariants and the model after each, up to the
// first failure.
RunResult RunActions(ColorWindow& window, const QList<Action>& actions) {
    Runner runner(window);
    RunResult result;
    if (QString failure = runner.checkStart(); !failure.isEmpty()) {
        result.failure = QStringLiteral("at start: ") + failure;
        return result;
    }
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

// Prints what failed, the actions so far as a replayable script, and a shorter script that
// fails the same way; gives the one-line failure.
QString Report(const QString& heading, const QList<Action>& actions, const RunResult& result) {
    const QString failure = QStringLiteral("%1, action %2 (%3): %4")
                                .arg(heading)
                                .arg(result.failedAt + 1)
                                .arg(Format(actions[result.failedAt]), result.failure);
    qInfo().noquote() << failure;
    qInfo().noquote() << "replay:\n" + result.lines.join(u'\n');
    const QList<Action> shorter = testing::Shrink(
        actions.mid(0, result.failedAt + 1), result.failure, [](const QList<Action>& script) {
            const std::unique_ptr<ColorWindow> window = testing::OpenWindow();
            const RunResult run = RunActions(*window, script);
            return testing::ScriptRun{run.failure, run.failedAt};
        });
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

class RandomSessionTest : public testing::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { gQtTestHandler = qInstallMessageHandler(DropBoxSizeHintWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(gQtTestHandler); }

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
