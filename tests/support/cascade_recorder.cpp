#include "tests/support/cascade_recorder.h"

#include "shell/change_depth.h"

namespace testing {

CascadeRecorder::CascadeRecorder(const shell::Form& f) {
    for (shell::TextField* field : {f.txtR, f.txtG, f.txtB, f.txtRH, f.txtGH, f.txtBH}) {
        // Connected after the handlers, so an entry is made when its event's handler is done.
        connect(field, &shell::TextField::change, this,
                [this, field] { record(field->objectName()); });
    }
    for (shell::ChannelSlider* slider : {f.sldR, f.sldG, f.sldB}) {
        connect(slider, &shell::ChannelSlider::change, this,
                [this, slider] { record(slider->objectName()); });
    }
}

void CascadeRecorder::record(const QString& name) {
    entries_.append(QString(shell::ChangeDepth::current() - 1, u'>') + name + u' ');
}

} // namespace testing
