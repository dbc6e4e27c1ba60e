// What a pick tells for a screen reader, through a picker of the test's own: a picker that
// holds the keyboard tells its keys when it starts, the color under the pointer once the
// pointer rests (the last one only, not every color on the way), and "Pick cancelled"; a
// picker that tells nothing itself (the portal's) stays silent when cancelled.
#include "app/screen_pick.h"

#include <QWidget>
#include <QtTest>

namespace {

const QString kKeys = QStringLiteral("Pick from screen: arrows move, Enter picks, Esc cancels");

// Tells its keys (or not) when started; the test then moves it and ends it.
class ScriptedPicker : public desktop::ScreenPicker {
public:
    explicit ScriptedPicker(bool speaks) : speaks_(speaks) {}
    void start() override {
        started = true;
        if (speaks_) {
            emit instructed(kKeys);
        }
    }
    void abandon() override {}
    void move(int blue) { emit hovered(color::Rgb{0, 0, blue}); }
    void end(const QString& how) {
        if (how == QLatin1String("pick")) {
            emit picked(color::Rgb{0, 0, 9});
        } else {
            emit cancelled();
        }
    }

    bool started = false;

private:
    bool speaks_;
};

} // namespace

class SpokenPickTest : public QObject {
    Q_OBJECT
private slots:
    void tellsWhatHappens_data() {
        QTest::addColumn<bool>("speaks");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("moved, rests, cancelled")
            << true << "cancel" << QStringList{kKeys, "#000003", "Pick cancelled"};
        QTest::newRow("moved, rests, picked: the pick names its color itself")
            << true << "pick" << QStringList{kKeys, "#000003"};
        QTest::newRow("a picker that tells nothing: silent") << false << "cancel" << QStringList{};
    }

    void tellsWhatHappens() {
        QFETCH(bool, speaks);
        QFETCH(QString, end);
        QFETCH(QStringList, told);
        QWidget window;
        window.show();
        QStringList heard;
        ScriptedPicker* picker = nullptr;
        app::ScreenPick pick(
            &window, [](color::Rgb) {}, [&heard](const QString& text) { heard << text; },
            [&picker, speaks](QWidget*) {
                auto made = std::make_unique<ScriptedPicker>(speaks);
                picker = made.get();
                return made;
            });
        pick.start();
        QTRY_VERIFY(picker != nullptr && picker->started);
        QCOMPARE(heard, speaks ? QStringList{kKeys} : QStringList{});
        // Three moves in a row: only where the pointer rests is told.
        for (int blue : {1, 2, 3}) {
            picker->move(blue);
        }
        if (speaks) {
            QTRY_COMPARE(heard, (QStringList{kKeys, QStringLiteral("#000003")}));
        }
        picker->end(end);
        QTRY_VERIFY(!pick.active());
        QCOMPARE(heard, told);
    }
};

QTEST_MAIN(SpokenPickTest)
#include "spoken_pick_test.moc"
