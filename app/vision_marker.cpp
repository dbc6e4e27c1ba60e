#include "app/vision_marker.h"

#include "app/legible_chip.h"
#include "app/shown_text_accessible.h"
#include "form/qt_color.h"

#include <QAccessible>
#include <QPainter>
#include <cmath>

namespace app {
namespace {

// Between the sample text and the chip.
constexpr int kGapPx = 2;

// A label named by the line it shows, for assistive tools.
QAccessibleInterface* MarkerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("app::VisionMarker")) {
        return new ShownTextAccessible<VisionMarker>(static_cast<VisionMarker*>(object),
                                                     QAccessible::StaticText);
    }
    return nullptr;
}

} // namespace

QString MarkerText(color::Vision vision) {
    return QStringLiteral("Seen with ") + color::VisionName(vision);
}

VisionMarker::VisionMarker(QWidget* window, const form::Form& form) : QWidget(window), form_(form) {
    static const bool installed = [] {
        QAccessible::installFactory(&MarkerFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("visionMarker"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // In the window's caption font, as legible as the captions beside the preview.
    setFont(form.lblFG->font());
    // The chip's colors follow the rectangle beneath it.
    connect(form.shpBG, &form::ShapeControl::fillColorChanged, this, qOverload<>(&QWidget::update));
    hide();
}

// Just under the sample text, centered on the rectangle and clear of its rounded corners: the
// band above the text is too low for the caption font, and the oval's tip is all it covers.
void VisionMarker::place() {
    const QRect outer = form_.shpBG->geometry();
    const int inset = static_cast<int>(std::ceil(form_.shpBG->cornerRadius()));
    const int room = outer.width() - 2 * inset;
    const QSize size = LegibleChipSize(fontMetrics(), text_, room);
    setGeometry(QRect(QPoint(outer.left() + inset + (room - size.width()) / 2,
                             form_.lblText->geometry().bottom() + 1 + kGapPx),
                      size));
}

void VisionMarker::showVision(color::Vision vision) {
    vision_ = vision;
    text_ = vision == color::Vision::Typical ? QString() : MarkerText(vision);
    if (!text_.isEmpty()) {
        place();
    }
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    setVisible(!text_.isEmpty());
    update();
}

void VisionMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Over the rectangle as it is drawn: its fill as the reader sees it.
    const color::Rgb under = color::SeenWith(vision_, color::RgbOf(form_.shpBG->fillColor()));
    DrawLegibleChip(painter, rect(), text_, form::ToQColor(color::ColorValueOf(under)));
}

} // namespace app
