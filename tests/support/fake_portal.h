// A desktop portal of the tests' own on a private D-Bus session bus: its Screenshot interface
// answers PickColor as a test tells it, and records how it was asked.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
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

// The color result as a portal sends it: a (ddd) structure.
QVariant PortalColor(double r, double g, double b);

class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)
public:
    enum class Answer { Respond, Silent, Error };

    // Serves the portal on `bus` until destroyed.
    explicit FakePortal(QDBusConnection bus);
    ~FakePortal() override;
    bool serving() const { return serving_; }

    uint versionNumber = 2;
    Answer answer = Answer::Respond;
    uint response = 0;
    QVariantMap results;

    int calls = 0;
    QString parentWindow;
    QString token;

    uint version() const { return versionNumber; }

public slots:
    QDBusObjectPath PickColor(const QString& parent, const QVariantMap& options);

private:
    QDBusConnection bus_;
    bool serving_ = false;
};

} // namespace testing
