// The sliders' tick marks keep the color of the first frame whatever the sliders go through.
// Qt's Fusion draws them in the groove's highlighted outline when it renders the groove afresh
// and in the plain outline when the groove comes from its pixmap cache, so a repaint of a
// slider seen before turned its ticks from blue to gray. The reference is a plain Fusion
// slider alike in every setting, drawn with an empty cache: the look of the first frame.
#include "tests/support/window_fixture.h"

#include <QPixmapCache>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

class SliderTicksTest : public testing::WindowTest {
    Q_OBJECT

private slots:
    void ticksKeepTheirColor();

private:
    // Compares every tick pixel of the three sliders, each painted twice, with the reference.
    void checkTicks(const char* after);
};

namespace {

// Fusion's tick marks run up from the bottom edge, at most this many pixels long.
constexpr int kTickBand = 5;

QImage FirstFrameLook(const QSlider& like) {
    static const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    QSlider plain(Qt::Horizontal);
    plain.setStyle(fusion.get());
    plain.setRange(like.minimum(), like.maximum());
    plain.setSingleStep(like.singleStep());
    plain.setPageStep(like.pageStep());
    plain.setTickPosition(like.tickPosition());
    plain.setTickInterval(like.tickInterval());
    plain.setValue(like.value());
    plain.setPalette(like.palette());
    plain.resize(like.size());
    QPixmapCache::clear();
    return plain.grab().toImage();
}

} // namespace

void SliderTicksTest::checkTicks(const char* after) {
    for (QSlider* slider : {f().sldR, f().sldG, f().sldB}) {
        // Twice: the second paint finds the first one's pictures in the cache.
        slider->grab();
        const QImage shown = slider->grab().toImage();
        const QImage reference = FirstFrameLook(*slider);
        QCOMPARE(shown.size(), reference.size());
        // The tick at the minimum, half a handle from the left edge, one pixel above the bottom.
        const int handleHalf = slider->style()->pixelMetric(QStyle::PM_SliderLength) / 2;
        const QRgb tick = reference.pixel(handleHalf, reference.height() - 2);
        int ticks = 0;
        for (int y = reference.height() - kTickBand; y < reference.height(); ++y) {
            for (int x = 0; x < reference.width(); ++x) {
                if (reference.pixel(x, y) != tick) {
                    continue;
                }
                ++ticks;
                if (shown.pixel(x, y) != tick) {
                    QFAIL(qPrintable(
                        QStringLiteral("%1, after %2: tick pixel %3,%4 is %5, not %6")
                            .arg(slider->objectName(), QLatin1String(after))
                            .arg(x)
                            .arg(y)
                            .arg(QColor(shown.pixel(x, y)).name(), QColor(tick).name())));
                }
            }
        }
        // 17 marks, 0 to 256 by 16, each at least three pixels long.
        QVERIFY2(ticks >= 17 * 3, after);
    }
}

void SliderTicksTest::ticksKeepTheirColor() {
    checkTicks("the first frame");
    // The order in which the cache used to give gray ticks.
    QTest::mouseClick(f().fraGry, Qt::LeftButton);
    QTest::mouseClick(f().fraBlk, Qt::LeftButton);
    checkTicks("gray, then black");
    QTest::mouseClick(f().fraWht, Qt::LeftButton);
    checkTicks("white");
    // The keyboard focus on a slider, reached with Tab as a person does.
    f().sldG->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f().sldG, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(f().sldG->hasFocus());
    checkTicks("Tab back to the green slider");
    QTest::keyClick(f().sldG, Qt::Key_PageDown);
    checkTicks("Page Down on the green slider");
    QTest::mouseMove(f().sldB, QPoint(f().sldB->width() / 2, f().sldB->height() / 2));
    checkTicks("the mouse over the blue slider");
}

QTEST_MAIN(SliderTicksTest)
#include "slider_ticks_test.moc"
