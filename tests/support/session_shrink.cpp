#include "tests/support/session_shrink.h"

#include <QRegularExpression>

namespace testing {
namespace {

QString KindOf(const QString& failure) {
    return QString(failure).remove(QRegularExpression(QStringLiteral("[0-9]+")));
}

} // namespace

QList<Action> Shrink(QList<Action> actions, const QString& failure,
                     const std::function<ScriptRun(const QList<Action>&)>& run) {
    int tries = 200;
    for (qsizetype length = actions.size() / 2; length >= 1 && tries > 0; length /= 2) {
        for (qsizetype start = 0; start < actions.size() && tries > 0; --tries) {
            QList<Action> shorter = actions;
            shorter.remove(start, std::min(length, actions.size() - start));
            const ScriptRun result = run(shorter);
            if (!result.failure.isEmpty() && KindOf(result.failure) == KindOf(failure)) {
                actions = shorter.mid(0, result.failedAt + 1);
            } else {
                start += length;
            }
        }
    }
    return actions;
}

} // namespace testing
