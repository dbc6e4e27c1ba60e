// The portal picker against a fake desktop portal of this test on a private D-Bus session bus:
// the version check, the request it listens on and closes, each answer the portal can give, and
// hostile ones.
#include "color/notation_format.h"
#include "color/shown_text.h"
#include "desktop/picker_factory.h"
#include "desktop/portal_picker.h"
#include "desktop/portal_reply.h"
#include "tests/support/fake_portal.h"

#include <QAbstractEventDispatcher>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <limits>
#include <memory>

using desktop::PortalPicker;
using testing::FakePortal;
using testing::PortalColor;

Q_DECLARE_METATYPE(color::Rgb)

namespace {

const QString kNotRunning =
    QStringLiteral("Picking needs the desktop portal, which is not running");
const QString kNoPicker = QStringLiteral("The desktop portal offers no screen color picker");
const QString kMalformed = QStringLiteral("The desktop portal sent a malformed answer");
const QString kRefused = QStringLiteral("The desktop portal could not pick a color");
constexpr double kInf = std::numeric_limits<double>::infinity();

// How long the desktop's picker stays open before the user clicks: a moment in an ordinary run,
// 70 s when the test runs under a sped-up clock.
int SlowClickMs() {
    const int wanted = qEnvironmentVariableIntValue("RGB_SLOW_CLICK_MS");
    return wanted > 0 ? wanted : 1000;
}

// One pick under way, and how it ended.
struct Run {
    explicit Run(const QDBusConnection& bus, bool endedMeansFailedAtScale = false)
        : picker(std::make_unique<PortalPicker>(QStringLiteral("x11:1a00007"), bus)) {
        picker->setEndedMeansFailedAtScale(endedMeansFailedAtScale);
        QObject::connect(picker.get(), &PortalPicker::picked, [this](color::Rgb c) {
            color = c;
            ++ends;
        });
        QObject::connect(picker.get(), &PortalPicker::cancelled, [this] {
            cancelled = true;
            ++ends;
        });
        QObject::connect(picker.get(), &PortalPicker::failed, [this](const QString& reason) {
            failure = reason;
            ++ends;
        });
        picker->start();
    }

    // Waits for the end, then a moment for any second outcome; false unless exactly one came.
    bool ended(int deadlineMs = 10000) {
        const bool came = QTest::qWaitFor([&] { return ends > 0; }, deadlineMs);
        QTest::qWait(50);
        return came && ends == 1;
    }

    std::unique_ptr<PortalPicker> picker;
    std::optional<color::Rgb> color;
    bool cancelled = false;
    QString failure;
    int ends = 0;
};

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

    // A whole pick against the portal as it is set up.
    Outcome pick() {
        Run run(pickerBus());
        const bool once = run.ended();
        return {run.color, run.cancelled,
                once ? run.failure : QStringLiteral("ended %1 times").arg(run.ends)};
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
        QTest::newRow("outside 0 to 1 by less than half a step")
            << 1.0019 << -0.0019 << 0.0 << color::Rgb{255, 0, 0};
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
        QTest::addColumn<QVariant>("version");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QVariantList>("response");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("reason");
        const int respond = int(FakePortal::Answer::Respond);
        const auto answer = [](uint response, const QVariant& color) {
            return QVariantList{response, color.isValid()
                                              ? QVariantMap{{QStringLiteral("color"), color}}
                                              : QVariantMap()};
        };
        const QVariant white = PortalColor(1, 1, 1);
        QTest::newRow("cancelled")
            << QVariant(2u) << respond << answer(1, white) << true << QString();
        QTest::newRow("ended another way (Esc in the desktop's picker)")
            << QVariant(2u) << respond << answer(2, white) << true << QString();
        QTest::newRow("an unknown response")
            << QVariant(2u) << respond << answer(3, white) << false << kMalformed;
        QTest::newRow("success without a color")
            << QVariant(2u) << respond << answer(0, QVariant()) << false << kMalformed;
        QTest::newRow("color as text")
            << QVariant(2u) << respond << answer(0, QStringLiteral("#FFFFFF")) << false
            << kMalformed;
        QDBusArgument pair;
        pair.beginStructure();
        pair << 1.0 << 1.0;
        pair.endStructure();
        QTest::newRow("color of two channels")
            << QVariant(2u) << respond << answer(0, QVariant::fromValue(pair)) << false
            << kMalformed;
        const struct {
            const char* tag;
            double value;
        } hostile[] = {{"NaN", qQNaN()}, {"+Inf", kInf},         {"-Inf", -kInf},
                       {"1e308", 1e308}, {"-1e308", -1e308},     {"1.5", 1.5},
                       {"-0.25", -0.25}, {"just past 1", 1.002}, {"just below 0", -0.002}};
        for (const auto& row : hostile) {
            QTest::addRow("a channel of %s", row.tag)
                << QVariant(2u) << respond << answer(0, PortalColor(0.5, row.value, 0.5)) << false
                << kMalformed;
        }
        QTest::newRow("response signal of another signature")
            << QVariant(2u) << respond << QVariantList{0u, QStringLiteral("#FFFFFF")} << false
            << kMalformed;
        QTest::newRow("call refused")
            << QVariant(2u) << int(FakePortal::Answer::Error) << QVariantList() << false
            << kRefused + QStringLiteral(": not allowed");
        QTest::newRow("too old") << QVariant(1u) << respond << answer(0, white) << false
                                 << kNoPicker + QStringLiteral(": it is too old");
        QTest::newRow("no Screenshot interface")
            << QVariant() << respond << answer(0, white) << false << kNoPicker;
        QTest::newRow("version as text")
            << QVariant(QStringLiteral("2")) << respond << answer(0, white) << false << kMalformed;
        QTest::newRow("version -5")
            << QVariant(-5) << respond << answer(0, white) << false << kMalformed;
        QTest::newRow("version as a signed 2")
            << QVariant(2) << respond << answer(0, white) << false << kMalformed;
        QTest::newRow("version as 64 bits")
            << QVariant(quint64(2)) << respond << answer(0, white) << false << kMalformed;
    }

