#include "editor/input_rules.h"

#include "editor/key_filters.h"
#include "editor/select_all.h"

namespace editor {
namespace {

// A channel field is never left empty: its channel becomes 0. Blanks are a text and stay.
void FillIfEmpty(form::TextField& field) {
    if (field.text().isEmpty()) {
        field.writeText(QStringLiteral("0"));
    }
}

void WireFocus(form::TextField* field) {
    QObject::connect(field, &form::TextField::gotFocus, field,
                     [field] { SelectWholeText(*field); });
    QObject::connect(field, &form::TextField::lostFocus, field, [field] { FillIfEmpty(*field); });
}

} // namespace

InputRules::InputRules(const form::Form& form) : form_(form) {
    for (form::TextField* field : {form.txtR, form.txtG, form.txtB}) {
        WireFocus(field);
        field->setKeyPressHandler([this](std::int16_t& code) {
            // Every key, a cancelled one too, means the whole-color number no longer holds.
            clearColorNumber();
            FilterDecimalKey(code);
        });
    }
    for (form::TextField* field : {form.txtRH, form.txtGH, form.txtBH}) {
        WireFocus(field);
        field->setKeyPressHandler([this](std::int16_t& code) {
            clearColorNumber();
            FilterHexKey(code);
        });
    }
}

void InputRules::clearColorNumber() {
    form_.txtDecimal->writeText(QString());
}

} // namespace editor
