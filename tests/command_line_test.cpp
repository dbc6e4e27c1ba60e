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
// Without a window system: a platform that needs an X server, and none given.
bool without_window_system = false;

// changes: "NAME=value" sets a variable, "NAME" removes it.
void Prepare(QProcess& process, const QTemporaryDir& runtime, const QStringList& changes = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (without_window_system) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    for (const QString& change : changes) {
        if (change.contains(u'=')) {
            environment.insert(change.section(u'=', 0, 0), change.section(u'=', 1));
        } else {
            environment.remove(change);
        }
    }
    process.setProcessEnvironment(environment);
}

Run RunProgram(const QStringList& arguments, const QStringList& environment = {}) {
    const QTemporaryDir runtime;
    QProcess process;
    Prepare(process, runtime, environment);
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

// The longest a refusal's line may be: the program's name, the option, the text cut to 40
// characters, a short reason and the pointer to --help.
constexpr qsizetype kShortLine = 200;

// One short line on standard error naming the program, the bad text and where to read more,
// nothing on standard output, exit code 2.
void VerifyRefusal(const Run& run, const QString& named) {
    QCOMPARE(run.exit_code, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(QStringLiteral("rgb-color-selection: ")), qPrintable(run.err));
    QVERIFY2(run.err.contains(named), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.err.endsWith(QStringLiteral(" Try --help.\n")), qPrintable(run.err));
    QVERIFY2(run.err.size() <= kShortLine, qPrintable(run.err));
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
    void contrast_data();
    void contrast();
    void contrastAsDrawn_data();
    void contrastAsDrawn();
    void convert_data();
    void convert();
    void badColor_data();
    void badColor();
    void noWindowSystemNeeded();
    void withoutDisplay_data();
    void withoutDisplay();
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
    QTest::newRow("--help tells --convert, its notations and the colors it reads")
        << QStringList{"--help"} << QStringLiteral("rgb-spaces, hsl, oklch, window, dec");
    QTest::newRow("--help names every notation read")
        << QStringList{"--help"} << QStringLiteral("oklch(L C h), color(SPACE r g b)");
    QTest::newRow("--help tells the byte order of DEC ( n )")
        << QStringList{"--help"}
        << QStringLiteral("n = red + 256 * green + 65536 * blue, so DEC ( 1715004 ) is #3C2B1A");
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
    QTest::newRow("--foreground without its color")
        << QStringList{"--foreground"} << QStringLiteral("'--foreground'");
    QTest::newRow("--background without its color")
        << QStringList{"-platform", "offscreen", "--background"}
        << QStringLiteral("'--background'");
    QTest::newRow("--contrast with one color")
        << QStringList{"--contrast", "#000"} << QStringLiteral("two colors");
    QTest::newRow("--contrast with three colors")
        << QStringList{"--contrast", "#000", "#FFF", "red"} << QStringLiteral("two colors");
    QTest::newRow("--contrast without colors")
        << QStringList{"--contrast"} << QStringLiteral("two colors");
    QTest::newRow("--contrast with --print")
        << QStringList{"--contrast", "#000", "#FFF", "--print"} << QStringLiteral("--print");
    QTest::newRow("--contrast with --foreground")
        << QStringList{"--foreground", "red", "--contrast", "#000", "#FFF"}
        << QStringLiteral("--foreground");
    QTest::newRow("a stray argument beside --print")
        << QStringList{"--print", "red"} << QStringLiteral("'red'");
    QTest::newRow("a stray argument after Qt's own -style and its value")
        << QStringList{"-style", "fusion", "red"} << QStringLiteral("'red'");
    QTest::newRow("an unknown option with an escape sequence, shown as a blank")
        << QStringList{"--\x1b[31mred"} << QStringLiteral("' [31mred'");
    QTest::newRow("a stray argument across two lines, shown on one")
        << QStringList{"red\nblue"} << QStringLiteral("'red blue'");
    QTest::newRow("a long unknown option, cut short")
        << QStringList{QStringLiteral("--") + QString(100, u'x')}
        << QStringLiteral("'%1…'").arg(QString(40, u'x'));
    QTest::newRow("--convert with an unknown --to")
        << QStringList{"--convert", "red", "--to", "cmyk"} << QStringLiteral("'cmyk'");
    QTest::newRow("--convert with an empty --to")
        << QStringList{"--convert", "red", "--to", ""} << QStringLiteral("not ''");
    QTest::newRow("--to without --convert")
        << QStringList{"--to", "hsl"} << QStringLiteral("--to is given only with --convert");
    QTest::newRow("--convert with --print")
        << QStringList{"--convert", "red", "--print"} << QStringLiteral("--print");
}

// --convert: the color in the notation asked for on standard output, a note on standard error,
// exit 0; a refusal is its reason alone on one line of standard error, exit 2.
void CommandLineTest::convert_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");
    const auto to = [](const char* format) {
        return QStringList{"--convert", "oklch(28.3% 0.039 249.3)", "--to", format};
    };
    QTest::newRow("hex by default")
        << QStringList{"--convert", "rgba(255, 99, 71, 1)"} << "#FF6347\n"
        << "" << 0;
    QTest::newRow("--to hex") << to("hex") << "#1A2B3C\n"
                              << "" << 0;
    QTest::newRow("--to rgb") << to("rgb") << "rgb(26, 43, 60)\n"
                              << "" << 0;
    QTest::newRow("--to hsl") << to("hsl") << "hsl(210, 39.5%, 16.9%)\n"
                              << "" << 0;
    QTest::newRow("--to oklch") << to("oklch") << "oklch(28.3% 0.039 249.3)\n"
                                << "" << 0;
    QTest::newRow("--to window") << to("window") << "RGB ( 26, 43, 60 )\n"
                                 << "" << 0;
    QTest::newRow("--to dec") << to("dec") << "DEC ( 3943194 )\n"
                              << "" << 0;
    QTest::newRow("--to=rgb-spaces")
        << QStringList{"--convert=0x1A2B3C", "--to=rgb-spaces"} << "rgb(26 43 60)\n"
        << "" << 0;
    QTest::newRow("opacity left out")
        << QStringList{"--convert", "#1A2B3C80"} << "#1A2B3C\n"
        << "Opacity 50.2 % left out: the preview shows opaque colors\n"
        << 0;
    QTest::newRow("gamut-mapped") << QStringList{"--convert", "oklch(90% 0.4 30)"} << "#FFCCC1\n"
                                  << "oklch(90% 0.4 30) is outside sRGB: read as the nearest "
                                     "color it can show, #FFCCC1\n"
                                  << 0;
    QTest::newRow("--to in any case")
        << QStringList{"--convert", "#1a2b3c", "--to", "RGB-Spaces"} << "rgb(26 43 60)\n"
        << "" << 0;
    QTest::newRow("a declaration, and where it came from")
        << QStringList{"--convert", "color: #1a2b3c;", "--to", "rgb"} << "rgb(26, 43, 60)\n"
        << "Read #1A2B3C from color: #1a2b3c;\n"
        << 0;
    QTest::newRow("Flutter's color, opacity first")
        << QStringList{"--convert", "Color(0x801A2B3C)"} << "#1A2B3C\n"
        << "Read #1A2B3C from Color(0x801A2B3C) — Opacity 50.2 % left out: the preview shows "
           "opaque colors\n"
        << 0;
    QTest::newRow("refused: two colors in a declaration")
        << QStringList{"--convert", "border: 1px solid #fff; color: #000;"} << ""
        << "rgb-color-selection: --convert: This holds two colors; paste one. Try --help.\n"
        << 2;
    QTest::newRow("refused: count")
        << QStringList{"--convert", "rgb(1, 2)", "--to", "hsl"} << ""
        << "rgb-color-selection: --convert: rgb() needs three values; this has 2. Try --help.\n"
        << 2;
    QTest::newRow("refused: name")
        << QStringList{"--convert", "tomatoe"} << ""
        << "rgb-color-selection: --convert: tomatoe is not a color name. Try --help.\n"
        << 2;
    QTest::newRow("refused: control characters as blanks, elided")
        << QStringList{"--convert", "\x01#12345" + QString(100, u'0')} << ""
        << "rgb-color-selection: --convert:  #12345" + QString(33, u'0') +
               "… is not a color. Try --help.\n"
        << 2;
}

