#include "app/command_line.h"

#include "app/application_identity.h"
#include "app/project.h"
#include "color/contrast.h"
#include "color/copied_color.h"
#include "color/drawn_contrast.h"
#include "color/notation_table.h"
#include "color/shown_text.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <string>

namespace app {
namespace {

const QString kHelpAll = QStringLiteral("help-all");
const QString kForeground = QStringLiteral("foreground");
const QString kColor = QStringLiteral("color");
const QString kBackground = QStringLiteral("background");
const QString kPrint = QStringLiteral("print");
const QString kContrast = QStringLiteral("contrast");
const QString kConvert = QStringLiteral("convert");
const QString kTo = QStringLiteral("to");
// What --convert writes when no --to is given.
constexpr QStringView kDefaultNotation = u"hex";

// The window's whole-color number puts red in the low byte, the reverse of web and Android
// integers; said wherever that number is written.
QString DecByteOrder() {
    return QStringLiteral("In DEC ( n ), as in the window's Decimal field, red is the low byte: "
                          "n = red + 256 * green + 65536 * blue, so DEC ( 1715004 ) is #3C2B1A, "
                          "while 0x1A2B3C, the same number in hexadecimal, is #1A2B3C.");
}

void Write(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The options the program knows. Every option is added here, so that both readings of the
// command line know the same ones.
void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Choose a color by its red, green and blue channels and preview it as "
                       "text on a background.\n\nA COLOR is any of %1; or one such color "
                       "in the code it was copied with, such as color: #1a2b3c;, "
                       "QColor(26, 43, 60), Color(0xFF1A2B3C) or 26, 43, 60.\n\n%2")
            .arg(color::NotationForms(), DecByteOrder()));
    // Qt's own options are single-dash words (-platform, -style); read every option that way
    // so that an unknown one is named whole.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        {kForeground, kColor}, QStringLiteral("Start with COLOR as the foreground (text) color."),
        QStringLiteral("COLOR")));
    parser.addOption(QCommandLineOption(kBackground,
                                        QStringLiteral("Start with COLOR as the background color."),
                                        QStringLiteral("COLOR")));
    parser.addOption(QCommandLineOption(
        kPrint, QStringLiteral("When the window closes, print the foreground and then the "
                               "background color as #RRGGBB, one per line.")));
    parser.addOption(QCommandLineOption(
        kContrast, QStringLiteral("Open no window: print the contrast ratio of the two colors "
                                  "FOREGROUND BACKGROUND that follow and the WCAG levels it "
                                  "meets, a translucent color as a browser draws it (over the "
                                  "background, a background over white); exit 0 when normal "
                                  "text meets AA, 1 when not.")));
    parser.addOption(QCommandLineOption(
        kConvert,
        QStringLiteral("Open no window: print COLOR (alone, or the one color in the code "
                       "around it) as #RRGGBB, or in the notation --to names; a note (where it "
                       "was read from, an opacity left out, a color brought into sRGB) goes to "
                       "standard error. Exit 0, or 2 with the reason when it is no color."),
        QStringLiteral("COLOR")));
    parser.addOption(
        QCommandLineOption(kTo,
                           QStringLiteral("The notation --convert writes: %1 (default %2).")
                               .arg(color::NotationNames(), kDefaultNotation),
                           QStringLiteral("FORMAT")));
    parser.addPositionalArgument(QStringLiteral("FOREGROUND BACKGROUND"),
                                 QStringLiteral("The two colors --contrast compares."),
                                 QStringLiteral("[--contrast FOREGROUND BACKGROUND]"));
}

// The options QGuiApplication and QApplication take out of the command line themselves, on any
// platform plugin, with one dash or two; those of the first list take the next argument as their
// value (-style and -stylesheet also take one after "=").
const QStringList kQtOptionsWithValue = {
    QStringLiteral("display"),
    QStringLiteral("geometry"),
    QStringLiteral("icon"),
    QStringLiteral("name"),
    QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),
    QStringLiteral("session"),
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("title"),
    QStringLiteral("visual"),
};
const QStringList kQtOptionsAlone = {
    QStringLiteral("cmap"),          QStringLiteral("dialogs"),     QStringLiteral("dograb"),
    QStringLiteral("fontengine"),    QStringLiteral("ncols"),       QStringLiteral("nograb"),
    QStringLiteral("qmljsdebugger"), QStringLiteral("reverse"),     QStringLiteral("sync"),
    QStringLiteral("testability"),   QStringLiteral("widgetcount"),
};

