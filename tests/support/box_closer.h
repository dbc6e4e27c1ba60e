// Closes the modal boxes that open while an action runs, so a message box can never stop a
// test: a zero-delay timer finds the active modal widget and accepts it, re-arming until a
// box was closed (when asked to stop there) or a short deadline passed. The box's owner is
// made active again afterwards, as a window manager would.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

namespace testing {

namespace detail {
struct BoxCloserState;
} // namespace detail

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

    // The texts of the boxes closed so far, in order.
    QStringList closedTexts() const;

private:
    std::shared_ptr<detail::BoxCloserState> state_;
};

} // namespace testing
