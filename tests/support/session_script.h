// The actions of a random session and their one-line text form, which a failing session
// prints and a replay reads back.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace testing {

inline const QStringList kFields{"txtR", "txtG", "txtB", "txtRH", "txtGH", "txtBH", "txtDecimal"};
inline const QStringList kSliders{"sldR", "sldG", "sldB"};
inline const QStringList kClickables{"fraBlk", "fraGry", "fraWht", "optFG",   "optBG",  "Label1",
                                     "Label2", "Label3", "Label9", "Label10", "Label11"};
inline const QStringList kButtons{"left", "right", "middle"};

struct SliderKey {
    const char* name;
    Qt::Key key;
};
inline constexpr std::array kSliderKeys{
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

// The text form of an action, and back; a reason in error when a line cannot be read.
QString Format(const Action& a);
std::optional<Action> Parse(QStringView line, QString& error);
// One action a line; blank lines and lines starting with # are skipped.
QList<Action> ParseScript(QStringView script, QString& error);

const SliderKey* FindSliderKey(const QString& name);

} // namespace testing
