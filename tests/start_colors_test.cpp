// The command line's start colors, applied to the window before it is first shown: the end
// state is what a user gets who selects the background, types its hex pairs, selects the
// foreground again and types its pairs, and the window still opens on the foreground with the
// focus on Quit.
#include "app/start_colors.h"
#include "color/integer_text.h"
#include "tests/support/window_fixture.h"

#include <QtTest>
#include <optional>

using color::Rgb;

Q_DECLARE_METATYPE(std::optional<Rgb>)

namespace {

// Everything the user can see, and what the window keeps about the color not being edited.
QString StateOf(const app::ColorWindow& window) {
    const form::Form& f = window.form();
    const editor::TargetState& s = window.targetState();
    QStringList parts{testing::ChannelTexts(f),
                      f.txtDecimal->text(),
                      QString::number(testing::SliderColorOf(f)),
                      QString::number(f.shpFG->fillColor()),
                      QString::number(f.lblText->foreColor()),
                      QString::number(f.shpBG->fillColor()),
                      f.lblFG->caption(),
                      f.lblBG->caption(),
                      f.optFG->isChecked() ? QStringLiteral("optFG") : QStringLiteral("optBG")};
    for (const editor::SavedTriple& saved : {s.savedFG, s.savedBG}) {
        parts << QStringLiteral("%1,%2,%3").arg(saved[0]).arg(saved[1]).arg(saved[2]);
    }
    parts << QString::number(s.firstBG);
    return parts.join(u'|');
}

// Types the color's three hex pairs over the hex fields and leaves the last one.
void TypeHexPairs(const form::Form& f, Rgb c) {
    const std::pair<form::TextField*, int> fields[] = {
        {f.txtRH, c.r}, {f.txtGH, c.g}, {f.txtBH, c.b}};
    for (const auto& [field, channel] : fields) {
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClicks(field, color::HexText(channel));
    }
    QTest::keyClick(f.txtBH, Qt::Key_Tab);
}

} // namespace

class StartColorsTest : public QObject {
    Q_OBJECT

private slots:
    void asAUserWouldSetThem_data();
    void asAUserWouldSetThem();
    void chosenColorsFromEitherTarget();
};

void StartColorsTest::asAUserWouldSetThem_data() {
    QTest::addColumn<std::optional<Rgb>>("foreground");
    QTest::addColumn<std::optional<Rgb>>("background");
    const std::optional<Rgb> none;
    QTest::newRow("both") << std::optional(Rgb{26, 43, 60}) << std::optional(Rgb{255, 99, 71});
    QTest::newRow("foreground only") << std::optional(Rgb{1, 2, 3}) << none;
    QTest::newRow("background only") << none << std::optional(Rgb{0, 128, 255});
    QTest::newRow("background black")
        << std::optional(Rgb{255, 255, 255}) << std::optional(Rgb{0, 0, 0});
    QTest::newRow("the window's own colors")
        << std::optional(Rgb{0, 0, 0}) << std::optional(Rgb{255, 255, 255});
}

void StartColorsTest::asAUserWouldSetThem() {
    QFETCH(std::optional<Rgb>, foreground);
    QFETCH(std::optional<Rgb>, background);

    app::ColorWindow started;
    app::ApplyStartColors(started.form(), {foreground, background});
    started.show();
    QVERIFY(QTest::qWaitForWindowExposed(&started));
    QCOMPARE(QApplication::focusWidget(), started.form().cmdQuit);

    auto user = testing::OpenWindow();
    const form::Form& f = user->form();
    if (background) {
        QTest::mouseClick(f.optBG, Qt::LeftButton);
        TypeHexPairs(f, *background);
        QTest::mouseClick(f.optFG, Qt::LeftButton);
    }
    if (foreground) {
        TypeHexPairs(f, *foreground);
    }
    QCOMPARE(StateOf(started), StateOf(*user));

    // Both keep the same colors through a switch to the background and back.
    for (app::ColorWindow* w : {&started, user.get()}) {
        w->form().optBG->click();
    }
    QCOMPARE(StateOf(started), StateOf(*user));
    for (app::ColorWindow* w : {&started, user.get()}) {
        w->form().optFG->click();
    }
    QCOMPARE(StateOf(started), StateOf(*user));
    QCOMPARE(app::ChosenColorsText(started.form(), started.targetState()),
             app::ChosenColorsText(f, user->targetState()));
}

// The foreground first, whichever color is being edited, and the one not edited as its
// preview shows it.
void StartColorsTest::chosenColorsFromEitherTarget() {
    auto window = testing::OpenWindow();
    const form::Form& f = window->form();
    const QString expected = QStringLiteral("#1A2B3C\n#FF6347\n");
    app::ApplyStartColors(f, {Rgb{26, 43, 60}, Rgb{255, 99, 71}});
    QCOMPARE(app::ChosenColorsText(f, window->targetState()), expected);
    QTest::mouseClick(f.optBG, Qt::LeftButton);
    QCOMPARE(app::ChosenColorsText(f, window->targetState()), expected);
    testing::SetSliders(f, 0, 0, 1);
    QCOMPARE(app::ChosenColorsText(f, window->targetState()), QStringLiteral("#1A2B3C\n#000001\n"));
}

QTEST_MAIN(StartColorsTest)
#include "start_colors_test.moc"
