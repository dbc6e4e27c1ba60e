#include "desktop/portal_picker.h"

#include "desktop/portal_reply.h"
#include "desktop/portal_request.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QRandomGenerator>

namespace desktop {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
constexpr uint kFirstVersionWithPickColor = 2;
constexpr int kTimeoutMs = 60'000;
constexpr uint kResponseSuccess = 0;
constexpr uint kResponseCancelled = 1;

QString NotRunning() {
    return PortalPicker::tr("Picking needs the desktop portal, which is not running");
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
    : ScreenPicker(parent), parentWindow_(std::move(parentWindow)), bus_(std::move(bus)) {
    timeout_.setSingleShot(true);
    timeout_.setInterval(kTimeoutMs);
    connect(&timeout_, &QTimer::timeout, this,
            [this] { fail(tr("The desktop portal did not answer the pick")); });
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
    timeout_.start();
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kObject, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << kScreenshot << QStringLiteral("version");
    const unsigned serial = ++serial_;
    WhenAnswered(this, bus_.asyncCall(get), [this, serial](const QDBusMessage& reply) {
        if (!active_ || serial != serial_) {
            return;
        }
        if (reply.type() != QDBusMessage::ReplyMessage) {
            // No portal owns the name, or it has no Screenshot interface at all.
            fail(NotRunning());
            return;
        }
        const QVariant version = reply.arguments().value(0).value<QDBusVariant>().variant();
        bool ok = false;
        const uint number = version.toUInt(&ok);
        if (!ok || number < kFirstVersionWithPickColor) {
            fail(tr("The desktop portal is too old to pick colors"));
            return;
        }
        pick();
    });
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
        if (!active_ || serial != serial_) {
            return;
        }
        if (reply.type() != QDBusMessage::ReplyMessage) {
            fail(tr("The desktop portal could not pick a color: %1").arg(reply.errorMessage()));
            return;
        }
        // A portal that does not follow the token answers on the path it returns.
        const QString path = reply.arguments().value(0).value<QDBusObjectPath>().path();
        if (!path.isEmpty() && (request_ == nullptr || path != request_->path())) {
            listen(path);
        }
    });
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

void PortalPicker::onResponse(uint response, const QVariantMap& results) {
    if (!active_) {
        return;
    }
    active_ = false;
    timeout_.stop();
    stopListening();
    if (response == kResponseCancelled) {
        emit cancelled();
        return;
    }
    if (response != kResponseSuccess) {
        emit failed(tr("The desktop portal could not pick a color"));
        return;
    }
    const QVariant value = results.value(QStringLiteral("color"));
    std::optional<color::Rgb> color;
    if (value.canConvert<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("(ddd)")) {
            double r = 0;
            double g = 0;
            double b = 0;
            argument.beginStructure();
            argument >> r >> g >> b;
            argument.endStructure();
            color = RgbFromUnit(r, g, b);
        }
    }
    if (!color) {
        emit failed(tr("The desktop portal sent no color"));
        return;
    }
    emit picked(*color);
}

void PortalPicker::fail(const QString& reason) {
    if (!active_) {
        return;
    }
    active_ = false;
    timeout_.stop();
    stopListening();
    emit failed(reason);
}

} // namespace desktop
