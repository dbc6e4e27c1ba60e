// Counts how deeply the controls' Change events are nested inside one another, so a runaway
// cascade between handlers can be seen.
#pragma once

namespace form {

class ChangeDepth {
public:
    // Entered for the duration of one Change event of any control.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    static int current();
    // The deepest nesting seen since the last reset.
    static int deepest();
    static void resetDeepest();
};

} // namespace form
