// An option button of the window's one group: Click is raised only when the button has just
// become the selected one, after the other button was deselected. It takes a click anywhere in
// its box, not only on its circle and caption.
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

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

signals:
    // The option button's Click; named apart from QAbstractButton::click(), which selects.
    void optionClick();
};

} // namespace form
