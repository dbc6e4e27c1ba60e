// A borderless frame drawn as a plain square in its back color; a click anywhere inside it,
// on the swatch it holds included, is its Click.
#pragma once

#include <QWidget>

namespace form {

class FrameControl : public QWidget {
    Q_OBJECT
public:
    explicit FrameControl(QWidget* parent = nullptr);

    // Does what a click does; for the keyboard and for assistive tools.
    void press() { emit click(); }

signals:
    void click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace form
