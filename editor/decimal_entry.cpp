#include "editor/decimal_entry.h"

#include "color/color_value.h"
#include "color/hex_channels.h"
#include "color/integer_text.h"
#include "color/leading_value.h"
#include "color/strict_value.h"
#include "editor/key_filters.h"
#include "editor/select_all.h"
#include "form/key_sending.h"
#include "form/message_box.h"

#include <optional>

namespace editor {

DecimalEntry::DecimalEntry(const form::Form& form) : form_(form) {
    form::TextField* field = form.txtDecimal;
    QObject::connect(field, &form::TextField::gotFocus, field,
                     [field] { SelectWholeText(*field); });
    QObject::connect(field, &form::TextField::lostFocus, field, [this] { lostFocus(); });
    field->setKeyPressHandler([this](std::int16_t& code) { keyPress(code); });
}

void DecimalEntry::keyPress(std::int16_t& code) {
    if (code == kEnterCode) {
        // The Enter itself goes through; the field inserts nothing for it.
        form::SendTab(form_.frmRGB);
        return;
    }
    FilterDecimalKey(code);
}

void DecimalEntry::lostFocus() {
    const QString text = form_.txtDecimal->text();
    // Compared as the real number the text begins with, so 16777215.5 is too large as well.
    if (const std::optional<double> leading = color::LeadingValue(text);
        leading && *leading > color::kColorValueMax) {
        if (!form::ShowMessage(form_.frmRGB, QStringLiteral("value too large"))) {
            return; // the window, and this handler's object with it, is gone
        }
        form_.txtDecimal->writeText(QString());
        return;
    }
    // An empty or unreadable text leaves the color alone: passing through the field must not
    // turn the color being edited black.
    const std::optional<std::int32_t> value = color::StrictValue(text);
    if (!value) {
        return;
    }
    const color::ChannelHexTexts parts = color::SplitColorHex(color::HexText(*value));
    // Each write raises that field's Change at once, so the preview takes red, then green,
    // then blue.
    form_.txtRH->writeText(parts.red);
    form_.txtGH->writeText(parts.green);
    form_.txtBH->writeText(parts.blue);
}

} // namespace editor