void CommandLineTest::convert() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, exitCode);
    const Run run = RunProgram(arguments);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exit_code, exitCode);
}

// One line on standard error, nothing on standard output, exit code 2, and no window: the
// program ends at once instead of waiting for a window to be closed.
void CommandLineTest::refused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    VerifyRefusal(RunProgram(arguments), named);
}

// --contrast, in every notation a color can be given in: the ratio's line on standard output,
// exit 0 when normal text meets AA and 1 when not, and no window.
void CommandLineTest::contrast_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("exitCode");
    const QString grayOnWhite =
        QStringLiteral("4.48:1 AA:fail AAA:fail AA-large:pass AAA-large:fail");
    const QString blackOnWhite =
        QStringLiteral("21.00:1 AA:pass AAA:pass AA-large:pass AAA-large:pass");
    auto row = [](const char* tag, const char* fg, const char* bg, const QString& line, int code) {
        QTest::newRow(tag) << QStringList{"--contrast", fg, bg} << line << code;
    };
    row("#777777 on #FFFFFF", "#777777", "#FFFFFF", grayOnWhite, 1);
    row("white on #C65400 just fails", "white", "#C65400",
        QStringLiteral("4.49:1 AA:fail AAA:fail AA-large:pass AAA-large:fail"), 1);
    row("#000 on #FFF", "#000", "#FFF", blackOnWhite, 0);
    row("symmetric", "#FFF", "#000", blackOnWhite, 0);
    row("#RGB lowercase", "#777", "#fff", grayOnWhite, 1);
    row("RRGGBB", "777777", "ffffff", grayOnWhite, 1);
    row("rgb() with commas", "rgb(119, 119, 119)", "rgb(255,255,255)", grayOnWhite, 1);
    row("rgb() with blanks", "rgb(119 119 119)", "RGB(255 255 255)", grayOnWhite, 1);
    row("rgb() in percent", "rgb(0%, 0%, 0%)", "rgb(100% 100% 100%)", blackOnWhite, 0);
    row("hsl()", "hsl(0, 0%, 0%)", "hsl(120deg 0% 100%)", blackOnWhite, 0);
    row("the caption's RGB line", "RGB ( 119, 119, 119 )", "RGB ( 255, 255, 255 )", grayOnWhite, 1);
    row("the caption's DEC line", "DEC ( 7829367 )", "DEC ( 16777215 )", grayOnWhite, 1);
    row("the whole caption", "RGB ( 0, 0, 0 )\r\nDEC ( 0 )",
        "RGB ( 255, 255, 255 )\nDEC ( 16777215 )", blackOnWhite, 0);
    row("names", "Black", "white", blackOnWhite, 0);
    row("blanks around", "  #000\t", " #FFF ", blackOnWhite, 0);
    row("the same color twice", "tomato", "#FF6347",
        QStringLiteral("1.00:1 AA:fail AAA:fail AA-large:fail AAA-large:fail"), 1);
    QTest::newRow("colors before the option")
        << QStringList{"#000", "#FFF", "--contrast"} << blackOnWhite << 0;
    QTest::newRow("after Qt's own -platform")
        << QStringList{"-platform", "offscreen", "--contrast", "#777777", "#FFFFFF"} << grayOnWhite
        << 1;
}

