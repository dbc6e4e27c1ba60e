// --print on the real program in a real X server: started with colors in each notation, the
// window closed by each of its ways (the Quit button clicked, Alt+Q, Esc, the close box), and
// standard output holding the foreground and then the background, and nothing else.
// Needs DISPLAY; xdotool drives the window and x11-close asks it to close as a window manager
// would.
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kProgram = QStringLiteral(RGB_PROGRAM);
const QString kCloser = QStringLiteral(RGB_X11_CLOSE);
const QString kWindowPlaceholder = QStringLiteral("WINDOW");
constexpr int kTimeoutMs = 20000;
// How long a close request is given before it is sent again.
constexpr int kCloseRetryMs = 1000;

// Runs a tool to its end and gives its standard output, or nothing when it failed.
std::optional<QString> RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(kTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QStringList WithWindow(QStringList arguments, const QString& window) {
    arguments.replaceInStrings(kWindowPlaceholder, window);
    return arguments;
}

// xdotool commands, WINDOW standing for the program's window; places are in the window's
// pixels at scale 1 (15 twips each).
const QStringList kClickQuit{"mousemove", "--window", "WINDOW", "340", "364", "click", "1"};
const QStringList kClickBackground{"mousemove", "--window", "WINDOW", "568", "124", "click", "1"};
const QStringList kAltQ{"windowfocus", "--sync", "WINDOW", "key", "alt+q"};
const QStringList kEsc{"windowfocus", "--sync", "WINDOW", "key", "Escape"};
// From Quit, through the selected option button to the red slider, and to its end.
const QStringList kRedSliderToEnd{"windowfocus", "--sync", "WINDOW", "key", "Tab", "Tab", "End"};
const QStringList kCloseBox{}; // x11-close instead of xdotool

} // namespace

class PrintTest : public QObject {
    Q_OBJECT

private slots:
    void printsOnClose_data();
    void printsOnClose();
};

void PrintTest::printsOnClose_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("before"); // xdotool arguments run before closing, if any
    QTest::addColumn<QStringList>("close");  // xdotool arguments that close; empty: the close box
    QTest::addColumn<QString>("out");
    const QStringList nothing;
    QTest::newRow("#RRGGBB and a name, Quit clicked")
        << QStringList{"--foreground", "#1A2B3C", "--background", "white", "--print"} << nothing
        << kClickQuit << QStringLiteral("#1A2B3C\n#FFFFFF\n");
    QTest::newRow("--color rgb(), Alt+Q")
        << QStringList{"--color", "rgb(255, 99, 71)", "--print"} << nothing << kAltQ
        << QStringLiteral("#FF6347\n#FFFFFF\n");
    QTest::newRow("hsl() background, Esc")
        << QStringList{"--print", "--background", "hsl(240 100% 50%)"} << nothing << kEsc
        << QStringLiteral("#000000\n#0000FF\n");
    QTest::newRow("names, the close box")
        << QStringList{"--foreground", "Tomato", "--background", "rebeccapurple", "--print"}
        << nothing << kCloseBox << QStringLiteral("#FF6347\n#663399\n");
    QTest::newRow("no start colors, the close box")
        << QStringList{"--print"} << nothing << kCloseBox << QStringLiteral("#000000\n#FFFFFF\n");
    QTest::newRow("the caption's forms, Quit clicked while editing the background")
        << QStringList{"--foreground", "DEC ( 3943194 )", "--background", "RGB ( 1, 2, 3 )",
                       "--print"}
        << kClickBackground << kClickQuit << QStringLiteral("#1A2B3C\n#010203\n");
    QTest::newRow("#RGB and RRGGBB, Esc after moving a slider")
        << QStringList{"--foreground", "#123", "--background", "abcdef", "--print"}
        << kRedSliderToEnd << kEsc << QStringLiteral("#FF2233\n#ABCDEF\n");
    QTest::newRow("percentages after Qt's own -platform, the close box while editing the "
                  "background")
        << QStringList{"-platform", "xcb", "--print", "--background", "rgb(0%, 50%, 100%)"}
        << kClickBackground << kCloseBox << QStringLiteral("#000000\n#0080FF\n");
    QTest::newRow("start colors without --print print nothing")
        << QStringList{"--foreground", "red", "--background", "blue"} << nothing << kAltQ
        << QString();
}

void PrintTest::printsOnClose() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, before);
    QFETCH(QStringList, close);
    QFETCH(QString, out);

    const QTemporaryDir runtime; // so that Qt has no cause to warn
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(kProgram, arguments);
    QVERIFY(program.waitForStarted(kTimeoutMs));
    auto stop = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    });

    const std::optional<QString> found =
        RunTool(QStringLiteral("xdotool"),
                {"search", "--sync", "--onlyvisible", "--all", "--pid",
                 QString::number(program.processId()), "--name", "^RGB Color selection$"});
    QVERIFY2(found && !found->trimmed().isEmpty(), "the window did not appear");
    const QString window = found->trimmed().split(u'\n').constLast();
    QTest::qWait(300); // let the first frame land before the pointer and keys arrive

    if (!before.isEmpty()) {
        QVERIFY(RunTool(QStringLiteral("xdotool"), WithWindow(before, window)));
        QTest::qWait(200);
        QCOMPARE(program.state(), QProcess::Running); // nothing above closed it
    }
    if (close.isEmpty()) {
        // On a loaded machine Qt can miss a close request that comes while the window is still
        // settling, as it would a click on the close box; the user clicks again, and so do we.
        QDeadlineTimer deadline(kTimeoutMs);
        do {
            QVERIFY(RunTool(kCloser, {window}));
        } while (!program.waitForFinished(kCloseRetryMs) && !deadline.hasExpired());
    } else {
        QVERIFY(RunTool(QStringLiteral("xdotool"), WithWindow(close, window)));
        program.waitForFinished(kTimeoutMs);
    }
    QVERIFY2(program.state() == QProcess::NotRunning, "the window did not close");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), out);
}

QTEST_GUILESS_MAIN(PrintTest)
#include "print_test.moc"
