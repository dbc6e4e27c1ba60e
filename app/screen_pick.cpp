#include "app/screen_pick.h"

#include "color/notation_format.h"
#include "desktop/picker_factory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace app {
namespace {

// How long the pointer rests before the color under it is told: moving on sooner says nothing,
// so a listener hears a color where the pointer stops, not every pixel on the way.
constexpr int kRestMs = 500;

} // namespace

ScreenPick::ScreenPick(QWidget* window, std::function<void(color::Rgb)> apply,
                       std::function<void(const QString&)> tell, MakePicker make)
    : QObject(window), window_(window), apply_(std::move(apply)), tell_(std::move(tell)),
      make_(make ? std::move(make) : [](QWidget* w) { return desktop::MakeScreenPicker(w); }) {
    // While the event loop still runs, so the desktop hears of it before the program ends.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        closed_ = true;
        abandon();
    });
    if (window_) {
        window_->installEventFilter(this);
    }
    rest_.setSingleShot(true);
    rest_.setInterval(kRestMs);
    connect(&rest_, &QTimer::timeout, this, [this] { tell_(color::FormatHashHex(hovered_)); });
}

ScreenPick::~ScreenPick() {
    abandon();
}

void ScreenPick::start() {
    abandon();
    if (!windowOpen()) {
        return;
    }
    picker_ = make_(window_);
    // From the event loop: a menu that asked for the pick has let go of the pointer by then,
    // and the keys of a shortcut are no longer being handled.
    QTimer::singleShot(0, this, [this, start = ++starts_] {
        if (start == starts_) {
            begin();
        }
    });
}

// The window may have closed while the start waited: input queued behind the shortcut.
void ScreenPick::begin() {
    if (!picker_ || !windowOpen()) {
        abandon();
        return;
    }
    connect(picker_.get(), &desktop::ScreenPicker::picked, this, [this](color::Rgb c) {
        end();
        apply_(c);
    });
    connect(picker_.get(), &desktop::ScreenPicker::cancelled, this, [this] {
        const bool spoken = spoken_;
        end();
        if (spoken) {
            tell_(QStringLiteral("Pick cancelled"));
        }
    });
    connect(picker_.get(), &desktop::ScreenPicker::instructed, this, [this](const QString& text) {
        spoken_ = true;
        tell_(text);
    });
    connect(picker_.get(), &desktop::ScreenPicker::hovered, this, &ScreenPick::hover);
    connect(picker_.get(), &desktop::ScreenPicker::failed, this, [this](const QString& reason) {
        end();
        tell_(reason);
    });
    picker_->start();
}

bool ScreenPick::windowOpen() const {
    return !closed_ && window_ && window_->isVisible();
}

bool ScreenPick::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Close) {
            closed_ = true;
            abandon();
        } else if (event->type() == QEvent::Show) {
            closed_ = false;
        }
    }
    return false;
}

void ScreenPick::hover(color::Rgb color) {
    if (spoken_) {
        hovered_ = color;
        rest_.start();
    }
}

// Never called from the picker's own signals, so the picker can go at once.
void ScreenPick::abandon() {
    rest_.stop();
    spoken_ = false;
    if (picker_) {
        picker_->disconnect(this);
        picker_->abandon();
        picker_.reset();
    }
}

// The picker is still sending the signal that ended it: it goes once that is done.
void ScreenPick::end() {
    rest_.stop();
    spoken_ = false;
    if (picker_) {
        picker_.release()->deleteLater();
    }
}

} // namespace app
