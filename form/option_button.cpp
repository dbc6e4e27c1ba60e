#include "form/option_button.h"

namespace form {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // clicked() also fires for the button already selected; toggled(true) fires only for a new
    // selection, once the other button of the group is already off.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on) {
            emit optionClick();
        }
    });
}

} // namespace form
