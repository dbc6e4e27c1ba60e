// A short notice at the preview for a command that changed nothing (a refused paste, a
// readable color out of reach): a tooltip just below the rounded rectangle, where it covers no
// control and neither color, gone as soon as either color changes.
#pragma once

#include "form/form.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

namespace app {

class PreviewNotice : public QObject {
    Q_OBJECT
public:
    PreviewNotice(QWidget* window, const form::Form& form);

    // Shows text exactly, as soon as the window has the keyboard focus (when it comes back
    // within a moment).
    void show(const QString& text);

private:
    void showOnceFocused();
    void hide();

    const form::Form& form_;
    QString shown_; // the tooltip text of the notice last shown
    QElapsedTimer asked_;
};

} // namespace app