void CommandLineTest::contrast() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    QFETCH(int, exitCode);
    const Run run = RunProgram(arguments);
    QCOMPARE(run.out, line + u'\n');
    QCOMPARE(run.exit_code, exitCode);
    QCOMPARE(run.err, QString());
}

// A translucent color counts as a browser draws it: the text over the background, a translucent
// background over white. The composited colors and the ratios were worked out by hand: each
// channel alpha * top + (1 - alpha) * bottom, rounded; the ratio of WCAG's luminances.
void CommandLineTest::contrastAsDrawn_data() {
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("composited");
    QTest::addColumn<int>("exitCode");
    const QString fails = QStringLiteral("AA:fail AAA:fail AA-large:fail AAA-large:fail");
    const QString largeOnly = QStringLiteral("AA:fail AAA:fail AA-large:pass AAA-large:fail");
    QTest::newRow("#1a2b3c80 on white: 14.44 opaque")
        << "#1a2b3c80"
        << "#fff" << QStringLiteral("3.04:1 ") + largeOnly
        << "foreground at 50.2 % drawn over the background as #8C959D" << 1;
    QTest::newRow("half black on white: 21 opaque")
        << "rgba(0, 0, 0, 0.5)"
        << "white" << QStringLiteral("3.95:1 ") + largeOnly
        << "foreground at 50 % drawn over the background as #808080" << 1;
    QTest::newRow("white at 10 % over white stays white")
        << "#000"
        << "rgba(255,255,255,0.1)"
        << "21.00:1 AA:pass AAA:pass AA-large:pass AAA-large:pass"
        << "background at 10 % drawn over white as #FFFFFF" << 0;
    QTest::newRow("a translucent background over white: 4.69 opaque")
        << "#777"
        << "#00000080" << QStringLiteral("1.12:1 ") + fails
        << "background at 50.2 % drawn over white as #7F7F7F" << 1;
    QTest::newRow("both translucent: 2.44 opaque")
        << "rgb(0 0 0 / 50%)"
        << "rgb(0 0 255 / 0.5)" << QStringLiteral("2.85:1 ") + fails
        << "background at 50 % drawn over white as #8080FF; foreground at 50 % drawn over the "
           "background as #404080"
        << 1;
    QTest::newRow("invisible text")
        << "#fff0"
        << "#000" << QStringLiteral("1.00:1 ") + fails
        << "foreground at 0 % drawn over the background as #000000" << 1;
    QTest::newRow("opaque as written, nothing composited")
        << "#1a2b3cff"
        << "color: #fff;"
        << "14.44:1 AA:pass AAA:pass AA-large:pass AAA-large:pass"
        << "" << 0;
}

