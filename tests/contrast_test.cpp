// The contrast ratio of two colors: the reference values, the verdicts decided on the
// unrounded ratio, and the texts that show it.
#include "color/contrast.h"
#include "tests/support/rgb_testing.h"

#include <QTest>

using namespace color;

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void referenceTable_data();
    void referenceTable();
    void thresholds_data();
    void thresholds();
    void texts_data();
    void texts();
};

namespace {

constexpr Rgb kWhite{255, 255, 255};

void AddVerdictColumns() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("aa");
    QTest::addColumn<bool>("aaa");
    QTest::addColumn<bool>("aaLarge");
    QTest::addColumn<bool>("aaaLarge");
}

void CompareVerdict(double ratio) {
    QFETCH(QString, shown);
    QFETCH(bool, aa);
    QFETCH(bool, aaa);
    QFETCH(bool, aaLarge);
    QFETCH(bool, aaaLarge);
    QCOMPARE(RatioText(ratio), shown);
    const ContrastVerdict verdict = JudgeContrast(ratio);
    QCOMPARE(verdict.aa, aa);
    QCOMPARE(verdict.aaa, aaa);
    QCOMPARE(verdict.aaLarge, aaLarge);
    QCOMPARE(verdict.aaaLarge, aaaLarge);
}

} // namespace

void ContrastTest::referenceTable_data() {
    QTest::addColumn<Rgb>("foreground");
    QTest::addColumn<Rgb>("background");
    AddVerdictColumns();

    QTest::newRow("#000000 on #FFFFFF")
        << Rgb{0, 0, 0} << kWhite << "21.00:1" << true << true << true << true;
    QTest::newRow("#777777 on #FFFFFF passes AA large only")
        << Rgb{0x77, 0x77, 0x77} << kWhite << "4.48:1" << false << false << true << false;
    QTest::newRow("#E3660E on #FFFFFF")
        << Rgb{0xE3, 0x66, 0x0E} << kWhite << "3.40:1" << false << false << true << false;
    QTest::newRow("#949494 on #FFFFFF")
        << Rgb{0x94, 0x94, 0x94} << kWhite << "3.03:1" << false << false << true << false;
    QTest::newRow("#9D9D9D on #FFFFFF fails everything")
        << Rgb{0x9D, 0x9D, 0x9D} << kWhite << "2.71:1" << false << false << false << false;
    QTest::newRow("#FFFFFF on #C65400 is 4.4975 and fails AA")
        << kWhite << Rgb{0xC6, 0x54, 0x00} << "4.49:1" << false << false << true << false;
    QTest::newRow("#FFFFFF on #FFFFFF")
        << kWhite << kWhite << "1.00:1" << false << false << false << false;
    QTest::newRow("#595959 on #FFFFFF just passes AAA")
        << Rgb{0x59, 0x59, 0x59} << kWhite << "7.00:1" << true << true << true << true;
    QTest::newRow("#595959 on #000000 is 2.998, below 3")
        << Rgb{0x59, 0x59, 0x59} << Rgb{0, 0, 0} << "2.99:1" << false << false << false << false;
}

void ContrastTest::referenceTable() {
    QFETCH(Rgb, foreground);
    QFETCH(Rgb, background);
    const double ratio = ContrastRatio(foreground, background);
    QCOMPARE(ContrastRatio(background, foreground), ratio);
    QVERIFY(ratio >= 1.0 && ratio <= 21.0);
    CompareVerdict(ratio);
}

