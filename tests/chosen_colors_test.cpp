// The one read of the two chosen colors: the color not being edited is the one its preview
// shows, also where its saved triple says otherwise, and the printed colors and swap follow it.
#include "app/start_colors.h"
#include "editor/chosen_colors.h"
#include "editor/swap_colors.h"
#include "tests/support/window_fixture.h"

#include <QtTest>

using color::ColorValueOf;
using color::Rgb;
using editor::SavedTriple;

Q_DECLARE_METATYPE(SavedTriple)

class ChosenColorsTest : public testing::WindowTest {
    Q_OBJECT

private slots:
    void otherColorIsTheOneItsPreviewShows_data();
    void otherColorIsTheOneItsPreviewShows();
};

void ChosenColorsTest::otherColorIsTheOneItsPreviewShows_data() {
    QTest::addColumn<bool>("background"); // the color left is the background
    QTest::addColumn<QString>("field");   // the red field's text when the color is left
    QTest::addColumn<SavedTriple>("saved");
    QTest::newRow("as the sliders stand") << false << "" << SavedTriple{200, 10, 20};
    QTest::newRow("a 300 the slider refused") << false << "300" << SavedTriple{300, 10, 20};
    QTest::newRow("an emptied field") << false << "<empty>" << SavedTriple{0, 10, 20};
    QTest::newRow("a fraction") << false << "12.5" << SavedTriple{12, 10, 20};
    QTest::newRow("background, a 300 the slider refused")
        << true << "300" << SavedTriple{300, 10, 20};
}

void ChosenColorsTest::otherColorIsTheOneItsPreviewShows() {
    QFETCH(bool, background);
    QFETCH(QString, field);
    QFETCH(SavedTriple, saved);
    const form::Form& w = f();
    const editor::TargetState& state = window_->targetState();
    if (background) {
        testing::ClickOption(w.optBG);
    }
    testing::SetSliders(w, 200, 10, 20);
    if (!field.isEmpty()) {
        w.txtR->writeText(field == u"<empty>" ? QString() : field);
    }
    testing::ClickOption(background ? w.optFG : w.optBG);
    testing::SetSliders(w, 1, 2, 3);
    QCOMPARE(background ? state.savedBG : state.savedFG, saved);

    const Rgb left{200, 10, 20};
    QCOMPARE(ColorValueOf(left), (background ? w.shpBG : w.shpFG)->fillColor());
    const editor::ChosenPair chosen = editor::ChosenColors(w, state);
    QCOMPARE(background ? chosen.background : chosen.foreground, left);
    QCOMPARE(background ? chosen.foreground : chosen.background, (Rgb{1, 2, 3}));
    QCOMPARE(app::ChosenColorsText(w, state), background ? QStringLiteral("#010203\n#C80A14\n")
                                                         : QStringLiteral("#C80A14\n#010203\n"));

    // Swap gives the color being edited what the preview showed, not what was saved.
    editor::SwapColors(w, state);
    QCOMPARE(editor::EditedColor(w), left);
    QCOMPARE(editor::OtherColor(w, state), (Rgb{1, 2, 3}));
}

QTEST_MAIN(ChosenColorsTest)
#include "chosen_colors_test.moc"
