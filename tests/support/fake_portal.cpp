#include "tests/support/fake_portal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QTest>

namespace testing {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kTestConnection = QStringLiteral("fake");

} // namespace

PrivateBus::PrivateBus() {
    const QString config = dir_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!dir_.isValid() || !file.open(QIODevice::WriteOnly)) {
        return;
    }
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
    if (daemon_.waitForStarted() && QTest::qWaitFor([&] { return daemon_.canReadLine(); }, 10000)) {
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
}

PrivateBus::~PrivateBus() {
    daemon_.kill();
    daemon_.waitForFinished();
}

PortalBus::PortalBus() {
    if (bus_.address().isEmpty()) {
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.address().toUtf8());
    ready_ = QDBusConnection::connectToBus(bus_.address(), kTestConnection).isConnected();
}

PortalBus::~PortalBus() {
    QDBusConnection::disconnectFromBus(kTestConnection);
}

QDBusConnection PortalBus::connection() const {
    return QDBusConnection(kTestConnection);
}

QVariant PortalColor(double r, double g, double b) {
    QDBusArgument argument;
    argument.beginStructure();
    argument << r << g << b;
    argument.endStructure();
    return QVariant::fromValue(argument);
}

FakePortal::FakePortal(QDBusConnection bus) : bus_(std::move(bus)) {
    serving_ = bus_.registerVirtualObject(kObject, this, QDBusConnection::SubPath) &&
               bus_.registerService(kService);
}

FakePortal::~FakePortal() {
    vanish();
}

void FakePortal::vanish() {
    bus_.unregisterService(kService);
    bus_.unregisterObject(kObject);
}

QString FakePortal::introspect(const QString&) const {
    return {};
}

bool FakePortal::handleMessage(const QDBusMessage& message, const QDBusConnection&) {
    const QString member = message.member();
    if (message.path() != kObject) {
        if (member == QLatin1String("Close")) {
            closed << message.path();
            bus_.send(message.createReply());
            emit closedRequest(message.path());
            return true;
        }
        return false;
    }
    if (member == QLatin1String("Get")) {
        if (message.arguments().value(0).toString() != kScreenshot || !version.isValid()) {
            bus_.send(message.createErrorReply(
                QDBusError::InvalidArgs,
                QStringLiteral("No such interface “%1”").arg(kScreenshot)));
        } else {
            bus_.send(message.createReply(QVariant::fromValue(QDBusVariant(version))));
        }
        return true;
    }
    if (member != QLatin1String("PickColor")) {
        return false;
    }
    ++calls;
    parentWindow = message.arguments().value(0).toString();
    const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(1));
    token = options.value(QStringLiteral("handle_token")).toString();
    QString sender = message.service().mid(1);
    sender.replace(u'.', u'_');
    requestPath =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    emit asked(requestPath);
    if (answer == Answer::Error) {
        bus_.send(message.createErrorReply(errorName, errorText));
        return true;
    }
    // The answer goes out before the call's reply, as a quick portal may send it: only a
    // caller that listened before calling hears it.
    if (answer == Answer::Respond) {
        respond();
    }
    const QDBusMessage reply =
        message.createReply(QVariant::fromValue(QDBusObjectPath(requestPath)));
    if (holdPickReply) {
        heldReply_ = reply;
    } else {
        bus_.send(reply);
    }
    return true;
}

void FakePortal::replyToPick() {
    bus_.send(heldReply_);
}

void FakePortal::respond() {
    QDBusMessage signal = QDBusMessage::createSignal(
        requestPath, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    if (responseArguments.isEmpty()) {
        signal << response << results;
    } else {
        signal.setArguments(responseArguments);
    }
    bus_.send(signal);
}

} // namespace testing
