// Closes the modal boxes that open while an action runs, so a message box can never stop a
// test: a zero-delay timer finds the active modal widget and accepts it, re-arming until a
// box was closed (when asked to stop there) or a short deadline passed. The box's owner is
// made active again afterwards, as a window manager would.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

namespace testing {

namespace detail {
struct BoxCloserState;
} // namespace detail

// What a closed box looked like when it was found.
struct SeenBox {
    QString text; // a message box's text, else the window title
    QString title;
    bool messageBox = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons standardButtons;
    qsizetype buttonCount = 0;
    bool modal = false;
    QPointer<QWidget> parent;
    int width = 0; // as shown
};

class BoxCloser {
public:
    enum class Stop { AfterFirstBox, AtDeadline };

    explicit BoxCloser(Stop stop = Stop::AtDeadline,
                       std::chrono::milliseconds deadline = std::chrono::seconds(5));
    // Stops looking; a timer still pending finds the closer gone and does nothing. When a box
    // was closed and its owner is not active yet, first runs the events that make it active.
    ~BoxCloser();
    BoxCloser(const BoxCloser&) = delete;
    BoxCloser& operator=(const BoxCloser&) = delete;

    // The boxes closed so far, in order, and just their texts.
    QList<SeenBox> closed() const;
    QStringList closedTexts() const;

private:
    std::shared_ptr<detail::BoxCloserState> state_;
};

} // namespace testing