// The arguments without Qt's own options and their values, which QApplication takes out
// itself; what is left is the program's. After "--" nothing is an option.
QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList own;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            own += arguments.sliced(i);
            break;
        }
        const QString word = argument.startsWith(QLatin1String("--"))
                                 ? argument.sliced(2)
                                 : argument.sliced(qMin(1, argument.size()));
        const QString name = word.section(QLatin1Char('='), 0, 0);
        if (i == 0 || !argument.startsWith(QLatin1Char('-')) || argument.size() < 2) {
            own += argument;
        } else if (kQtOptionsWithValue.contains(name)) {
            if (!word.contains(QLatin1Char('='))) {
                ++i; // its value
            }
        } else if (!kQtOptionsAlone.contains(name)) {
            own += argument;
        }
    }
    return own;
}

CommandLineRequest EndWith(int exit_code) {
    return CommandLineRequest{exit_code, {}, false};
}

CommandLineRequest Refuse(const QString& message) {
    Write(stderr,
          QStringLiteral("%1: %2 Try --help.\n").arg(QLatin1StringView(kProgramName), message));
    return EndWith(kExitBadCommandLine);
}

// One short line: the notations a color is written in are in --help, which the refusal
// points to.
QString NotAColor(const QString& where, const QString& text) {
    return QStringLiteral("%1: '%2' is not a color (%3).")
        .arg(where, color::ShownText(text), color::ReadCopiedColor(text).refusal);
}

// The color an option gives, checking every time it was given; the last one counts.
struct OptionColor {
    std::optional<color::Rgb> color;
    QString refusal; // set when one of its values is not a color
};

OptionColor ReadOptionColor(const QCommandLineParser& parser, const QString& name) {
    // The message names the foreground's option as the user spelled it.
    const QStringList given = parser.optionNames();
    const QString spelled =
        name == kForeground && given.contains(kColor) && !given.contains(kForeground) ? kColor
                                                                                      : name;
    OptionColor result;
    for (const QString& value : parser.values(name)) {
        result.color = color::ReadCopiedColor(value).color;
        if (!result.color) {
            return {std::nullopt, NotAColor(QStringLiteral("--") + spelled, value)};
        }
    }
    return result;
}

CommandLineRequest AnswerContrast(const QCommandLineParser& parser) {
    const QStringList colors = parser.positionalArguments();
    if (colors.size() != 2) {
        return Refuse(QStringLiteral("--contrast takes two colors, FOREGROUND BACKGROUND; "
                                     "it was given %1.")
                          .arg(colors.size()));
    }
    for (const QString& name : {kForeground, kBackground, kPrint}) {
        if (parser.isSet(name)) {
            return Refuse(QStringLiteral("--contrast opens no window; it cannot be given with "
                                         "--%1.")
                              .arg(name));
        }
    }
    const color::ColorReading foreground = color::ReadCopiedColor(colors[0]);
    if (!foreground.color) {
        return Refuse(NotAColor(QStringLiteral("--contrast FOREGROUND"), colors[0]));
    }
    const color::ColorReading background = color::ReadCopiedColor(colors[1]);
    if (!background.color) {
        return Refuse(NotAColor(QStringLiteral("--contrast BACKGROUND"), colors[1]));
    }
    // A translucent color counts as a browser draws it, and both outputs say so.
    const color::DrawnContrast drawn = color::ContrastAsDrawn(*foreground.color, foreground.alpha,
                                                              *background.color, background.alpha);
    QString line = color::ContrastReport(drawn.ratio);
    if (!drawn.composited.isEmpty()) {
        line += QStringLiteral(" (%1)").arg(drawn.composited);
        Write(stderr,
              QStringLiteral("The ratio is of the colors as drawn: %1\n").arg(drawn.composited));
    }
    Write(stdout, line + u'\n');
    return EndWith(color::JudgeContrast(drawn.ratio).aa ? kExitSuccess : kExitContrastTooLow);
}

