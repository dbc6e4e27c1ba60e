// The contrast of the foreground on the background as the previews show them, kept current
// with every change of either (a slider drag included): in the preview's tooltip, in its
// accessible description, and in the readout the menu can show on the preview.
#pragma once

#include "form/form.h"

#include <QObject>

namespace app {

class ContrastReadout;

class ContrastView : public QObject {
    Q_OBJECT
public:
    ContrastView(QWidget* window, const form::Form& form);

    double ratio() const;

    bool readoutShown() const;
    void showReadout(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    QWidget* window_;
    const form::Form& form_;
    ContrastReadout* readout_;
};

} // namespace app
