// Makes a failing action script shorter while it still fails the same way.
#pragma once

#include "tests/support/session_script.h"

#include <functional>

namespace testing {

// What running a script gave: the failure (empty when none) and the action it came after.
struct ScriptRun {
    QString failure;
    qsizetype failedAt = -1;
};

// Drops runs of actions while run still fails the same way (the same words, whatever the
// numbers), halving the run length, within a fixed number of tries.
QList<Action> Shrink(QList<Action> actions, const QString& failure,
                     const std::function<ScriptRun(const QList<Action>&)>& run);

} // namespace testing
