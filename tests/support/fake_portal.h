// A desktop portal of the tests' own on a private D-Bus session bus: its Screenshot interface
// answers the version and PickColor as a test tells it, its requests can be closed, and it
// records how it was asked. It answers every message itself, so it can answer wrongly too.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>

namespace testing {

// A dbus-daemon of the test alone, with no service files, so nothing is started on demand.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    // The bus address; empty when the daemon did not start.
    QString address() const { return address_; }

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
};

// A private bus made the program's session bus, before anything opens it, with a connection
// of the test's own on it for a FakePortal to serve on; both gone with it.
class PortalBus {
public:
    PortalBus();
    ~PortalBus();
    // False when the daemon did not start or the test's connection failed.
    bool ready() const { return ready_; }
    QDBusConnection connection() const;

private:
    PrivateBus bus_;
    bool ready_ = false;
};

// The color result as a portal sends it: a (ddd) structure.
QVariant PortalColor(double r, double g, double b);

class FakePortal : public QDBusVirtualObject {
    Q_OBJECT
public:
    // Respond: the Response signal at once; Silent: only when respond() is called; Error: the
    // call fails with errorName and errorText.
    enum class Answer { Respond, Silent, Error };

    // Serves the portal on `bus` until destroyed or vanish().
    explicit FakePortal(QDBusConnection bus);
    ~FakePortal() override;
    bool serving() const { return serving_; }

    // The Screenshot interface's version as the property's variant holds it; an invalid one
    // answers as a portal without that interface: InvalidArgs "No such interface".
    QVariant version = 2u;
    Answer answer = Answer::Respond;
    uint response = 0;
    QVariantMap results;
    // When set, the Response signal's arguments instead of response and results.
    QVariantList responseArguments;
    QString errorName = QStringLiteral("org.freedesktop.DBus.Error.AccessDenied");
    QString errorText = QStringLiteral("not allowed");
    // When set, PickColor's reply waits for replyToPick(), as from a portal slow to return.
    bool holdPickReply = false;

    int calls = 0;
    QString parentWindow;
    QString token;
    QString requestPath; // of the last PickColor
    QStringList closed;  // the requests closed, by path

    // Sends the Response signal of the last request.
    void respond();
    // Sends the reply PickColor was held back with.
    void replyToPick();
    // Leaves the bus, as a portal that stops.
    void vanish();

    QString introspect(const QString& path) const override;
signals:
    void asked(const QString& requestPath);
    void closedRequest(const QString& requestPath);

public:
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QDBusConnection bus_;
    bool serving_ = false;
    QDBusMessage heldReply_;
};

} // namespace testing
