#include "color/readable_color.h"

namespace color {

ReadableResult NearestReadable(Rgb edited, Rgb, double) {
    return {ReadableOutcome::AlreadyPasses, edited};
}

} // namespace color
