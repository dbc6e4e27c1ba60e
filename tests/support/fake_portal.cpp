#include "tests/support/fake_portal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QFile>
#include <QTest>

namespace testing {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");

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

QVariant PortalColor(double r, double g, double b) {
    QDBusArgument argument;
    argument.beginStructure();
    argument << r << g << b;
    argument.endStructure();
    return QVariant::fromValue(argument);
}

FakePortal::FakePortal(QDBusConnection bus) : bus_(std::move(bus)) {
    serving_ = bus_.registerObject(kObject, this,
                                   QDBusConnection::ExportAllSlots |
                                       QDBusConnection::ExportAllProperties) &&
               bus_.registerService(kService);
}

FakePortal::~FakePortal() {
    bus_.unregisterService(kService);
    bus_.unregisterObject(kObject);
}

QDBusObjectPath FakePortal::PickColor(const QString& parent, const QVariantMap& options) {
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
        bus_.send(signal);
        bus_.send(message().createReply(QVariant::fromValue(QDBusObjectPath(path))));
    }
    return QDBusObjectPath(path);
}

} // namespace testing
