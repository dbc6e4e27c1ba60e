// The window right after start, its keyboard order, and the ways to quit.
#include "tests/support/window_fixture.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace form;
using color::ColorValue;
using testing::BackColorOf;

class StartupAndQuitTest : public QObject {
    Q_OBJECT

private slots:
    void startState();
    void backColors();
    void swatchesCentredInTheirFrames();
    void tabOrder();
    void tabReachesTheSelectedOptionButton_data();
    void tabReachesTheSelectedOptionButton();
    void quit_data();
    void quit();
    void enterInAFieldDoesNotQuit();
};

void StartupAndQuitTest::startState() {
    auto window = testing::OpenWindow();
    const Form& f = window->form();
    QCOMPARE(testing::ChannelTexts(f), QStringLiteral("0|0|0|0|0|0"));
    QCOMPARE(f.txtDecimal->text(), QString());
    QVERIFY(f.optFG->isChecked());
    QVERIFY(!f.optBG->isChecked());
    QCOMPARE(f.sldR->channelValue() + f.sldG->channelValue() + f.sldB->channelValue(), 0);
    QCOMPARE(f.lblFG->caption(), testing::Caption("RGB ( 0, 0, 0 )", "DEC ( 0 )"));
    QCOMPARE(f.lblBG->caption(), testing::Caption("RGB ( 255, 255, 255 )", "DEC ( 16777215 )"));
    // Shown as two lines, with nothing drawn for the carriage return.
    QCOMPARE(f.lblFG->text(), QStringLiteral("RGB ( 0, 0, 0 )\nDEC ( 0 )"));
    QCOMPARE(f.shpFG->fillColor(), 0);
    QCOMPARE(f.lblText->foreColor(), 0);
    QCOMPARE(f.shpBG->fillColor(), ColorValue(255, 255, 255));
    QCOMPARE(window->targetState().firstBG, std::int16_t(-1));
    QCOMPARE(QApplication::focusWidget(), f.cmdQuit);
}

void StartupAndQuitTest::backColors() {
    auto window = testing::OpenWindow();
    const Form& f = window->form();
    const std::int32_t startup = ColorValue(255, 240, 223);
    const std::int32_t described = ColorValue(255, 224, 192);
    for (QWidget* w : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(f.optFG),
                       static_cast<QWidget*>(f.optBG), static_cast<QWidget*>(f.fraBlk),
                       static_cast<QWidget*>(f.fraGry), static_cast<QWidget*>(f.fraWht)}) {
        QVERIFY2(BackColorOf(w) == startup, qPrintable(w->objectName()));
    }
    QCOMPARE(form::ToColorValue(f.cmdQuit->palette().color(QPalette::Button)), described);
    QCOMPARE(BackColorOf(f.txtDecimal), described);
    const QImage image = window->grab().toImage();
    QCOMPARE(image.pixelColor(5, 5), QColor(255, 240, 223));
    QCOMPARE(image.pixelColor(f.fraBlk->geometry().topLeft() + QPoint(1, 1)),
             QColor(255, 240, 223));
}

void StartupAndQuitTest::swatchesCentredInTheirFrames() {
    auto window = testing::OpenWindow();
    const Form& f = window->form();
    for (ShapeControl* swatch : {f.shpBlk, f.shpGry, f.shpWht}) {
        QCOMPARE(swatch->leftTwips(), 87.5);
        QCOMPARE(swatch->topTwips(), 87.5);
    }
    QCOMPARE(f.fraBlk->y() - f.fraGry->y(), 1); // 20 twips higher, rounded to a pixel
}

void StartupAndQuitTest::tabOrder() {
    auto window = testing::OpenWindow();
    const Form& f = window->form();
    const QList<QWidget*> order{f.cmdQuit, f.optFG,      f.sldR,   f.sldG,  f.sldB,
                                f.txtR,    f.txtG,       f.txtB,   f.txtRH, f.txtGH,
                                f.txtBH,   f.txtDecimal, f.cmdQuit};
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == order[i],
                 qPrintable(QApplication::focusWidget()->objectName()));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.txtDecimal);
}

void StartupAndQuitTest::tabReachesTheSelectedOptionButton_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse click") << "click";
    QTest::newRow("arrow key") << "arrow";
}

void StartupAndQuitTest::tabReachesTheSelectedOptionButton() {
    QFETCH(QString, how);
    auto window = testing::OpenWindow();
    const Form& f = window->form();
    if (how == "click") {
        QTest::mouseClick(f.optBG, Qt::LeftButton, {}, QPoint(8, f.optBG->height() / 2));
    } else {
        f.optFG->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.optFG, Qt::Key_Down);
    }
    QVERIFY(f.optBG->isChecked());
    QCOMPARE(QApplication::focusWidget(), f.optBG);
    // Leave the group and come back into it from both sides.
    f.cmdQuit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.cmdQuit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.optBG);
    QTest::keyClick(f.optBG, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.sldR);
    QTest::keyClick(f.sldR, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.optBG);
}

void StartupAndQuitTest::quit_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("button click") << "click";
    QTest::newRow("Alt+Q") << "alt-q";
    QTest::newRow("Esc in a text field being typed into") << "esc-field";
    QTest::newRow("Esc on a slider") << "esc-slider";
    QTest::newRow("close box") << "close";
}

void StartupAndQuitTest::quit() {
    QFETCH(QString, how);
    auto window = testing::OpenWindow();
    const Form& f = window->form();
    if (how == "click") {
        QTest::mouseClick(f.cmdQuit, Qt::LeftButton);
    } else if (how == "alt-q") {
        QTest::keyClick(window.get(), Qt::Key_Q, Qt::AltModifier);
    } else if (how == "esc-field") {
        f.txtR->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(f.txtR, "12");
        QTest::keyClick(f.txtR, Qt::Key_Escape);
    } else if (how == "esc-slider") {
        f.sldG->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.sldG, Qt::Key_Escape);
    } else {
        QVERIFY(window->close());
    }
    // Nothing is asked: the window just goes.
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void StartupAndQuitTest::enterInAFieldDoesNotQuit() {
    auto window = testing::OpenWindow();
    const Form& f = window->form();
    QSignalSpy clicked(f.cmdQuit, &QPushButton::clicked);
    for (TextField* field : {f.txtR, f.txtRH, f.txtDecimal}) {
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter);
    }
    QTest::qWait(150); // a button pressed by a key releases after a short animation
    QCOMPARE(clicked.count(), 0);
    QVERIFY(window->isVisible());
}

QTEST_MAIN(StartupAndQuitTest)
#include "startup_and_quit_test.moc"
