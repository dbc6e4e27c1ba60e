// The preview shown as readers with other color vision see it: chosen from the preview menu,
// the oval, the rectangle and the sample text are drawn in the simulated colors and a marker
// names the simulation, while every control keeps its real color.
#include "app/start_colors.h"
#include "app/vision_marker.h"
#include "color/contrast.h"
#include "color/vision_simulation.h"
#include "tests/support/menus.h"
#include "tests/support/window_fixture.h"
#include "tests/support/window_state.h"

#include <QAccessible>
#include <QActionGroup>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QtTest>

using color::Rgb;
using color::Vision;

Q_DECLARE_METATYPE(color::Vision)

namespace {

const QString kSeenWith = QStringLiteral("Show as seen with");

QMenu* OpenMenu(QWidget* window, const form::Form& f) {
    testing::RightClickAt(window, f.shpBG->geometry().center() + QPoint(0, 50));
    return testing::OpenPreviewMenu();
}

QRgb Seen(Vision vision, QRgb pixel) {
    const Rgb c = color::SeenWith(vision, {qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return qRgb(c.r, c.g, c.b);
}

// The strip between the rounded rectangle and the top slider, where the notice shows, in
// device pixels.
QRect NoticeStrip(const form::Form& w, qreal dpr) {
    const int top = w.shpBG->geometry().bottom() + 1;
    const QRect strip(0, top, w.frmRGB->width(), w.sldR->geometry().top() - top);
    return {strip.topLeft() * dpr, strip.size() * dpr};
}

QImage WithoutStrip(QImage image, const QRect& strip) {
    image.setDevicePixelRatio(1); // the strip is in device pixels
    QPainter painter(&image);
    painter.fillRect(strip, Qt::black);
    return image;
}

} // namespace

class SeenWithTest : public testing::WindowTest {
    Q_OBJECT

private slots:
    void newStartShowsTypicalVision();
    void previewDrawnAsTheReaderSeesIt_data();
    void previewDrawnAsTheReaderSeesIt();
};

void SeenWithTest::newStartShowsTypicalVision() {
    QMenu* menu = OpenMenu(window_.get(), f());
    QVERIFY(menu != nullptr);
    QAction* opener = testing::MenuItem(menu, kSeenWith);
    QVERIFY(opener != nullptr && opener->menu() != nullptr);
    QStringList items, checked;
    for (const QAction* item : opener->menu()->actions()) {
        QVERIFY(item->isCheckable());
        QVERIFY(item->actionGroup() != nullptr && item->actionGroup()->isExclusive());
        items << item->text();
        if (item->isChecked()) {
            checked << item->text();
        }
    }
    QCOMPARE(items, (QStringList{"Typical color vision", "Protanopia (no red cones)",
                                 "Deuteranopia (no green cones)", "Tritanopia (no blue cones)",
                                 "Achromatopsia (no color)"}));
    QCOMPARE(checked, QStringList{"Typical color vision"});
    testing::ClosePopups();
    auto* marker = window_->findChild<app::VisionMarker*>();
    QVERIFY(marker != nullptr && !marker->isVisible());
    QVERIFY(!f().shpBG->accessibleDescription().contains(u"seen with"));
}

void SeenWithTest::previewDrawnAsTheReaderSeesIt_data() {
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::newRow("protanopia") << Vision::Protanopia << "Protanopia (no red cones)"
                                << "protanopia";
    QTest::newRow("deuteranopia") << Vision::Deuteranopia << "Deuteranopia (no green cones)"
                                  << "deuteranopia";
    QTest::newRow("tritanopia") << Vision::Tritanopia << "Tritanopia (no blue cones)"
                                << "tritanopia";
    QTest::newRow("achromatopsia") << Vision::Achromatopsia << "Achromatopsia (no color)"
                                   << "achromatopsia";
}

// Red text on a green background, as each reader sees it: every pixel of the oval, the
// rectangle and the sample text in the simulated color of the one it had, every pixel outside
// the rectangle as it was, and what the handlers hold unchanged.
void SeenWithTest::previewDrawnAsTheReaderSeesIt() {
    QFETCH(Vision, vision);
    QFETCH(QString, item);
    QFETCH(QString, name);
    const form::Form& w = f();
    app::ApplyStartColors(w, {Rgb{255, 0, 0}, Rgb{0, 128, 0}});
    const QImage before = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QStringList state = testing::WindowState(*window_);
    const QString printed = app::ChosenColorsText(w, window_->targetState());

    QVERIFY(testing::ChooseInSubmenu(OpenMenu(window_.get(), w), kSeenWith, item));
    const QImage after = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(testing::WindowState(*window_), state);
    QCOMPARE(app::ChosenColorsText(w, window_->targetState()), printed);

    auto* marker = window_->findChild<app::VisionMarker*>();
    QVERIFY(marker != nullptr && marker->isVisible());
    QCOMPARE(marker->text(), QStringLiteral("Seen with ") + name);
    // To assistive tools a label named by its line.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(marker);
    QCOMPARE(read->role(), QAccessible::StaticText);
    QCOMPARE(read->text(QAccessible::Name), marker->text());
    const QRect markerArea = marker->geometry();
    // Clear of the oval's middle and of the sample text, inside the rectangle, in the caption
    // font.
    QVERIFY(markerArea.bottom() < w.shpFG->geometry().center().y());
    QVERIFY(!markerArea.intersects(w.lblText->geometry()));
    QVERIFY(w.shpBG->geometry().contains(markerArea));
    QCOMPARE(QFontInfo(marker->font()).pixelSize(), QFontInfo(w.lblFG->font()).pixelSize());

    const qreal dpr = before.devicePixelRatio();
    const QRect preview(w.shpBG->geometry().topLeft() * dpr, w.shpBG->geometry().size() * dpr);
    const QRect markerPixels(markerArea.topLeft() * dpr, markerArea.size() * dpr);
    // Below the rectangle the notice says the choice, for a screen reader too.
    QVERIFY(testing::ShownNotice(*window_).startsWith(
        QStringLiteral("Showing the preview as seen with %1; contrast ").arg(name)));
    const QRect noticePixels = NoticeStrip(w, dpr);
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 128, 0);
    int redSeen = 0, greenSeen = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QPoint p(x, y);
            const QRgb was = before.pixel(p), is = after.pixel(p);
            if (!preview.contains(p) && !noticePixels.contains(p)) {
                if (was != is) {
                    QFAIL(qPrintable(
                        QStringLiteral("pixel %1,%2 outside the preview changed").arg(x).arg(y)));
                }
            } else if (!markerPixels.contains(p) && (was == red || was == green)) {
                if (is != Seen(vision, was)) {
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, not the simulated %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(is, 6, 16)
                                         .arg(Seen(vision, was), 6, 16)));
                }
                (was == red ? redSeen : greenSeen)++;
            }
        }
    }
    // The oval and the text, and the rectangle around them.
    QVERIFY(redSeen > 1000 * dpr * dpr);
    QVERIFY(greenSeen > 1000 * dpr * dpr);

    // Typical vision again draws the preview as at first.
    QVERIFY(testing::ChooseInSubmenu(OpenMenu(window_.get(), w), kSeenWith,
                                     QStringLiteral("Typical color vision")));
    QVERIFY(!marker->isVisible());
    QVERIFY(testing::ShownNotice(*window_).startsWith(
        QStringLiteral("Showing the preview with typical color vision; contrast ")));
    QCOMPARE(
        WithoutStrip(window_->grab().toImage().convertToFormat(QImage::Format_RGB32), noticePixels),
        WithoutStrip(before, noticePixels));
}

QTEST_MAIN(SeenWithTest)
#include "seen_with_test.moc"
