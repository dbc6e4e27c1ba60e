#include "app/color_transfer.h"

#include "app/preview_notice.h"
#include "color/contrast.h"
#include "color/drawn_contrast.h"
#include "color/notation_format.h"
#include "color/notation_parse.h"
#include "desktop/clipboard_reader.h"
#include "editor/apply_color.h"
#include "editor/chosen_colors.h"
#include "editor/preview.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>

namespace app {
namespace {

// What leaving a pasted color's opacity out means for the contrast the window shows: the ratio
// of the opaque color beside the one a browser would draw.
QString ContrastOfOpaque(const form::Form& form, const editor::TargetState& state, double alpha) {
    const editor::ChosenPair chosen = editor::ChosenColors(form, state);
    const double opaque = color::ContrastRatio(chosen.foreground, chosen.background);
    if (editor::EditingForeground(form)) {
        const color::DrawnContrast drawn =
            color::ContrastAsDrawn(chosen.foreground, alpha, chosen.background, 1);
        return QStringLiteral("contrast %1 is of the opaque text; at %2 % over this background "
                              "it is %3")
            .arg(color::RatioText(opaque), color::OpacityPercent(alpha),
                 color::RatioText(drawn.ratio));
    }
    const color::DrawnContrast drawn =
        color::ContrastAsDrawn(chosen.foreground, 1, chosen.background, alpha);
    return QStringLiteral("contrast %1 is of the opaque background; at %2 % over white it is %3")
        .arg(color::RatioText(opaque), color::OpacityPercent(alpha), color::RatioText(drawn.ratio));
}

// What a paste says: the color it applied, before the reading's note unless the note names it.
QString PastedNotice(color::Rgb applied, const QString& note) {
    const QString hex = color::FormatHashHex(applied);
    if (note.contains(hex)) {
        return note;
    }
    const QString pasted = QStringLiteral("Pasted ") + hex;
    return note.isEmpty() ? pasted : pasted + QStringLiteral(". ") + note;
}

} // namespace

ColorTransfer::ColorTransfer(const form::Form& form, const editor::TargetState& state,
                             PreviewNotice& notice)
    : QObject(form.frmRGB), form_(form), state_(state), notice_(notice),
      reader_(new desktop::ClipboardReader(this)) {
    connect(reader_, &desktop::ClipboardReader::finished, this,
            [this](const desktop::ClipboardColor& reading) {
                if (pasting_) {
                    pasteRead(reading);
                }
            });
    // Closing the window ends a pending read.
    form.frmRGB->installEventFilter(this);
}

void ColorTransfer::copy(ColorFormat format) {
    const color::Rgb color = editor::EditedColor(form_);
    const QString text = format(color);
    desktop::CopyColor(*QGuiApplication::clipboard(), text, color);
    notice_.show(QStringLiteral("Copied ") + text);
    emit copied(color);
}

void ColorTransfer::paste() {
    if (closed_) {
        return; // asked for by input queued behind the window's closing
    }
    stopWatching();
    meanwhile_ = Meanwhile::Nothing;
    pasting_ = true;
    watchWindow();
    reader_->read();
}

void ColorTransfer::pasteRead(const desktop::ClipboardColor& reading) {
    pasting_ = false;
    stopWatching();
    if (!reading.color) {
        notice_.show(reading.refusal);
    } else if (meanwhile_ == Meanwhile::Switched) {
        notice_.show(QStringLiteral("The paste was dropped: the other color was chosen for "
                                    "editing while the clipboard was read"));
    } else if (meanwhile_ == Meanwhile::Edited) {
        notice_.show(QStringLiteral("The paste was dropped: the color was edited while the "
                                    "clipboard was read"));
    } else {
        if (editor::ApplyColor(form_, *reading.color)) {
            emit pasted(*reading.color);
        }
        // Shown once the color is in place, which takes any earlier notice away, and heard.
        QString note = reading.note;
        if (reading.alpha < 1) {
            note += QStringLiteral("; ") + ContrastOfOpaque(form_, state_, reading.alpha);
        }
        notice_.showAfterChange(PastedNotice(*reading.color, note));
    }
}

void ColorTransfer::watchWindow() {
    const auto edited = [this] {
        if (meanwhile_ == Meanwhile::Nothing) {
            meanwhile_ = Meanwhile::Edited;
        }
    };
    for (form::TextField* field : {form_.txtR, form_.txtG, form_.txtB, form_.txtRH, form_.txtGH,
                                   form_.txtBH, form_.txtDecimal}) {
        watches_ << connect(field, &form::TextField::change, this, edited);
    }
    for (form::ChannelSlider* slider : {form_.sldR, form_.sldG, form_.sldB}) {
        watches_ << connect(slider, &form::ChannelSlider::change, this, edited);
    }
    watches_ << connect(form_.optFG, &form::OptionButton::toggled, this,
                        [this] { meanwhile_ = Meanwhile::Switched; });
}

void ColorTransfer::stopWatching() {
    for (const QMetaObject::Connection& c : watches_) {
        disconnect(c);
    }
    watches_.clear();
}

bool ColorTransfer::describe(QObject* context,
                             std::function<void(const desktop::ClipboardColor&)> tell) {
    if (!reader_->pending() && !reader_->hasOwner()) {
        return false;
    }
    // The read pending, or a new one; a newer read that replaces it tells instead.
    connect(reader_, &desktop::ClipboardReader::finished, context, std::move(tell),
            Qt::SingleShotConnection);
    if (!reader_->pending()) {
        reader_->read();
    }
    return true;
}

bool ColorTransfer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_.frmRGB && event->type() == QEvent::Close) {
        closed_ = true;
        reader_->cancel();
        pasting_ = false;
        stopWatching();
    } else if (watched == form_.frmRGB && event->type() == QEvent::Show) {
        closed_ = false;
    }
    return false;
}

} // namespace app
