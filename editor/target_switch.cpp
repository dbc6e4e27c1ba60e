#include "editor/target_switch.h"

#include "color/integer_text.h"
#include "color/leading_value.h"
#include "color/rounding.h"
#include "editor/chosen_colors.h"

#include <cmath>
#include <limits>
#include <optional>

namespace editor {

// Every switch must store all three channels, so out-of-range values clamp instead of failing.
std::int16_t SavedChannelValue(QStringView text) {
    const std::optional<double> value = color::LeadingValue(text);
    if (!value || std::isnan(*value)) {
        return 0;
    }
    if (const std::optional<std::int16_t> rounded = color::Round16(*value)) {
        return *rounded;
    }
    return *value > 0 ? std::numeric_limits<std::int16_t>::max()
                      : std::numeric_limits<std::int16_t>::min();
}

TargetSwitch::TargetSwitch(const form::Form& form, TargetState& state)
    : form_(form), state_(state) {
    QObject::connect(form.optBG, &form::OptionButton::optionClick, form.optBG,
                     [this] { backgroundClick(); });
    QObject::connect(form.optFG, &form::OptionButton::optionClick, form.optFG,
                     [this] { foregroundClick(); });
}

void TargetSwitch::backgroundClick() {
    state_.shownFG = EditedColor(form_);
    form_.txtDecimal->writeText(QString());
    saveFields(state_.savedFG);
    writeFields(state_.firstBG == -1 ? kFirstBackground : state_.savedBG);
    state_.firstBG = 0;
}

void TargetSwitch::foregroundClick() {
    state_.shownBG = EditedColor(form_);
    form_.txtDecimal->writeText(QString());
    saveFields(state_.savedBG);
    writeFields(state_.savedFG);
}

void TargetSwitch::saveFields(SavedTriple& saved) {
    saved[0] = SavedChannelValue(form_.txtR->text());
    saved[1] = SavedChannelValue(form_.txtG->text());
    saved[2] = SavedChannelValue(form_.txtB->text());
}

void TargetSwitch::writeFields(const SavedTriple& saved) {
    form_.txtR->writeText(color::DecimalText(saved[0]));
    form_.txtG->writeText(color::DecimalText(saved[1]));
    form_.txtB->writeText(color::DecimalText(saved[2]));
}

} // namespace editor
