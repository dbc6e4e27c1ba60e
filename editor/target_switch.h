// The option buttons' Click handlers: switching the color being edited saves the channel
// fields of the color left and writes the saved channels of the color chosen into them.
#pragma once

#include "editor/target_state.h"
#include "form/form.h"

#include <QStringView>
#include <cstdint>

namespace editor {

// A channel field's text as a saved value: read as a number and rounded, saturating beyond
// the 16-bit range; a text that cannot be read at all saves 0.
std::int16_t SavedChannelValue(QStringView text);

class TargetSwitch {
public:
    TargetSwitch(const form::Form& form, TargetState& state);

    void backgroundClick();
    void foregroundClick();

private:
    // Saves the three decimal fields' texts into saved, red first.
    void saveFields(SavedTriple& saved);
    // Writes saved into the three decimal fields, red first; each write runs its handler.
    void writeFields(const SavedTriple& saved);

    const form::Form& form_;
    TargetState& state_;
};

} // namespace editor