void CommandLineTest::contrastAsDrawn() {
    QFETCH(QString, foreground);
    QFETCH(QString, background);
    QFETCH(QString, line);
    QFETCH(QString, composited);
    QFETCH(int, exitCode);
    const Run run = RunProgram({"--contrast", foreground, background});
    QCOMPARE(run.exit_code, exitCode);
    if (composited.isEmpty()) {
        QCOMPARE(run.out, line + u'\n');
        QCOMPARE(run.err, QString());
        return;
    }
    QCOMPARE(run.out, QStringLiteral("%1 (%2)\n").arg(line, composited));
    QCOMPARE(run.err, QStringLiteral("The ratio is of the colors as drawn: %1\n").arg(composited));
}

// A bad color on any option: one short line on standard error naming the option, the text
// (control characters as blanks, a long one cut short) and why, pointing to --help for the
// notations; exit 2 and no window.
void CommandLineTest::badColor_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("a word") << QStringList{"--foreground", "bogus"}
                            << QStringLiteral("--foreground: 'bogus'");
    QTest::newRow("--color, five digits")
        << QStringList{"--color", "#12345"} << QStringLiteral("--color: '#12345'");
    QTest::newRow("--color=, two values")
        << QStringList{"--color=rgb(256, 0)"} << QStringLiteral("'rgb(256, 0)'");
    QTest::newRow("background with a slash among commas")
        << QStringList{"--background", "rgba(0, 0, 0 / 1)"}
        << QStringLiteral("--background: 'rgba(0, 0, 0 / 1)'");
    QTest::newRow("an empty color")
        << QStringList{"--background", ""} << QStringLiteral("--background: ''");
    QTest::newRow("two colors in one")
        << QStringList{"--foreground", "#000 #FFF"} << QStringLiteral("'#000 #FFF'");
    QTest::newRow("captions that disagree, shown on one line")
        << QStringList{"--foreground", "RGB ( 1, 2, 3 )\nDEC ( 5 )"}
        << QStringLiteral("'RGB ( 1, 2, 3 ) DEC ( 5 )'");
    QTest::newRow("a good foreground, a bad background")
        << QStringList{"--foreground", "red", "--background", "nope", "--print"}
        << QStringLiteral("--background: 'nope'");
    QTest::newRow("the first of two foregrounds bad")
        << QStringList{"--foreground", "nope", "--foreground", "red"}
        << QStringLiteral("--foreground: 'nope'");
    QTest::newRow("the second of two foregrounds bad")
        << QStringList{"--foreground", "red", "--color", "nope"} << QStringLiteral("'nope'");
    QTest::newRow("--color and --foreground: named --foreground")
        << QStringList{"--color", "red", "--foreground", "nope"}
        << QStringLiteral("--foreground: 'nope'");
    QTest::newRow("after Qt's own -platform")
        << QStringList{"-platform", "offscreen", "--foreground", "bogus"}
        << QStringLiteral("'bogus'");
    QTest::newRow("--contrast foreground")
        << QStringList{"--contrast", "#GGG", "#FFF"} << QStringLiteral("FOREGROUND: '#GGG'");
    QTest::newRow("--contrast background") << QStringList{"--contrast", "#FFF", "hsl(0, 0, 0%)"}
                                           << QStringLiteral("BACKGROUND: 'hsl(0, 0, 0%)'");
    QTest::newRow("--contrast, six hundred letters")
        << QStringList{"--contrast", QString(600, u'x'), "#FFF"}
        << QStringLiteral("FOREGROUND: '%1…'").arg(QString(40, u'x'));
    QTest::newRow("a hundred thousand digits") << QStringList{"--foreground", QString(100000, u'7')}
                                               << QStringLiteral("'%1…'").arg(QString(40, u'7'));
    QTest::newRow("a character beyond 16 bits, shown whole")
        << QStringList{"--foreground", QStringLiteral("\U0001F345")}
        << QStringLiteral("'\U0001F345'");
}

