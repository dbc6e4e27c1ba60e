// Counts how deeply the controls' Change events are nested inside one another, so that a
// runaway cascade between handlers can be seen.
#pragma once

namespace testing {

class ChangeDepth {
public:
    // Starts counting; call before the first window is made. Safe to call more than once.
    static void install();

    static int current();
    // The deepest nesting seen since the last reset.
    static int deepest();
    static void resetDeepest();
};

} // namespace testing
