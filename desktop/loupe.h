// The loupe window that follows the pointer during an X11 pick. It takes no input and no focus,
// so the pixels under the pointer stay those of the screen.
#pragma once

#include <QImage>
#include <QWidget>

namespace desktop {

class Loupe : public QWidget {
    Q_OBJECT
public:
    Loupe();

    // Shows `sample` (see LoupePicture) with its top-left corner at `device`, a device position
    // on `screen`.
    void showAt(const QImage& sample, int averageSize, QPoint device, QScreen* screen);
    // The color a pick would take, as the loupe names it: #RRGGBB.
    QString colorText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage sample_;
    int averageSize_ = 1;
};

} // namespace desktop
