// The real program's command line, run as a process: what it prints, where, and its exit code.
#include "app/project.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kProgram = QStringLiteral(RGB_PROGRAM);
constexpr int kTimeoutMs = 30000;

struct Run {
    int exit_code = -1;
    QString out;
    QString err;
};

// Qt warns on standard error when the runtime folder is missing; give the program one.
void Prepare(QProcess& process, const QTemporaryDir& runtime) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(environment);
}

Run RunProgram(const QStringList& arguments) {
    const QTemporaryDir runtime;
    QProcess process;
    Prepare(process, runtime);
    process.start(kProgram, arguments);
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void version_data();
    void version();
    void help_data();
    void help();
    void refused_data();
    void refused();
    void opensTheWindow_data();
    void opensTheWindow();
};

void CommandLineTest::version_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--version") << QStringList{"--version"};
    QTest::newRow("-v") << QStringList{"-v"};
    QTest::newRow("after Qt's own -platform") << QStringList{"-platform", "offscreen", "--version"};
    QTest::newRow("before --help") << QStringList{"--version", "--help"};
}

void CommandLineTest::version() {
    QFETCH(QStringList, arguments);
    const Run run = RunProgram(arguments);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.out, QStringLiteral("rgb-color-selection %1\n").arg(app::kVersion));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                .match(QLatin1StringView(app::kVersion))
                .hasMatch());
    QCOMPARE(run.err, QString());
}

void CommandLineTest::help_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("alsoNamed"); // beside --help and --version
    QTest::newRow("--help") << QStringList{"--help"} << QString();
    QTest::newRow("-h") << QStringList{"-h"} << QString();
    QTest::newRow("after Qt's own -style")
        << QStringList{"-style", "fusion", "--help"} << QString();
    QTest::newRow("--help-all lists Qt's options")
        << QStringList{"--help-all"} << QStringLiteral("--platform");
}

void CommandLineTest::help() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, alsoNamed);
    const Run run = RunProgram(arguments);
    QCOMPARE(run.exit_code, 0);
    QVERIFY2(run.out.startsWith(QStringLiteral("Usage: ")), qPrintable(run.out));
    for (const QString& option :
         {QStringLiteral("--help"), QStringLiteral("--version"), alsoNamed}) {
        QVERIFY2(run.out.contains(option), qPrintable(option));
    }
    QCOMPARE(run.err, QString());
}

void CommandLineTest::refused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named"); // the bad text the message names
    QTest::newRow("unknown long option") << QStringList{"--bogus"} << QStringLiteral("'bogus'");
    QTest::newRow("unknown short option") << QStringList{"-x"} << QStringLiteral("'x'");
    QTest::newRow("unknown after Qt's own option")
        << QStringList{"-platform", "offscreen", "--nope"} << QStringLiteral("'nope'");
    QTest::newRow("unknown beside --version")
        << QStringList{"--version", "--bogus"} << QStringLiteral("'bogus'");
    QTest::newRow("a stray argument") << QStringList{"red"} << QStringLiteral("'red'");
    QTest::newRow("a value on --version")
        << QStringList{"--version=2"} << QStringLiteral("'--version'");
}

// One line on standard error, nothing on standard output, exit code 2, and no window: the
// program ends at once instead of waiting for a window to be closed.
void CommandLineTest::refused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const Run run = RunProgram(arguments);
    QCOMPARE(run.exit_code, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(QStringLiteral("rgb-color-selection: ")), qPrintable(run.err));
    QVERIFY2(run.err.contains(named), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY(run.err.endsWith(QLatin1Char('\n')));
}

void CommandLineTest::opensTheWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no arguments") << QStringList{};
    QTest::newRow("only Qt's own options") << QStringList{"-platform", "offscreen", "-reverse"};
}

// The program keeps running with its window until it is told to end.
void CommandLineTest::opensTheWindow() {
    QFETCH(QStringList, arguments);
    const QTemporaryDir runtime;
    QProcess process;
    Prepare(process, runtime);
    process.start(kProgram, arguments);
    QVERIFY(process.waitForStarted(kTimeoutMs));
    QVERIFY2(!process.waitForFinished(2000), process.readAllStandardError().constData());
    process.terminate();
    QVERIFY(process.waitForFinished(kTimeoutMs));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
