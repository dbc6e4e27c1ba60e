// The portal picker against a fake desktop portal of this test on a private D-Bus session bus:
// the version check, the request it listens on, and each answer the portal can give.
#include "desktop/picker_factory.h"
#include "desktop/portal_picker.h"
#include "desktop/portal_reply.h"
#include "tests/support/fake_portal.h"

#include <QDBusConnection>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using desktop::PortalPicker;
using testing::FakePortal;
using testing::PortalColor;

Q_DECLARE_METATYPE(color::Rgb)

namespace {

const QString kNotRunning =
    QStringLiteral("Picking needs the desktop portal, which is not running");

} // namespace

class PortalPickerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<testing::PrivateBus> bus_;
    std::unique_ptr<FakePortal> portal_;

    QDBusConnection fakeBus() const { return QDBusConnection(QStringLiteral("fake")); }
    QDBusConnection pickerBus() const { return QDBusConnection(QStringLiteral("picker")); }

    struct Outcome {
        std::optional<color::Rgb> color;
        bool cancelled = false;
        QString failure;
    };

    Outcome pick(int timeoutMs = 5000) {
        PortalPicker picker(QStringLiteral("x11:1a00007"), pickerBus());
        picker.setTimeout(timeoutMs);
        Outcome outcome;
        int ends = 0;
        connect(&picker, &PortalPicker::picked, this,
                [&](color::Rgb c) { outcome.color = c, ++ends; });
        connect(&picker, &PortalPicker::cancelled, this, [&] { outcome.cancelled = true, ++ends; });
        connect(&picker, &PortalPicker::failed, this,
                [&](const QString& reason) { outcome.failure = reason, ++ends; });
        picker.start();
        const bool ended = QTest::qWaitFor([&] { return ends > 0; }, timeoutMs + 5000);
        // Exactly one outcome, and no other after it.
        QTest::qWait(50);
        if (!ended || ends != 1) {
            outcome.failure = QStringLiteral("ended %1 times").arg(ends);
        }
        return outcome;
    }

