#include "tests/support/cascade_recorder.h"

#include "tests/support/change_depth.h"

namespace testing {

CascadeRecorder::CascadeRecorder(const form::Form& f) {
    for (form::TextField* field : {f.txtR, f.txtG, f.txtB, f.txtRH, f.txtGH, f.txtBH}) {
        // Connected after the handlers, so an entry is made when its event's handler is done.
        connect(field, &form::TextField::change, this,
                [this, field] { record(field->objectName()); });
    }
    for (form::ChannelSlider* slider : {f.sldR, f.sldG, f.sldB}) {
        connect(slider, &form::ChannelSlider::change, this,
                [this, slider] { record(slider->objectName()); });
    }
}

void CascadeRecorder::record(const QString& name) {
    entries_.append(QString(ChangeDepth::current() - 1, u'>') + name + u' ');
}

} // namespace testing
