#include "app/recent_colors_menu.h"

#include "app/swatch_icon.h"

#include <QMenu>
#include <QStyle>

namespace app {

void AddRecentColorsMenu(QMenu& menu, const RecentColorsMenuContext& c) {
    QMenu* recent = menu.addMenu(QStringLiteral("Recent colors"));
    recent->setObjectName(QStringLiteral("recentColorsMenu"));
    recent->setToolTipsVisible(true);
    if (c.colors.entries().isEmpty()) {
        const QString why = QStringLiteral("No colors yet in this run");
        recent->menuAction()->setEnabled(false);
        recent->menuAction()->setToolTip(why);
        recent->menuAction()->setStatusTip(why);
        return;
    }
    const int side = recent->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, recent);
    for (const RecentColor& entry : c.colors.entries()) {
        QAction* item = recent->addAction(SwatchIcon(entry.color, side, c.devicePixelRatio),
                                          RecentColorText(entry));
        QObject::connect(item, &QAction::triggered, item,
                         [apply = c.apply, entry] { apply(entry); });
    }
    recent->addSeparator();
    for (const auto& [text, format] :
         {std::pair{"Copy all as CSS custom properties", RecentColorsText::CssCustomProperties},
          std::pair{"Copy all as a GIMP palette", RecentColorsText::GimpPalette}}) {
        QAction* item = recent->addAction(QString::fromLatin1(text));
        QObject::connect(item, &QAction::triggered, item,
                         [copyAll = c.copyAll, format = format] { copyAll(format); });
    }
}

} // namespace app
