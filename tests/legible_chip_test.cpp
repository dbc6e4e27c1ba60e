// The chip a line is drawn on over the preview: of the surface's own tone, so that its border
// in the text's tone stands out, and holding a line of its font whole inside that border, or
// wrapped to more lines where the room is narrower.
#include "app/legible_chip.h"

#include <QFont>
#include <QFontMetrics>
#include <QtTest>

class LegibleChipTest : public QObject {
    Q_OBJECT

private slots:
    void toneOfTheSurface_data() {
        QTest::addColumn<QColor>("surface");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("text");
        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        QTest::newRow("white") << white << white << black;
        QTest::newRow("light yellow") << QColor(255, 255, 153) << white << black;
        QTest::newRow("black") << black << black << white;
        QTest::newRow("dark blue") << QColor(0, 0, 139) << black << white;
    }

    void toneOfTheSurface() {
        QFETCH(QColor, surface);
        QFETCH(QColor, fill);
        QFETCH(QColor, text);
        const app::ChipColors colors = app::LegibleChipColors(surface);
        QCOMPARE(colors.fill, fill);
        QCOMPARE(colors.text, text);
    }

    void holdsItsLineInsideTheBorder_data() {
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("9 px") << 9;
        QTest::newRow("16 px") << 16;
    }

    void holdsItsLineInsideTheBorder() {
        QFETCH(int, pixelSize);
        QFont font;
        font.setPixelSize(pixelSize);
        const QFontMetrics metrics(font);
        const QString text = QStringLiteral("4.48:1 AA fail");
        const QSize size = app::LegibleChipSize(metrics, text, 1000);
        const QRect box(QPoint(), size);
        const QRect inside = box.adjusted(1, 1, -1, -1); // within the 1-pixel border
        // As tall as the line Qt draws in that width, which may be taller than the font.
        const QRect line = metrics.boundingRect(QRect(0, 0, inside.width(), 0),
                                                Qt::AlignCenter | Qt::TextWordWrap, text);
        const int drawn = line.height();
        QVERIFY2(inside.height() >= std::max(drawn, metrics.height()),
                 qPrintable(QStringLiteral("%1 for %2").arg(inside.height()).arg(drawn)));
        // As much room above the line as below it: a border and more on each side.
        QVERIFY2((size.height() - drawn) % 2 == 0 && size.height() - drawn > 2,
                 qPrintable(QStringLiteral("%1 for %2").arg(size.height()).arg(drawn)));
        QVERIFY(inside.width() >= metrics.horizontalAdvance(text));
        // Too wide for the room, the line wraps inside the chip instead of running out of it.
        const QSize narrow =
            app::LegibleChipSize(metrics, text, metrics.horizontalAdvance(text) * 3 / 4);
        QVERIFY(narrow.width() <= metrics.horizontalAdvance(text) * 3 / 4);
        QVERIFY(narrow.height() - 2 >= 2 * metrics.height());
    }
};

QTEST_MAIN(LegibleChipTest)
#include "legible_chip_test.moc"
