#include "app/preview_menu_items.h"

#include "app/menu_notices.h"
#include "app/plain_tool_tip.h"
#include "app/preview_notice.h"
#include "color/contrast.h"
#include "color/notation_format.h"
#include "color/notation_table.h"
#include "desktop/clipboard_color.h"
#include "editor/chosen_colors.h"

#include <QActionGroup>
#include <QMenu>

namespace app {
namespace {

void AddCopyItems(QMenu& menu, const PreviewMenuContext& c) {
    const color::Rgb edited = editor::EditedColor(c.form);
    AddCommandItem(menu, QStringLiteral("Copy ") + color::FormatHashHex(edited), c.actions.copyHex);
    QMenu* copyAs = menu.addMenu(QStringLiteral("Copy as"));
    copyAs->setObjectName(QStringLiteral("copyAsMenu"));
    // The notations of "Copy as", each item showing the very text it copies.
    for (const color::Notation& notation : color::Notations()) {
        if (!notation.copyAs) {
            continue;
        }
        const ColorFormat format = notation.format;
        QAction* item = copyAs->addAction(format(edited));
        ColorTransfer& transfer = c.transfer;
        QObject::connect(item, &QAction::triggered, item,
                         [&transfer, format] { transfer.copy(format); });
    }
}

// Enabled at once while a program holds the clipboard; the tooltip tells what it holds once
// the read in the background ends, and a clipboard without a color disables the item.
void AddPasteItem(QMenu& menu, const PreviewMenuContext& c) {
    QAction* item = AddCommandItem(menu, QStringLiteral("Paste color"), c.actions.paste);
    const auto tell = [item](const desktop::ClipboardColor& read) {
        const QString text =
            read.color ? QStringLiteral("The clipboard holds ") + color::FormatHashHex(*read.color)
                       : read.refusal;
        item->setEnabled(read.color.has_value());
        item->setToolTip(PlainToolTip(text));
        item->setStatusTip(text);
    };
    if (!c.transfer.describe(item, tell)) {
        tell(desktop::ReadColor(static_cast<const QMimeData*>(nullptr)));
    }
}

// The ratio and its verdict, the menu's first line: an item the arrow keys reach, so that a
// screen reader walking the menu says it first; chosen, it shows the full verdict.
void AddContrastLine(QMenu& menu, const PreviewMenuContext& c) {
    QAction* line = menu.addAction(c.contrast.summary());
    const ContrastView& contrast = c.contrast;
    PreviewNotice& notice = c.notice;
    QObject::connect(line, &QAction::triggered, line,
                     [&contrast, &notice] { notice.show(contrast.verdict()); });
    menu.addSeparator();
}

// Radio items choosing the reader the preview is drawn for.
void AddVisionItems(QMenu& menu, const PreviewMenuContext& c) {
    QMenu* seen = menu.addMenu(QStringLiteral("Show as seen with"));
    seen->setObjectName(QStringLiteral("seenWithMenu"));
    auto* group = new QActionGroup(seen);
    const std::pair<const char*, color::Vision> visions[] = {
        {"Typical color vision", color::Vision::Typical},
        {"Protanopia (no red cones)", color::Vision::Protanopia},
        {"Deuteranopia (no green cones)", color::Vision::Deuteranopia},
        {"Tritanopia (no blue cones)", color::Vision::Tritanopia},
        {"Achromatopsia (no color)", color::Vision::Achromatopsia}};
    ShownVision& shown = c.vision;
    const ContrastView& contrast = c.contrast;
    PreviewNotice& notice = c.notice;
    for (const auto& [text, vision] : visions) {
        QAction* item = seen->addAction(QString::fromLatin1(text));
        item->setCheckable(true);
        item->setChecked(vision == shown.vision());
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, item,
                         [&shown, &contrast, &notice, vision = vision] {
                             shown.setVision(vision);
                             notice.show(VisionNotice(contrast, vision));
                         });
    }
}

void AddContrastItems(QMenu& menu, const PreviewMenuContext& c) {
    menu.addSeparator();
    AddVisionItems(menu, c);
    QAction* shown = menu.addAction(QStringLiteral("Show contrast on the preview"));
    shown->setCheckable(true);
    shown->setChecked(c.contrast.readoutShown());
    ContrastView& contrast = c.contrast;
    PreviewNotice& notice = c.notice;
    QObject::connect(shown, &QAction::toggled, shown, [&contrast, &notice](bool on) {
        contrast.showReadout(on);
        notice.show(ReadoutNotice(contrast, on));
    });
    for (const auto& [text, target] : {std::pair{"Make readable (AA)", color::kAaNormal},
                                       std::pair{"Make readable (AAA)", color::kAaaNormal}}) {
        QAction* item = menu.addAction(QString::fromLatin1(text));
        QObject::connect(item, &QAction::triggered, item,
                         [make = c.makeReadable, target = target] { make(target); });
    }
    AddCommandItem(menu, QStringLiteral("Swap foreground and background"), c.actions.swap);
}

} // namespace

QAction* AddCommandItem(QMenu& menu, const QString& text, QAction* command) {
    QAction* item = menu.addAction(text);
    item->setShortcuts(command->shortcuts());
    // Shown beside the item; the window's own action answers the keys.
    item->setShortcutContext(Qt::WidgetShortcut);
    item->setShortcutVisibleInContextMenu(true);
    QObject::connect(item, &QAction::triggered, command, &QAction::trigger);
    return item;
}

void FillPreviewMenu(QMenu& menu, const PreviewMenuContext& context) {
    AddContrastLine(menu, context);
    AddCopyItems(menu, context);
    AddPasteItem(menu, context);
    AddCommandItem(menu, QStringLiteral("Pick from screen"), context.actions.pick);
    // Below the ways a color comes in, so that every item above and below keeps its place.
    AddRecentColorsMenu(menu, context.recent);
    AddContrastItems(menu, context);
}

} // namespace app
