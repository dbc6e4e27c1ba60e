#include "app/display_check.h"

#include "app/application_identity.h"
#include "app/command_line.h"
#include "color/shown_text.h"

#include <QList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace app {
namespace {

// How much of Qt's reason the line shows, in characters.
constexpr qsizetype kReasonLength = 120;

// The platforms named for Qt to try: the last -platform's value, else QT_QPA_PLATFORM's list,
// each without its arguments ("xcb:nograb").
QList<QByteArray> NamedPlatforms(const PlatformChoice& choice) {
    QByteArray list = choice.qpaPlatform;
    for (std::size_t i = 0; i + 1 < choice.arguments.size(); ++i) {
        const std::string_view a = choice.arguments[i];
        if (a == "-platform" || a == "--platform") {
            list = QByteArray(choice.arguments[i + 1].data(),
                              qsizetype(choice.arguments[i + 1].size()));
        }
    }
    QList<QByteArray> names;
    for (const QByteArray& entry : list.split(';')) {
        if (const QByteArray name = entry.split(':').constFirst().trimmed(); !name.isEmpty()) {
            names.append(name);
        }
    }
    return names;
}

struct HeldMessage {
    QtMsgType type;
    const char* category; // Qt's categories are named by string literals
    QString text;
};

std::mutex held_mutex;
std::vector<HeldMessage> held;
QtMessageHandler passed_to = nullptr;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(held_mutex);
    if (type != QtFatalMsg) {
        held.push_back({type, context.category, text});
        return;
    }
    // Qt could not start a platform: its first warning says why, else the fatal message.
    QString reason = text;
    for (const HeldMessage& m : held) {
        if (m.type == QtWarningMsg || m.type == QtCriticalMsg) {
            reason = m.text;
            break;
        }
    }
    ReportNoDisplay(reason);
    std::_Exit(kExitNoDisplay);
}

} // namespace

std::optional<QString> NoDisplayReason(const PlatformChoice& choice) {
    const QList<QByteArray> names = NamedPlatforms(choice);
    const bool x11 = names.isEmpty() ? choice.sessionType != "wayland"
                                     : std::all_of(names.begin(), names.end(),
                                                   [](const QByteArray& n) { return n == "xcb"; });
    // -display names the X display itself.
    const bool displayNamed =
        std::any_of(choice.arguments.begin(), choice.arguments.end(),
                    [](std::string_view a) { return a == "-display" || a == "--display"; });
    if (x11 && !displayNamed && choice.display.isEmpty() && choice.waylandDisplay.isEmpty()) {
        return QStringLiteral("DISPLAY and WAYLAND_DISPLAY are unset");
    }
    return std::nullopt;
}

void ReportNoDisplay(const QString& reason) {
    const QString line = QStringLiteral("%1: cannot open a display (%2)\n")
                             .arg(QLatin1StringView(kProgramName),
                                  color::ShownText(reason.trimmed(), kReasonLength));
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

PlatformStart::PlatformStart() {
    passed_to = qInstallMessageHandler(Hold);
}

PlatformStart::~PlatformStart() {
    pass();
}

void PlatformStart::pass() {
    if (!holding_) {
        return;
    }
    holding_ = false;
    qInstallMessageHandler(passed_to);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(held_mutex);
        messages.swap(held);
    }
    for (const HeldMessage& m : messages) {
        qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category), m.text);
    }
}

} // namespace app
