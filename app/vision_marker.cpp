#include "app/vision_marker.h"

#include "app/legible_chip.h"
#include "form/qt_color.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <cmath>

namespace app {
namespace {

// The rounded rectangle's border, which the band starts below.
constexpr int kBorderPx = 2;
constexpr int kSmallestPixelSize = 6;

// A label named by the line it shows, for assistive tools.
class MarkerAccessible : public QAccessibleWidget {
public:
    explicit MarkerAccessible(VisionMarker* marker)
        : QAccessibleWidget(marker, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const VisionMarker*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* MarkerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("app::VisionMarker")) {
        return new MarkerAccessible(static_cast<VisionMarker*>(object));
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
    // Clear of the rounded corners, so that the chip never reaches the border where it bends.
    const QRect outer = form.shpBG->geometry();
    const int inset = static_cast<int>(std::ceil(form.shpBG->cornerRadius()));
    setGeometry(QRect(QPoint(outer.left() + inset, outer.top() + kBorderPx),
                      QPoint(outer.right() - inset, form.lblText->geometry().top() - 1)));
    // The largest font whose chip of the longest name fits the band.
    QFont f = font();
    int size = height() - LegibleChipExtraHeight();
    for (; size > kSmallestPixelSize; --size) {
        f.setPixelSize(size);
        const QFontMetrics metrics(f);
        if (metrics.height() + LegibleChipExtraHeight() <= height() &&
            metrics.horizontalAdvance(MarkerText(color::Vision::Achromatopsia)) +
                    LegibleChipExtraWidth() <=
                width()) {
            break;
        }
    }
    f.setPixelSize(size);
    setFont(f);
    // The chip's colors follow the rectangle beneath it.
    connect(form.shpBG, &form::ShapeControl::fillColorChanged, this, qOverload<>(&QWidget::update));
    hide();
}

void VisionMarker::showVision(color::Vision vision) {
    vision_ = vision;
    text_ = vision == color::Vision::Typical ? QString() : MarkerText(vision);
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    setVisible(!text_.isEmpty());
    update();
}

void VisionMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Over the rectangle as it is drawn: its fill as the reader sees it.
    const color::Rgb under = color::SeenWith(vision_, color::RgbOf(form_.shpBG->fillColor()));
    DrawLegibleChip(painter, LegibleChipBox(painter.fontMetrics(), text_, rect().center()), text_,
                    form::ToQColor(color::ColorValueOf(under)));
}

} // namespace app
