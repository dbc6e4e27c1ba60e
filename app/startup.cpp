#include "app/startup.h"

#include "color/color_value.h"
#include "form/qt_color.h"
#include "form/twips.h"

namespace app {
namespace {

void SetBackColor(QWidget* w, std::int32_t colorValue) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, form::ToQColor(colorValue));
    p.setColor(QPalette::Button, form::ToQColor(colorValue));
    w->setPalette(p);
}

void CenterInFrame(form::ShapeControl* swatch, const QWidget* frame) {
    // Single precision, unrounded: 375 and 200 twips give 87.5.
    const float frameWidth = static_cast<float>(frame->width() * form::kTwipsPerPixel);
    const float frameHeight = static_cast<float>(frame->height() * form::kTwipsPerPixel);
    swatch->setLeftTwips((frameWidth - static_cast<float>(swatch->widthTwips())) / 2.0f);
    swatch->setTopTwips((frameHeight - static_cast<float>(swatch->heightTwips())) / 2.0f);
}

} // namespace

void RunStartup(const form::Form& f) {
    SetBackColor(f.frmRGB, kStartupBackColor);
    for (QWidget* w : {static_cast<QWidget*>(f.optFG), static_cast<QWidget*>(f.optBG),
                       static_cast<QWidget*>(f.fraBlk), static_cast<QWidget*>(f.fraGry),
                       static_cast<QWidget*>(f.fraWht)}) {
        SetBackColor(w, kStartupBackColor);
    }
    CenterInFrame(f.shpBlk, f.fraBlk);
    CenterInFrame(f.shpGry, f.fraGry);
    CenterInFrame(f.shpWht, f.fraWht);
}

} // namespace app
