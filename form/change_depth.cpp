#include "form/change_depth.h"

#include <algorithm>

namespace form {
namespace {
// Only the user-interface thread raises Change events.
int gCurrent = 0;
int gDeepest = 0;
} // namespace

ChangeDepth::Scope::Scope() {
    ++gCurrent;
    gDeepest = std::max(gDeepest, gCurrent);
}

ChangeDepth::Scope::~Scope() {
    --gCurrent;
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

} // namespace form
