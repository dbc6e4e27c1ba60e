#include "form/flat_face_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace form {
namespace {

// The base styles draw their outline and its inner highlight within two logical pixels of the
// panel's edge; the face is everything inside that.
constexpr int kBorder = 2;

} // namespace

FlatFaceStyle::FlatFaceStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void FlatFaceStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Pressed, the base style's sunken look stays.
    if (element != PE_PanelButtonCommand || (option->state & (State_Sunken | State_On))) {
        return;
    }
    painter->fillRect(option->rect.adjusted(kBorder, kBorder, -kBorder, -kBorder),
                      option->palette.button().color());
}

} // namespace form