    void endsWithoutColor() {
        QFETCH(QVariant, version);
        QFETCH(int, answer);
        QFETCH(QVariantList, response);
        QFETCH(bool, cancelled);
        QFETCH(QString, reason);
        portal_->version = version;
        portal_->answer = FakePortal::Answer(answer);
        portal_->responseArguments = response;
        const Outcome outcome = pick();
        QVERIFY(!outcome.color.has_value());
        QCOMPARE(outcome.cancelled, cancelled);
        QCOMPARE(outcome.failure, reason);
        // A portal that cannot pick is never asked to.
        const bool fit = version.metaType() == QMetaType::fromType<uint>() && version.toUInt() >= 2;
        QCOMPARE(portal_->calls, fit ? 1 : 0);
    }

    // On a wlroots desktop at a whole scale of 2 or more, where the program's own picker could
    // not serve, the portal's "ended" with no color is its failure, not the user's Esc.
    void endedAtAScaleThePortalCannotRead_data() {
        QTest::addColumn<bool>("atSuchAScale");
        QTest::addColumn<uint>("response");
        QTest::addColumn<bool>("withColor");
        QTest::addColumn<QString>("reason"); // empty: cancelled
        const QString atScale =
            QStringLiteral("The desktop could not read the screen at this scale");
        QTest::newRow("ended with no color") << true << 2u << false << atScale;
        QTest::newRow("cancelled by the user") << true << 1u << false << QString();
        QTest::newRow("ended, a color beside it") << true << 2u << true << QString();
        QTest::newRow("elsewhere, ended with no color") << false << 2u << false << QString();
    }

    void endedAtAScaleThePortalCannotRead() {
        QFETCH(bool, atSuchAScale);
        QFETCH(uint, response);
        QFETCH(bool, withColor);
        QFETCH(QString, reason);
        portal_->responseArguments = {
            response, withColor ? QVariantMap{{QStringLiteral("color"), PortalColor(1, 1, 1)}}
                                : QVariantMap()};
        Run run(pickerBus(), atSuchAScale);
        QVERIFY(run.ended());
        QVERIFY(!run.color.has_value());
        QCOMPARE(run.cancelled, reason.isEmpty());
        QCOMPARE(run.failure, reason);
    }

