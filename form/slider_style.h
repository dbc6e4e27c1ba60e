// Draws the channel sliders through Qt's Fusion style, so that the three sliders share the
// style's rendered groove and handle and their tick marks always come out as in the first frame.
// Fusion caches those pictures under the palette's identity, and every slider has a palette
// object of its own, so each slider rendered them again on the first paint. Here sliders whose
// palettes are equal are drawn with one palette object. Fusion also draws the tick marks in
// the groove's highlighted outline color only when it renders the groove afresh, and in the plain
// outline color when the groove comes from its cache; here they always get the fresh render's
// color. The groove is drawn plain along its whole length: Fusion's fill of the selected
// range, left of the handle, is left out.
#pragma once

#include <QPalette>
#include <QProxyStyle>

namespace form {

class SliderStyle : public QProxyStyle {
    Q_OBJECT
public:
    // One for the window's sliders when the application style is Fusion, owned by parent;
    // nullptr with any other style, whose sliders are left to it.
    static SliderStyle* ForApplicationStyle(QObject* parent);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    SliderStyle();

    // The palette object the sliders are drawn with; replaced when a slider's palette differs.
    mutable QPalette shared_;
};

} // namespace form
