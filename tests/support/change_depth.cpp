#include "tests/support/change_depth.h"

#include "form/change_hook.h"

#include <algorithm>

namespace testing {
namespace {

int gCurrent = 0;
int gDeepest = 0;

void Count(bool entering) {
    if (entering) {
        ++gCurrent;
        gDeepest = std::max(gDeepest, gCurrent);
    } else {
        --gCurrent;
    }
}

} // namespace

void ChangeDepth::install() {
    form::SetChangeHook(&Count);
}

int ChangeDepth::current() {
    return gCurrent;
}

int ChangeDepth::deepest() {
    return gDeepest;
}

void ChangeDepth::resetDeepest() {
    gDeepest = gCurrent;
}

} // namespace testing
