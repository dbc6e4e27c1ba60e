#include "tests/support/window_state.h"

#include <QPushButton>

namespace testing {
namespace {

QString Triple(const editor::SavedTriple& t) {
    return QStringLiteral("%1,%2,%3").arg(t[0]).arg(t[1]).arg(t[2]);
}

} // namespace

QStringList WindowState(const app::ColorWindow& window) {
    QStringList lines;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty()) {
            continue;
        }
        if (const auto* field = qobject_cast<const form::TextField*>(w)) {
            lines << name + QStringLiteral(" '") + field->text() + u'\'';
        } else if (const auto* slider = qobject_cast<const form::ChannelSlider*>(w)) {
            lines << name + u' ' + QString::number(slider->channelValue());
        } else if (const auto* shape = qobject_cast<const form::ShapeControl*>(w)) {
            lines << name + u' ' + QString::number(shape->fillColor());
        } else if (const auto* label = qobject_cast<const form::CaptionLabel*>(w)) {
            lines << name + QStringLiteral(" [") +
                         QString(label->caption())
                             .replace(QStringLiteral("\r\n"), QStringLiteral(" / ")) +
                         QStringLiteral("] ") + QString::number(label->foreColor());
        } else if (const auto* option = qobject_cast<const form::OptionButton*>(w)) {
            lines << name + u' ' + QString::number(option->optionValue());
        }
    }
    lines.sort();
    const editor::TargetState& s = window.targetState();
    lines << QStringLiteral("savedFG ") + Triple(s.savedFG)
          << QStringLiteral("savedBG ") + Triple(s.savedBG)
          << QStringLiteral("firstBG ") + QString::number(s.firstBG);
    return lines;
}

} // namespace testing
