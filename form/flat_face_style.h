// Draws a command button's face as a flat fill of its own button color (the graphical look),
// while the base style keeps drawing its border, its pressed look and its focus mark.
#pragma once

#include <QProxyStyle>

namespace form {

class FlatFaceStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Follows the application's style; set it on the one button that wants this face.
    FlatFaceStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace form
