// The contrast of the foreground on the background, the two colors chosen, kept current
// with every change of either (a slider drag included): in the preview's tooltip, in its
// accessible description, and in the readout the menu can show on the preview.
#pragma once

#include "editor/target_state.h"
#include "form/form.h"

#include <QObject>

namespace app {

class ContrastReadout;
class ShownVision;

// The tooltip's first line: the tools of the preview's menu, which nothing else in the window
// shows.
QString PreviewMenuHint();

class ContrastView : public QObject {
    Q_OBJECT
public:
    ContrastView(QWidget* window, const form::Form& form, const editor::TargetState& state,
                 const ShownVision& vision);

    // The ratio of the pair as typical vision sees it, and as the reader the preview is shown
    // for sees it.
    double ratio() const;
    double seenRatio() const;
    // "Contrast 4.48:1 — AA large only"; for a simulated reader the heading names the vision
    // and the typical ratio.
    QString summary() const;
    QStringList lines() const;
    // The full verdict in one line, each level with the ratio it needs.
    QString verdict() const;
    // The preview's tooltip: where its menu is, then the contrast lines.
    QString toolTip() const;

    // The line the readout on the preview shows, whether shown or not.
    QString readoutLine() const;
    bool readoutShown() const;
    void showReadout(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    QWidget* window_;
    const form::Form& form_;
    const editor::TargetState& state_;
    const ShownVision& vision_;
    ContrastReadout* readout_;
};

} // namespace app