void CommandLineTest::badColor() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    VerifyRefusal(RunProgram(arguments), named);
}

// --contrast and a refused color end before any window system is asked for.
void CommandLineTest::noWindowSystemNeeded() {
    without_window_system = true;
    auto restore = qScopeGuard([] { without_window_system = false; });
    const Run contrast = RunProgram({"--contrast", "#777777", "#FFFFFF"});
    QCOMPARE(contrast.out,
             QStringLiteral("4.48:1 AA:fail AAA:fail AA-large:pass AAA-large:fail\n"));
    QCOMPARE(contrast.exit_code, 1);
    QCOMPARE(contrast.err, QString());
    const Run converted = RunProgram({"--convert", "lab(50% 40 59.5)"});
    QCOMPARE(converted.out, QStringLiteral("#BF5700\n"));
    QCOMPARE(converted.exit_code, 0);
    QCOMPARE(converted.err, QString());
    const Run refused = RunProgram({"--foreground", "bogus", "--print"});
    QCOMPARE(refused.exit_code, 2);
    QVERIFY2(refused.err.contains(QStringLiteral("'bogus'")), qPrintable(refused.err));
    // A misspelt option is no option of Qt's either, so it needs no display to be refused.
    for (const QStringList& misspelt :
         {QStringList{"--bogus"}, QStringList{"-style=fusion", "--forground", "red"}}) {
        const Run run = RunProgram(misspelt);
        QCOMPARE(run.exit_code, 2);
        QVERIFY2(run.err.contains(QStringLiteral("Unknown option '")), qPrintable(run.err));
        QVERIFY2(!run.err.contains(QStringLiteral("style")), qPrintable(run.err));
    }
}

