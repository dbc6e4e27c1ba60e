#include "desktop/pick_keys.h"

#include <QCoreApplication>

namespace desktop {

namespace {

constexpr int kShiftStep = 10; // device pixels an arrow key moves with Shift

constexpr std::uint32_t kKeyEscape = 0xff1b;
constexpr std::uint32_t kKeyReturn = 0xff0d;
constexpr std::uint32_t kKeyPadEnter = 0xff8d;
constexpr std::uint32_t kKeySpace = 0x0020;
constexpr std::uint32_t kKeyLeft = 0xff51;
constexpr std::uint32_t kKeyUp = 0xff52;
constexpr std::uint32_t kKeyRight = 0xff53;
constexpr std::uint32_t kKeyDown = 0xff54;
constexpr std::uint32_t kKeyPadLeft = 0xff96;
constexpr std::uint32_t kKeyPadUp = 0xff97;
constexpr std::uint32_t kKeyPadRight = 0xff98;
constexpr std::uint32_t kKeyPadDown = 0xff99;
constexpr std::uint32_t kKeyOne = 0x31;
constexpr std::uint32_t kKeyThree = 0x33;
constexpr std::uint32_t kKeyFive = 0x35;
constexpr std::uint32_t kKeyPadOne = 0xffb1;
constexpr std::uint32_t kKeyPadThree = 0xffb3;
constexpr std::uint32_t kKeyPadFive = 0xffb5;

} // namespace

PickKey PickKeyOf(std::uint32_t keysym, bool shift, QPoint* step) {
    const int by = shift ? kShiftStep : 1;
    switch (keysym) {
    case kKeyOne:
    case kKeyPadOne:
        return PickKey::AverageOne;
    case kKeyThree:
    case kKeyPadThree:
        return PickKey::AverageThree;
    case kKeyFive:
    case kKeyPadFive:
        return PickKey::AverageFive;
    case kKeyEscape:
        return PickKey::Cancel;
    case kKeyReturn:
    case kKeyPadEnter:
    case kKeySpace:
        return PickKey::Pick;
    case kKeyLeft:
    case kKeyPadLeft:
        *step = {-by, 0};
        return PickKey::Move;
    case kKeyRight:
    case kKeyPadRight:
        *step = {by, 0};
        return PickKey::Move;
    case kKeyUp:
    case kKeyPadUp:
        *step = {0, -by};
        return PickKey::Move;
    case kKeyDown:
    case kKeyPadDown:
        *step = {0, by};
        return PickKey::Move;
    default:
        return PickKey::Other;
    }
}

int& AverageSize() {
    static int size = 1;
    return size;
}

int AverageSizeFor(PickKey key) {
    switch (key) {
    case PickKey::AverageOne:
        return 1;
    case PickKey::AverageThree:
        return 3;
    case PickKey::AverageFive:
        return 5;
    default:
        return AverageSize();
    }
}

QString PickInstructions() {
    return QCoreApplication::translate("ScreenPicker",
                                       "Pick from screen: arrows move, Enter picks, Esc cancels");
}

QRect AverageSquare(QPoint at) {
    const int half = AverageSize() / 2;
    return {at - QPoint(half, half), QSize(2 * half + 1, 2 * half + 1)};
}

} // namespace desktop