// --convert TEXT [--to FORMAT]: the color on standard output, a note or the refusal on
// standard error.
CommandLineRequest AnswerConvert(const QCommandLineParser& parser) {
    for (const QString& name : {kForeground, kBackground, kPrint, kContrast}) {
        if (parser.isSet(name)) {
            return Refuse(QStringLiteral("--convert opens no window; it cannot be given with "
                                         "--%1.")
                              .arg(name));
        }
    }
    const QString to = parser.isSet(kTo) ? parser.value(kTo) : kDefaultNotation.toString();
    const color::Notation* notation = color::NotationNamed(to);
    if (notation == nullptr) {
        return Refuse(QStringLiteral("--to takes %1, not '%2'.")
                          .arg(color::NotationNames(), color::ShownText(to)));
    }
    const color::ColorReading reading = color::ReadCopiedColor(parser.value(kConvert));
    if (!reading.color) {
        return Refuse(QStringLiteral("--convert: %1.").arg(reading.refusal));
    }
    if (!reading.note.isEmpty()) {
        Write(stderr, reading.note + u'\n');
    }
    Write(stdout, notation->format(*reading.color) + u'\n');
    return EndWith(kExitSuccess);
}

// Only Qt's own help lists Qt's options, and it needs an application object: one on the
// platform that opens no display. It prints the help and ends the program with 0.
CommandLineRequest ShowHelpAll(QCommandLineParser& parser, char* program) {
    int argc = 3;
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char* argv[] = {program, platform, offscreen, nullptr};
    const QApplication application(argc, argv);
    parser.process(
        QStringList{QCoreApplication::arguments().constFirst(), QStringLiteral("--help-all")});
    return EndWith(kExitSuccess);
}

// Acts on a command line the parser has read without an error; program is main's argv[0].
CommandLineRequest Answer(QCommandLineParser& parser, char* program) {
    if (!parser.isSet(kContrast) && !parser.positionalArguments().isEmpty()) {
        return Refuse(QStringLiteral("Unexpected argument '%1'.")
                          .arg(color::ShownText(parser.positionalArguments().constFirst())));
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Write(stdout, QStringLiteral("%1 %2\n").arg(QLatin1StringView(kProgramName),
                                                    QLatin1StringView(kVersion)));
        return EndWith(kExitSuccess);
    }
    if (parser.isSet(kHelpAll)) {
        return ShowHelpAll(parser, program);
    }
    if (parser.isSet(QStringLiteral("help"))) {
        // The usage line names the program as it was started, which it takes from an
        // application object; one without a window system will do.
        int argc = 1;
        char* argv[] = {program, nullptr};
        const QCoreApplication core(argc, argv);
        Write(stdout, parser.helpText());
        return EndWith(kExitSuccess);
    }
    // The commands that open no window answer here, before any application object exists.
    if (parser.isSet(kContrast)) {
        return AnswerContrast(parser);
    }
    if (parser.isSet(kConvert)) {
        return AnswerConvert(parser);
    }
    if (parser.isSet(kTo)) {
        return Refuse(QStringLiteral("--to is given only with --convert."));
    }
    const OptionColor foreground = ReadOptionColor(parser, kForeground);
    if (!foreground.refusal.isEmpty()) {
        return Refuse(foreground.refusal);
    }
    const OptionColor background = ReadOptionColor(parser, kBackground);
    if (!background.refusal.isEmpty()) {
        return Refuse(background.refusal);
    }
    return CommandLineRequest{std::nullopt, StartColors{foreground.color, background.color},
                              parser.isSet(kPrint)};
}

} // namespace

CommandLineRequest ReadCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    QCommandLineParser parser;
    AddOptions(parser);
    if (!parser.parse(WithoutQtOptions(arguments))) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) {
            return Refuse(parser.errorText());
        }
        return Refuse(
            QStringLiteral("Unknown option '%1'.").arg(color::ShownText(unknown.constFirst())));
    }
    static std::string name(kProgramName);
    return Answer(parser, argc > 0 && argv[0] != nullptr ? argv[0] : name.data());
}

} // namespace app