void CommandLineTest::withoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // beside no display and Qt's own platform
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // how standard output begins; empty: nothing
    QTest::addColumn<QString>("err"); // how standard error begins; empty: nothing
    const QString unset = QStringLiteral(
        "rgb-color-selection: cannot open a display (DISPLAY and WAYLAND_DISPLAY are unset)\n");
    const QString version = QStringLiteral("rgb-color-selection %1\n").arg(app::kVersion);
    const QString usage = QStringLiteral("Usage: ");
    const QString ratio = QStringLiteral("4.48:1 AA:fail");
    QTest::newRow("no arguments") << QStringList{} << QStringList{} << 2 << QString() << unset;
    QTest::newRow("--print") << QStringList{"--print"} << QStringList{} << 2 << QString() << unset;
    QTest::newRow("start colors") << QStringList{"--foreground", "red", "--background", "white"}
                                  << QStringList{} << 2 << QString() << unset;
    QTest::newRow("Qt's -platform xcb")
        << QStringList{"-platform", "xcb"} << QStringList{} << 2 << QString() << unset;
    QTest::newRow("Qt's -style and -reverse")
        << QStringList{"-style", "fusion", "-reverse"} << QStringList{} << 2 << QString() << unset;
    QTest::newRow("QT_QPA_PLATFORM=xcb")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb"} << 2 << QString() << unset;
    QTest::newRow("a display that is not there: Qt's reason")
        << QStringList{} << QStringList{"DISPLAY=:987654"} << 2 << QString()
        << QStringLiteral("rgb-color-selection: cannot open a display (could not connect to "
                          "display :987654)\n");
    QTest::newRow("Qt's -display, not there: Qt's reason")
        << QStringList{"-display", ":987654"} << QStringList{} << 2 << QString()
        << QStringLiteral("rgb-color-selection: cannot open a display (could not connect to "
                          "display :987654)\n");
    QTest::newRow("two platforms that fail: the first one's reason")
        << QStringList{}
        << QStringList{"QT_QPA_PLATFORM=xcb;wayland", "DISPLAY=:987654",
                       "WAYLAND_DISPLAY=no-such-display"}
        << 2 << QString()
        << QStringLiteral("rgb-color-selection: cannot open a display (could not connect to "
                          "display :987654)\n");
    QTest::newRow("a Wayland session without a display: Qt's reason")
        << QStringList{} << QStringList{"XDG_SESSION_TYPE=wayland"} << 2 << QString()
        << QStringLiteral("rgb-color-selection: cannot open a display (");
    QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << 0 << version
                               << QString();
    QTest::newRow("--version beside -platform xcb") << QStringList{"-platform", "xcb", "--version"}
                                                    << QStringList{} << 0 << version << QString();
    QTest::newRow("--help beside -style")
        << QStringList{"-style", "fusion", "--help"} << QStringList{} << 0 << usage << QString();
    QTest::newRow("--help-all") << QStringList{"--help-all"} << QStringList{} << 0 << usage
                                << QString();
    QTest::newRow("--help-all beside -platform xcb")
        << QStringList{"--help-all", "-platform", "xcb"} << QStringList{} << 0 << usage
        << QString();
    QTest::newRow("--contrast beside -reverse")
        << QStringList{"-reverse", "--contrast", "#777", "#FFF"} << QStringList{} << 1 << ratio
        << QString();
    QTest::newRow("--convert beside -platform xcb")
        << QStringList{"-platform", "xcb", "--convert", "tomato"} << QStringList{} << 0
        << QStringLiteral("#FF6347\n") << QString();
    QTest::newRow("a misspelt option beside -platform xcb")
        << QStringList{"-platform", "xcb", "--bogus"} << QStringList{} << 2 << QString()
        << QStringLiteral("rgb-color-selection: Unknown option 'bogus'.");
}

// Without a display, on the platform Qt picks itself: what needs no window answers as always,
// and a window that cannot be shown is said in one line, with exit code 2.
void CommandLineTest::withoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    environment.prepend(QStringLiteral("XDG_SESSION_TYPE"));
    environment.prepend(QStringLiteral("QT_QPA_PLATFORM"));
    environment.prepend(QStringLiteral("WAYLAND_DISPLAY"));
    environment.prepend(QStringLiteral("DISPLAY"));
    const Run run = RunProgram(arguments, environment);
    QCOMPARE(run.exit_code, exitCode);
    QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.startsWith(out), qPrintable(run.out));
    QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.startsWith(err), qPrintable(run.err));
    QVERIFY2(run.err.count(u'\n') <= 1, qPrintable(run.err));
    if (QTest::currentDataTag() == QLatin1String("--help-all")) {
        QVERIFY2(run.out.contains(QStringLiteral("--platform")), qPrintable(run.out));
    }
}

void CommandLineTest::opensTheWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no arguments") << QStringList{};
    QTest::newRow("only Qt's own options") << QStringList{"-platform", "offscreen", "-reverse"};
    QTest::newRow("start colors, printed only when it closes")
        << QStringList{"--foreground", "#1A2B3C", "--background", "white", "--print"};
    QTest::newRow("--color from code") << QStringList{"--color", "QColor(26, 43, 60)"};
    QTest::newRow("--color and Qt's own option")
        << QStringList{"-platform", "offscreen", "--color", "rgb(1 2 3)"};
    QTest::newRow("the last of two foregrounds")
        << QStringList{"--foreground", "red", "--foreground=hsl(0 0% 0%)"};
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