    // An error text of any length and content is quoted as outside text is: its start, on one
    // line.
    void hostileErrorText() {
        QString text;
        while (text.size() < 100'000) {
            text += QStringLiteral("\x1b[31mred\x1b[0m\nline\r\u202e\u2028\t");
        }
        text.truncate(100'000);
        portal_->answer = FakePortal::Answer::Error;
        portal_->errorText = text;
        const Outcome outcome = pick();
        QCOMPARE(outcome.failure, kRefused + QStringLiteral(": ") + color::ShownText(text));
        QVERIFY(outcome.failure.size() < 120);
        for (const QChar c : outcome.failure) {
            QVERIFY2(c.isPrint(), qPrintable(QString::number(c.unicode(), 16)));
        }
    }

    void noPortal() {
        portal_.reset();
        const Outcome outcome = pick();
        QVERIFY(!outcome.color.has_value());
        QCOMPARE(outcome.failure, kNotRunning);
    }

    // While the desktop's picker is open the pick waits for it, however long the user takes:
    // nothing of the picker's own can end it.
    void waitsAsLongAsTheDesktopPicker() {
        portal_->answer = FakePortal::Answer::Silent;
        portal_->results = {{QStringLiteral("color"), PortalColor(0.2, 0.4, 0.8)}};
        Run run(pickerBus());
        QTRY_COMPARE(portal_->calls, 1);
        QTest::qWait(100);
        // No timer of the picker's is armed.
        QList<QObject*> owned = run.picker->findChildren<QObject*>();
        owned << run.picker.get();
        for (QObject* o : owned) {
            QVERIFY2(QAbstractEventDispatcher::instance()->registeredTimers(o).isEmpty(),
                     o->metaObject()->className());
        }
        QTest::qWait(SlowClickMs());
        QCOMPARE(run.ends, 0);
        portal_->respond();
        QVERIFY(run.ended());
        QCOMPARE(run.failure, QString());
        QVERIFY(run.color.has_value());
        QCOMPARE(color::FormatHashHex(*run.color), QStringLiteral("#3366CC"));
        QCOMPARE(portal_->closed, QStringList());
    }

    void portalStopsWhilePicking() {
        portal_->answer = FakePortal::Answer::Silent;
        Run run(pickerBus());
        QTRY_COMPARE(portal_->calls, 1);
        portal_->vanish();
        QVERIFY(run.ended(5000));
        QCOMPARE(run.failure, QStringLiteral("The desktop portal stopped while picking"));
    }

    // Given up, by abandon() or by going away, the pick closes the portal's request and hears
    // nothing more.
    void givenUpClosesTheRequest_data() {
        QTest::addColumn<bool>("destroyed");
        QTest::addColumn<bool>("lateReply"); // PickColor's reply comes after the pick ended
        QTest::newRow("abandoned") << false << false;
        QTest::newRow("destroyed") << true << false;
        QTest::newRow("abandoned before the call returned") << false << true;
    }

    void givenUpClosesTheRequest() {
        QFETCH(bool, destroyed);
        QFETCH(bool, lateReply);
        portal_->answer = FakePortal::Answer::Silent;
        portal_->holdPickReply = lateReply;
        portal_->results = {{QStringLiteral("color"), PortalColor(0.2, 0.4, 0.8)}};
        Run run(pickerBus());
        QTRY_COMPARE(portal_->calls, 1);
        if (destroyed) {
            run.picker.reset();
        } else {
            run.picker->abandon();
        }
        QTRY_COMPARE(portal_->closed, QStringList{portal_->requestPath});
        if (lateReply) {
            portal_->replyToPick();
            // Once the picker has heard the reply, a call of its bus after it reaches the
            // portal after any Close it sent.
            QTRY_VERIFY(run.picker->findChildren<QDBusPendingCallWatcher*>().isEmpty());
            QDBusMessage get = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.portal.Desktop"),
                QStringLiteral("/org/freedesktop/portal/desktop"),
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            get << QStringLiteral("org.freedesktop.portal.Screenshot") << QStringLiteral("version");
            const QDBusPendingCall roundTrip = pickerBus().asyncCall(get);
            QTRY_VERIFY(roundTrip.isFinished());
        }
        portal_->respond();
        QTest::qWait(100);
        QCOMPARE(run.ends, 0);
        // Closed once, not again where a reply names the same request.
        QCOMPARE(portal_->closed, QStringList{portal_->requestPath});
    }

    // A version reply of a pick given up starts nothing when a new pick is already under way.
    void staleVersionReplyStartsNoSecondPick() {
        portal_->results = {{QStringLiteral("color"), PortalColor(0.2, 0.4, 0.8)}};
        Run run(pickerBus());
        run.picker->abandon();
        run.picker->start();
        QVERIFY(run.ended());
        QVERIFY(run.color.has_value());
        QCOMPARE(portal_->calls, 1);
    }

    void noSessionBus() {
        PortalPicker picker(QString(), QDBusConnection(QStringLiteral("no such bus")));
        QSignalSpy failed(&picker, &PortalPicker::failed);
        picker.start();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), kNotRunning);
    }

    void errorKinds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        using desktop::PortalErrorKind;
        const QString dbus = QStringLiteral("org.freedesktop.DBus.Error.");
        QTest::newRow("no owner") << dbus + QStringLiteral("ServiceUnknown")
                                  << int(PortalErrorKind::NotRunning);
        QTest::newRow("activation failed")
            << dbus + QStringLiteral("Spawn.ChildExited") << int(PortalErrorKind::NotRunning);
        QTest::newRow("no such interface")
            << dbus + QStringLiteral("InvalidArgs") << int(PortalErrorKind::NoPicker);
        QTest::newRow("no such method")
            << dbus + QStringLiteral("UnknownMethod") << int(PortalErrorKind::NoPicker);
        QTest::newRow("no reply") << dbus + QStringLiteral("NoReply")
                                  << int(PortalErrorKind::NoAnswer);
        QTest::newRow("denied") << dbus + QStringLiteral("AccessDenied")
                                << int(PortalErrorKind::Refused);
        QTest::newRow("the portal's own")
            << QStringLiteral("org.freedesktop.portal.Error.NotAllowed")
            << int(PortalErrorKind::Refused);
    }

    void errorKinds() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QCOMPARE(int(desktop::PortalErrorKindOf(name)), kind);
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
