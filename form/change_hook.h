// A hook around every Change event the controls raise, for tools that watch the cascade of
// nested handlers (the tests count how deeply the events nest). Unset, it costs one test of a
// pointer per event.
#pragma once

namespace form {

// Called with true as a control's Change event begins and with false once its handlers have
// returned; the events of the handlers' own writes nest between the two.
using ChangeHook = void (*)(bool entering);

// Installs hook for every Change event raised from now on; nullptr removes it.
void SetChangeHook(ChangeHook hook);

// Held by a control for the duration of one Change event.
class ChangeEventScope {
public:
    ChangeEventScope();
    ~ChangeEventScope();
    ChangeEventScope(const ChangeEventScope&) = delete;
    ChangeEventScope& operator=(const ChangeEventScope&) = delete;

private:
    // The hook seen on entry, so that a hook set during an event is not told of its end.
    ChangeHook hook_;
};

} // namespace form
