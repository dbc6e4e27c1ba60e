// What building the window leaves of the application's fonts. The builder lends the window's
// font to the application while it creates the controls; afterwards the application font and
// the fonts a desktop theme gives single classes (tooltips, message boxes, menus) are what
// they were, so that everything shown later is set in them.
#include "tests/support/window_fixture.h"

#include <QApplication>
#include <QToolTip>
#include <QtTest>

class ApplicationFontsTest : public QObject {
    Q_OBJECT

private slots:
    void themeFontsKeptAfterBuilding();
};

void ApplicationFontsTest::themeFontsKeptAfterBuilding() {
    // As a desktop theme sets them: an application font and fonts of their own for tooltips
    // and message boxes; menus have none and follow the application font.
    QFont application(QStringLiteral("DejaVu Sans"), 10);
    QFont tip(QStringLiteral("DejaVu Sans"), 8);
    tip.setItalic(true);
    QFont box(QStringLiteral("DejaVu Sans"), 13);
    box.setBold(true);
    QApplication::setFont(application);
    QApplication::setFont(tip, "QTipLabel");
    QApplication::setFont(box, "QMessageBox");

    auto window = testing::OpenWindow();

    QCOMPARE(QApplication::font(), application);
    QCOMPARE(QApplication::font("QTipLabel"), tip);
    QCOMPARE(QToolTip::font(), tip);
    QCOMPARE(QApplication::font("QMessageBox"), box);
    QCOMPARE(QApplication::font("QMenu"), application);
    // The window's own font is the described one, not the application's.
    QVERIFY(window->font() != application);
}

QTEST_MAIN(ApplicationFontsTest)
#include "application_fonts_test.moc"
