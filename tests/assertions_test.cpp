// The sanitizer build runs the assertions of the code it tests: a channel out of range stops
// the program there. In the release build they are left out, and nothing is checked.
#include "color/color_value.h"

#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

class AssertionsTest : public QObject {
    Q_OBJECT

private slots:
    void assertionsStopTheProgram() {
#ifndef RGB_ASSERTIONS_EXPECTED
        QSKIP("assertions run only in the sanitizer build");
#else
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            volatile int channel = color::kChannelMax + 1;
            (void)color::ColorValue(channel, 0, 0);
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT,
                 "ColorValue took a channel of 256 without stopping");
#endif
    }
};

QTEST_APPLESS_MAIN(AssertionsTest)
#include "assertions_test.moc"
