// An option button of the window's one group: Click is raised only when the button has just
// become the selected one, after the other button was deselected.
#pragma once

#include <QRadioButton>
#include <cstdint>

namespace form {

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);

    // -1 while selected, 0 otherwise.
    std::int16_t optionValue() const { return isChecked() ? -1 : 0; }

signals:
    // The option button's Click; named apart from QAbstractButton::click(), which selects.
    void optionClick();
};

} // namespace form
