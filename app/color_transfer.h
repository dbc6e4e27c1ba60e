// Copying the color being edited to the clipboard and pasting a whole color from it.
#pragma once

#include "color/rgb.h"
#include "desktop/clipboard_color.h"
#include "editor/target_state.h"
#include "form/form.h"

#include <QObject>
#include <QString>
#include <functional>

namespace desktop {
class ClipboardReader;
}

namespace app {

class PreviewNotice;

// A notation a color can be copied as.
using ColorFormat = QString (*)(color::Rgb);

class ColorTransfer : public QObject {
    Q_OBJECT
public:
    // A child of the window.
    ColorTransfer(const form::Form& form, const editor::TargetState& state, PreviewNotice& notice);

    // The color being edited written as format, with the color itself beside it; a notice
    // says what was copied.
    void copy(ColorFormat format);

    // Reads the clipboard and applies its color to the color being edited once the read ends,
    // unless the target was switched or the window edited meanwhile, and shows the note of a
    // color changed to be shown; for an opacity left out, what that means for the contrast. When
    // there is no color to apply, nothing changes and a notice at the preview says why.
    void paste();

    // Tells what the clipboard holds once that is known: at once, or when the pending read
    // ends, as long as context lives. Gives false when no program holds the clipboard.
    bool describe(QObject* context, std::function<void(const desktop::ClipboardColor&)> tell);

signals:
    // The color a copy put on the clipboard, and the color a paste applied.
    void copied(color::Rgb color);
    void pasted(color::Rgb color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Meanwhile { Nothing, Edited, Switched };
    void pasteRead(const desktop::ClipboardColor& reading);
    void watchWindow();
    void stopWatching();

    const form::Form& form_;
    const editor::TargetState& state_;
    PreviewNotice& notice_;
    desktop::ClipboardReader* reader_; // a child
    bool pasting_ = false;             // a paste waits for the pending read
    bool closed_ = false;              // the window has closed: no read starts
    Meanwhile meanwhile_ = Meanwhile::Nothing;
    QList<QMetaObject::Connection> watches_;
};

} // namespace app
