#include "desktop/portal_picker.h"

#include "color/shown_text.h"
#include "desktop/portal_reply.h"
#include "desktop/portal_request.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QRandomGenerator>
#include <limits>

namespace desktop {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
constexpr uint kFirstVersionWithPickColor = 2;
constexpr uint kResponseSuccess = 0;
constexpr uint kResponseCancelled = 1; // the user cancelled
constexpr uint kResponseEnded = 2;     // the interaction ended some other way (Esc, say)

QString NotRunning() {
    return PortalPicker::tr("Picking needs the desktop portal, which is not running");
}

QString NoPicker() {
    return PortalPicker::tr("The desktop portal offers no screen color picker");
}

QString Malformed() {
    return PortalPicker::tr("The desktop portal sent a malformed answer");
}

// The reason a call came back with `error`, its text quoted as a message quotes outside text.
QString ErrorReason(const QDBusMessage& error) {
    switch (PortalErrorKindOf(error.errorName())) {
    case PortalErrorKind::NotRunning:
        return NotRunning();
    case PortalErrorKind::NoPicker:
        return NoPicker();
    case PortalErrorKind::NoAnswer:
        return PortalPicker::tr("The desktop portal did not answer");
    case PortalErrorKind::Refused:
        break;
    }
    const QString text = error.errorMessage().trimmed();
    const QString refused = PortalPicker::tr("The desktop portal could not pick a color");
    return text.isEmpty() ? refused : refused + QStringLiteral(": ") + color::ShownText(text);
}

// The color of a successful answer's results, refused whole unless it is three channels in 0..1.
std::optional<color::Rgb> ResultColor(const QDBusArgument& results) {
    if (results.currentSignature() != QLatin1String("a{sv}")) {
        return std::nullopt;
    }
    const QVariant value = qdbus_cast<QVariantMap>(results).value(QStringLiteral("color"));
    if (!value.canConvert<QDBusArgument>()) {
        return std::nullopt;
    }
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)")) {
        return std::nullopt;
    }
    double r = 0;
    double g = 0;
    double b = 0;
    argument.beginStructure();
    argument >> r >> g >> b;
    argument.endStructure();
    return RgbFromUnit(r, g, b);
}

// Calls `then` with the reply once it arrives.
template <typename Then>
void WhenAnswered(QObject* owner, const QDBusPendingCall& call, Then then) {
    auto* watcher = new QDBusPendingCallWatcher(call, owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner,
                     [watcher, then](QDBusPendingCallWatcher*) {
                         watcher->deleteLater();
                         then(QDBusMessage(watcher->reply()));
                     });
}

} // namespace

PortalPicker::PortalPicker(QString parentWindow, QDBusConnection bus, QObject* parent)
    : ScreenPicker(parent), parentWindow_(std::move(parentWindow)), bus_(std::move(bus)),
      watcher_(
          new QDBusServiceWatcher(kService, bus_, QDBusServiceWatcher::WatchForOwnerChange, this)) {
    // The request lives in the portal that took it: once that leaves the bus, no answer comes.
    connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString& oldOwner, const QString&) {
                if (!oldOwner.isEmpty()) {
                    fail(tr("The desktop portal stopped while picking"));
                }
            });
}

PortalPicker::~PortalPicker() {
    abandon();
}

void PortalPicker::start() {
    if (active_) {
        return;
    }
    if (!bus_.isConnected()) {
        emit failed(NotRunning());
        return;
    }
    active_ = true;
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kObject, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << kScreenshot << QStringLiteral("version");
    const unsigned serial = ++serial_;
    WhenAnswered(this, bus_.asyncCall(get), [this, serial](const QDBusMessage& reply) {
        if (active_ && serial == serial_) {
            onVersion(reply);
        }
    });
}

