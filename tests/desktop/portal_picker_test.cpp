// The portal picker against a fake desktop portal of this test on a private D-Bus session bus:
// the version check, the request it listens on, and each answer the portal can give.
#include "desktop/picker_factory.h"
#include "desktop/portal_picker.h"
#include "desktop/portal_reply.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using desktop::PortalPicker;

Q_DECLARE_METATYPE(color::Rgb)

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kNotRunning =
    QStringLiteral("Picking needs the desktop portal, which is not running");

// The color result as a portal sends it: a (ddd) structure.
QVariant UnitColor(double r, double g, double b) {
    QDBusArgument argument;
    argument.beginStructure();
    argument << r << g << b;
    argument.endStructure();
    return QVariant::fromValue(argument);
}

} // namespace

// The portal's Screenshot interface, answering PickColor as the test tells it.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)
public:
    enum class Answer { Respond, Silent, Error };

    uint versionNumber = 2;
    Answer answer = Answer::Respond;
    uint response = 0;
    QVariantMap results;

    int calls = 0;
    QString parentWindow;
    QString token;

    uint version() const { return versionNumber; }

public slots:
    QDBusObjectPath PickColor(const QString& parent, const QVariantMap& options) {
        ++calls;
        parentWindow = parent;
        token = options.value(QStringLiteral("handle_token")).toString();
        QString sender = message().service().mid(1);
        sender.replace(u'.', u'_');
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
        if (answer == Answer::Error) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not allowed"));
            return {};
        }
        if (answer == Answer::Respond) {
            // The answer goes out before the call's reply, as a quick portal may send it: only a
            // caller that listened before calling hears it.
            setDelayedReply(true);
            QDBusMessage signal = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            signal << response << results;
            connection().send(signal);
            connection().send(message().createReply(QVariant::fromValue(QDBusObjectPath(path))));
        }
        return QDBusObjectPath(path);
    }
};

class PortalPickerTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
    std::unique_ptr<FakePortal> portal_;

    QDBusConnection fakeBus() const { return QDBusConnection(QStringLiteral("fake")); }
    QDBusConnection pickerBus() const { return QDBusConnection(QStringLiteral("picker")); }

    void servePortal() {
        QVERIFY(fakeBus().registerObject(kObject, portal_.get(),
                                         QDBusConnection::ExportAllSlots |
                                             QDBusConnection::ExportAllProperties));
        QVERIFY(fakeBus().registerService(kService));
    }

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
        QVERIFY(dir_.isValid());
        // A bus of this test alone: no service files, so nothing is started on demand.
        const QString config = dir_.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                                  "<policy context=\"default\"><allow send_destination=\"*\"/>"
                                  "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy>"
                                  "</busconfig>")
                       .arg(dir_.path())
                       .toUtf8());
        file.close();
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                       QStringLiteral("--print-address")});
        QVERIFY2(daemon_.waitForStarted(), "dbus-daemon did not start");
        QVERIFY(QTest::qWaitFor([&] { return daemon_.canReadLine(); }, 10000));
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        QVERIFY(QDBusConnection::connectToBus(address_, QStringLiteral("fake")).isConnected());
        QVERIFY(QDBusConnection::connectToBus(address_, QStringLiteral("picker")).isConnected());
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake"));
        QDBusConnection::disconnectFromBus(QStringLiteral("picker"));
        daemon_.kill();
        daemon_.waitForFinished();
    }

    void init() { portal_ = std::make_unique<FakePortal>(); }

    void cleanup() {
        fakeBus().unregisterService(kService);
        fakeBus().unregisterObject(kObject);
        portal_.reset();
    }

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
        portal_->results = {{QStringLiteral("color"), UnitColor(r, g, b)}};
        servePortal();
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
        portal_->results = {{QStringLiteral("color"), UnitColor(0, 0, 0)}};
        servePortal();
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
        const QVariantMap color{{QStringLiteral("color"), UnitColor(1, 1, 1)}};
        QTest::newRow("cancelled") << respond << 1u << QVariantMap() << 2u << true << QString();
        QTest::newRow("portal failed")
            << respond << 2u << color << 2u << false << QStringLiteral("could not pick a color");
        QTest::newRow("success without a color")
            << respond << 0u << QVariantMap() << 2u << false << QStringLiteral("sent no color");
        QTest::newRow("color of the wrong type")
            << respond << 0u << QVariantMap{{QStringLiteral("color"), QStringLiteral("#FFFFFF")}}
            << 2u << false << QStringLiteral("sent no color");
        QTest::newRow("not a number")
            << respond << 0u << QVariantMap{{QStringLiteral("color"), UnitColor(qQNaN(), 0, 0)}}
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
        servePortal();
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
        const Outcome outcome = pick();
        QVERIFY(!outcome.color.has_value());
        QCOMPARE(outcome.failure, kNotRunning);
    }

    void noAnswerInTime() {
        portal_->answer = FakePortal::Answer::Silent;
        servePortal();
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
