// The contrast of the foreground on the background, the two colors chosen, kept current
// with every change of either (a slider drag included): in the preview's tooltip, in its
// accessible description, and in the readout the menu can show on the preview.
#pragma once

#include "editor/target_state.h"
#include "form/form.h"

#include <QObject>

namespace app {

class ContrastReadout;

class ContrastView : public QObject {
    Q_OBJECT
public:
    ContrastView(QWidget* window, const form::Form& form, const editor::TargetState& state);

    double ratio() const;

    bool readoutShown() const;
    void showReadout(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    QWidget* window_;
    const form::Form& form_;
    const editor::TargetState& state_;
    ContrastReadout* readout_;
};

} // namespace app