void ContrastTest::thresholds_data() {
    QTest::addColumn<double>("ratio");
    AddVerdictColumns();

    QTest::newRow("4.5 exactly passes AA") << 4.5 << "4.50:1" << true << false << true << true;
    QTest::newRow("a hair below 4.5 fails")
        << 4.4999999 << "4.49:1" << false << false << true << false;
    QTest::newRow("7 exactly passes AAA") << 7.0 << "7.00:1" << true << true << true << true;
    QTest::newRow("6.996 shows below 7") << 6.996 << "6.99:1" << true << false << true << true;
    QTest::newRow("3 exactly passes AA large")
        << 3.0 << "3.00:1" << false << false << true << false;
    QTest::newRow("2.9951 shows below 3") << 2.9951 << "2.99:1" << false << false << false << false;
    QTest::newRow("above a threshold rounds to nearest")
        << 3.006 << "3.01:1" << false << false << true << false;
    QTest::newRow("below any threshold rounds to nearest")
        << 5.556 << "5.56:1" << true << false << true << true;
    QTest::newRow("21") << 21.0 << "21.00:1" << true << true << true << true;
}

void ContrastTest::thresholds() {
    QFETCH(double, ratio);
    CompareVerdict(ratio);
}

void ContrastTest::texts_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("AAA") << 21.0 << "Contrast 21.00:1 — AAA"
                         << QStringList{"Contrast 21.00:1", "Normal text: passes AA and AAA",
                                        "Large text: passes AA and AAA"}
                         << "21.00:1 AA:pass AAA:pass AA-large:pass AAA-large:pass"
                         << "Contrast 21.00:1. Normal text: passes AA (4.5:1) and AAA (7:1). "
                            "Large text: passes AA (3:1) and AAA (4.5:1).";
    QTest::newRow("AA") << 5.0 << "Contrast 5.00:1 — AA, AAA large"
                        << QStringList{"Contrast 5.00:1", "Normal text: passes AA, fails AAA",
                                       "Large text: passes AA and AAA"}
                        << "5.00:1 AA:pass AAA:fail AA-large:pass AAA-large:pass"
                        << "Contrast 5.00:1. Normal text: passes AA (4.5:1), fails AAA (7:1). "
                           "Large text: passes AA (3:1) and AAA (4.5:1).";
    QTest::newRow("AA large only")
        << 4.478 << "Contrast 4.48:1 — AA large only"
        << QStringList{"Contrast 4.48:1", "Normal text: fails AA and AAA",
                       "Large text: passes AA, fails AAA"}
        << "4.48:1 AA:fail AAA:fail AA-large:pass AAA-large:fail"
        << "Contrast 4.48:1. Normal text: fails AA (needs 4.5:1) and AAA (7:1). "
           "Large text: passes AA (3:1), fails AAA (4.5:1).";
    QTest::newRow("fails") << 2.71 << "Contrast 2.71:1 — fails AA and AAA"
                           << QStringList{"Contrast 2.71:1", "Normal text: fails AA and AAA",
                                          "Large text: fails AA and AAA"}
                           << "2.71:1 AA:fail AAA:fail AA-large:fail AAA-large:fail"
                           << "Contrast 2.71:1. Normal text: fails AA (needs 4.5:1) and AAA "
                              "(7:1). Large text: fails AA (needs 3:1) and AAA (4.5:1).";
    QTest::newRow("4.4975 fails AA in every text")
        << 4.4975 << "Contrast 4.49:1 — AA large only"
        << QStringList{"Contrast 4.49:1", "Normal text: fails AA and AAA",
                       "Large text: passes AA, fails AAA"}
        << "4.49:1 AA:fail AAA:fail AA-large:pass AAA-large:fail"
        << "Contrast 4.49:1. Normal text: fails AA (needs 4.5:1) and AAA (7:1). "
           "Large text: passes AA (3:1), fails AAA (4.5:1).";
}

void ContrastTest::texts() {
    QFETCH(double, ratio);
    QFETCH(QString, summary);
    QFETCH(QStringList, lines);
    QFETCH(QString, report);
    QFETCH(QString, verdict);
    QCOMPARE(ContrastVerdictLine(ratio), verdict);
    QCOMPARE(ContrastSummary(ratio), summary);
    QCOMPARE(ContrastLines(ratio), lines);
    QCOMPARE(ContrastReport(ratio), report);
}

QTEST_APPLESS_MAIN(ContrastTest)
#include "contrast_test.moc"