private slots:
    void initTestCase() {
        bus_ = std::make_unique<testing::PrivateBus>();
        QVERIFY2(!bus_->address().isEmpty(), "dbus-daemon did not start");
        QVERIFY(
            QDBusConnection::connectToBus(bus_->address(), QStringLiteral("fake")).isConnected());
        QVERIFY(
            QDBusConnection::connectToBus(bus_->address(), QStringLiteral("picker")).isConnected());
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake"));
        QDBusConnection::disconnectFromBus(QStringLiteral("picker"));
        bus_.reset();
    }

    void init() {
        portal_ = std::make_unique<FakePortal>(fakeBus());
        QVERIFY(portal_->serving());
    }

    void cleanup() { portal_.reset(); }

    void pickedColor_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("g");
        QTest::addColumn<double>("b");
        QTest::addColumn<color::Rgb>("expected");
        QTest::newRow("rounded, not truncated") << 0.1 << 0.5 << 1.0 << color::Rgb{26, 128, 255};
        QTest::newRow("0.99999 is 255") << 0.99999 << 0.0 << 0.99999 << color::Rgb{255, 0, 255};
        QTest::newRow("just under a half step")
            << 0.0019 << 0.002 << 0.998 << color::Rgb{0, 1, 254};
        QTest::newRow("outside 0 to 1 clamped") << 1.5 << -0.25 << 0.0 << color::Rgb{255, 0, 0};
    }

    void pickedColor() {
        QFETCH(double, r);
        QFETCH(double, g);
        QFETCH(double, b);
        QFETCH(color::Rgb, expected);
        portal_->results = {{QStringLiteral("color"), PortalColor(r, g, b)}};
        const Outcome outcome = pick();
        QCOMPARE(outcome.failure, QString());
        QVERIFY(outcome.color.has_value());
        QCOMPARE(outcome.color->r, expected.r);
        QCOMPARE(outcome.color->g, expected.g);
        QCOMPARE(outcome.color->b, expected.b);
        QCOMPARE(portal_->calls, 1);
    }

    // The call carries the window and a token fit for an object path, new for each pick.
    void callArguments() {
        portal_->results = {{QStringLiteral("color"), PortalColor(0, 0, 0)}};
        QVERIFY(pick().color.has_value());
        QCOMPARE(portal_->parentWindow, QStringLiteral("x11:1a00007"));
        const QString first = portal_->token;
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_]+$")).match(first).hasMatch());
        QVERIFY(pick().color.has_value());
        QVERIFY(portal_->token != first);
    }

    void endsWithoutColor_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<uint>("response");
        QTest::addColumn<QVariantMap>("results");
        QTest::addColumn<uint>("version");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("reason");
        const int respond = int(FakePortal::Answer::Respond);
        const QVariantMap color{{QStringLiteral("color"), PortalColor(1, 1, 1)}};
        QTest::newRow("cancelled") << respond << 1u << QVariantMap() << 2u << true << QString();
        QTest::newRow("portal failed")
            << respond << 2u << color << 2u << false << QStringLiteral("could not pick a color");
        QTest::newRow("success without a color")
            << respond << 0u << QVariantMap() << 2u << false << QStringLiteral("sent no color");
        QTest::newRow("color of the wrong type")
            << respond << 0u << QVariantMap{{QStringLiteral("color"), QStringLiteral("#FFFFFF")}}
            << 2u << false << QStringLiteral("sent no color");
        QTest::newRow("not a number")
            << respond << 0u << QVariantMap{{QStringLiteral("color"), PortalColor(qQNaN(), 0, 0)}}
            << 2u << false << QStringLiteral("sent no color");
        QTest::newRow("call refused") << int(FakePortal::Answer::Error) << 0u << QVariantMap() << 2u
                                      << false << QStringLiteral("could not pick a color");
        QTest::newRow("too old") << respond << 0u << color << 1u << false
                                 << QStringLiteral("too old");
    }

    void endsWithoutColor() {
        QFETCH(int, answer);
        QFETCH(uint, response);
        QFETCH(QVariantMap, results);
        QFETCH(uint, version);
        QFETCH(bool, cancelled);
        QFETCH(QString, reason);
        portal_->answer = FakePortal::Answer(answer);
        portal_->response = response;
        portal_->results = results;
        portal_->versionNumber = version;
        const Outcome outcome = pick();
        QVERIFY(!outcome.color.has_value());
        QCOMPARE(outcome.cancelled, cancelled);
        if (reason.isEmpty()) {
            QCOMPARE(outcome.failure, QString());
        } else {
            QVERIFY2(outcome.failure.contains(reason), qPrintable(outcome.failure));
        }
        // A portal too old to pick is never asked to.
        QCOMPARE(portal_->calls, version < 2 ? 0 : 1);
    }

    void noPortal() {
        portal_.reset();
        const Outcome outcome = pick();
        QVERIFY(!outcome.color.has_value());
        QCOMPARE(outcome.failure, kNotRunning);
    }

    void noAnswerInTime() {
        portal_->answer = FakePortal::Answer::Silent;
        const Outcome outcome = pick(300);
        QVERIFY(!outcome.color.has_value());
        QVERIFY2(outcome.failure.contains(QStringLiteral("did not answer")),
                 qPrintable(outcome.failure));
    }

    void noSessionBus() {
        PortalPicker picker(QString(), QDBusConnection(QStringLiteral("no such bus")));
        QSignalSpy failed(&picker, &PortalPicker::failed);
        picker.start();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), kNotRunning);
    }

    void sessionChoosesThePicker_data() {
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("x11");
        QTest::newRow("X11 session") << false << QStringLiteral("xcb") << true;
        QTest::newRow("Wayland session, through XWayland")
            << true << QStringLiteral("xcb") << false;
        QTest::newRow("Wayland session, native") << true << QStringLiteral("wayland") << false;
        QTest::newRow("no X, no Wayland") << false << QStringLiteral("offscreen") << false;
    }

    void sessionChoosesThePicker() {
        QFETCH(bool, wayland);
        QFETCH(QString, platform);
        QFETCH(bool, x11);
        QCOMPARE(desktop::PickerKindFor(wayland, platform) == desktop::PickerKind::X11, x11);
    }

    void parentWindow() {
        using desktop::PortalParentWindow;
        QCOMPARE(PortalParentWindow(QStringLiteral("xcb"), 0x1a00007),
                 QStringLiteral("x11:1a00007"));
        QCOMPARE(PortalParentWindow(QStringLiteral("xcb"), std::nullopt), QString());
        QCOMPARE(PortalParentWindow(QStringLiteral("wayland"), 0x1a00007), QString());
    }

    void requestPath() {
        QCOMPARE(desktop::PortalRequestPath(QStringLiteral(":1.42"), QStringLiteral("t_1")),
                 QStringLiteral("/org/freedesktop/portal/desktop/request/1_42/t_1"));
    }
};

QTEST_GUILESS_MAIN(PortalPickerTest)
#include "portal_picker_test.moc"
