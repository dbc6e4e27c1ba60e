// The menu of the preview: opened by a right-click anywhere on the rounded rectangle (the
// oval and the sample text lie on it and take no mouse input of their own), and by the
// keyboard's menu keys when the focused control has no menu of its own.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QMenu;
class QWidget;

namespace form {
class ShapeControl;
}

namespace app {

class PreviewMenu : public QObject {
    Q_OBJECT
public:
    // fill puts the items into the menu each time it opens.
    PreviewMenu(QWidget* window, form::ShapeControl* preview, std::function<void(QMenu&)> fill);

    // Builds the menu afresh and pops it up at globalPos; it deletes itself once closed.
    void open(QPoint globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    form::ShapeControl* preview_;
    std::function<void(QMenu&)> fill_;
};

// Asks the focused control of window for its menu, as the keyboard's menu key does: a text
// field opens its own, any other control hands the request on to the window.
void RequestMenuOfFocus(QWidget* window);

} // namespace app