void PortalPicker::onVersion(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage) {
        fail(ErrorReason(reply));
        return;
    }
    // A version is an unsigned 32-bit integer, nothing else.
    const QVariant version = reply.signature() == QLatin1String("v")
                                 ? reply.arguments().value(0).value<QDBusVariant>().variant()
                                 : QVariant();
    if (version.metaType() != QMetaType::fromType<uint>()) {
        fail(Malformed());
        return;
    }
    if (version.toUInt() < kFirstVersionWithPickColor) {
        fail(tr("The desktop portal offers no screen color picker: it is too old"));
        return;
    }
    pick();
}

void PortalPicker::pick() {
    const QString token =
        QStringLiteral("rgb_pick_%1_%2").arg(serial_).arg(QRandomGenerator::global()->generate());
    // Listen before calling: a portal may answer before its call returns.
    listen(PortalRequestPath(bus_.baseService(), token));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kObject, kScreenshot, QStringLiteral("PickColor"));
    call << parentWindow_ << QVariantMap{{QStringLiteral("handle_token"), token}};
    const unsigned serial = serial_;
    WhenAnswered(this, bus_.asyncCall(call), [this, serial](const QDBusMessage& reply) {
        if (active_ && serial == serial_) {
            onPickCall(reply);
        } else if (reply.signature() == QLatin1String("o")) {
            // Given up before the portal said where it answers: close it there too, unless
            // that is where it was closed already.
            const QString path = reply.arguments().value(0).value<QDBusObjectPath>().path();
            if (path != closed_) {
                closeRequest(path);
            }
        }
    });
}

void PortalPicker::onPickCall(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage) {
        fail(ErrorReason(reply));
        return;
    }
    if (reply.signature() != QLatin1String("o")) {
        fail(Malformed());
        return;
    }
    // A portal that does not follow the token answers on the path it returns.
    const QString path = reply.arguments().value(0).value<QDBusObjectPath>().path();
    if (request_ == nullptr || path != request_->path()) {
        listen(path);
    }
}

void PortalPicker::listen(const QString& path) {
    stopListening();
    // Connecting the proxy's signal subscribes on the bus before this returns.
    request_ = new PortalRequest(kService, path, bus_, this);
    connect(request_, &PortalRequest::Response, this, &PortalPicker::onResponse);
}

void PortalPicker::stopListening() {
    if (request_ != nullptr) {
        // Later: this may run inside the request's own signal.
        request_->disconnect(this);
        request_->deleteLater();
        request_ = nullptr;
    }
}

void PortalPicker::closeRequest(const QString& path) {
    closed_ = path;
    if (!path.isEmpty()) {
        bus_.send(
            QDBusMessage::createMethodCall(kService, path, kRequest, QStringLiteral("Close")));
    }
}

void PortalPicker::onResponse(const QDBusMessage& message) {
    if (!active_) {
        return;
    }
    const QVariantList arguments = message.arguments();
    const uint response = message.signature() == QLatin1String("ua{sv}")
                              ? arguments.value(0).toUInt()
                              : std::numeric_limits<uint>::max();
    if (response == kResponseEnded && endedMeansFailedAtScale_ &&
        arguments.value(1).value<QDBusArgument>().currentSignature() == QLatin1String("a{sv}") &&
        qdbus_cast<QVariantMap>(arguments.value(1).value<QDBusArgument>()).isEmpty()) {
        fail(tr("The desktop could not read the screen at this scale"));
        return;
    }
    if (response == kResponseCancelled || response == kResponseEnded) {
        active_ = false;
        stopListening();
        emit cancelled();
        return;
    }
    const std::optional<color::Rgb> color =
        response == kResponseSuccess ? ResultColor(arguments.value(1).value<QDBusArgument>())
                                     : std::nullopt;
    if (!color) {
        fail(Malformed());
        return;
    }
    active_ = false;
    stopListening();
    emit picked(*color);
}

void PortalPicker::abandon() {
    if (!active_) {
        return;
    }
    active_ = false;
    ++serial_;
    if (request_ != nullptr) {
        closeRequest(request_->path());
    }
    stopListening();
}

void PortalPicker::fail(const QString& reason) {
    if (!active_) {
        return;
    }
    active_ = false;
    ++serial_;
    stopListening();
    emit failed(reason);
}

} // namespace desktop
