#include "form/change_hook.h"

namespace form {
namespace {
// Only the user-interface thread raises Change events.
ChangeHook gHook = nullptr;
} // namespace

void SetChangeHook(ChangeHook hook) {
    gHook = hook;
}

ChangeEventScope::ChangeEventScope() : hook_(gHook) {
    if (hook_ != nullptr) {
        hook_(true);
    }
}

ChangeEventScope::~ChangeEventScope() {
    if (hook_ != nullptr) {
        hook_(false);
    }
}

} // namespace form
