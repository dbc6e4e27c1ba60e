#include "app/command_line.h"

#include "app/application_identity.h"
#include "app/project.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace app {
namespace {

const QString kHelpAll = QStringLiteral("help-all");

void Write(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The options the program knows. Every option is added here, so that both readings of the
// command line know the same ones.
void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Choose a color by its red, green and blue channels and preview it as "
                       "text on a background."));
    parser.addHelpOption();
    parser.addVersionOption();
}

CommandLineRequest EndWith(int exit_code) {
    return CommandLineRequest{exit_code};
}

CommandLineRequest Refuse(const QString& message) {
    Write(stderr,
          QStringLiteral("%1: %2 Try --help.\n").arg(QLatin1StringView(kProgramName), message));
    return EndWith(kExitBadCommandLine);
}

// Acts on a command line the parser has read without an error.
CommandLineRequest Answer(const QCommandLineParser& parser) {
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(QStringLiteral("Unexpected argument '%1'.")
                          .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Write(stdout, QStringLiteral("%1 %2\n").arg(QLatin1StringView(kProgramName),
                                                    QLatin1StringView(kVersion)));
        return EndWith(kExitSuccess);
    }
    if (parser.isSet(QStringLiteral("help"))) {
        Write(stdout, parser.helpText());
        return EndWith(kExitSuccess);
    }
    return CommandLineRequest{};
}

} // namespace

std::optional<CommandLineRequest> ReadCommandLineEarly(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    QCommandLineParser parser;
    AddOptions(parser);
    // Qt's own options are listed by --help-all only once QApplication exists.
    if (!parser.parse(arguments) || parser.isSet(kHelpAll)) {
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help")) && QCoreApplication::instance() == nullptr) {
        // The usage line names the program as it was started, which it takes from an
        // application object; one without a window system will do.
        QCoreApplication core(argc, argv);
        return Answer(parser);
    }
    return Answer(parser);
}

CommandLineRequest ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    AddOptions(parser);
    if (!parser.parse(arguments)) {
        return Refuse(parser.errorText());
    }
    if (parser.isSet(kHelpAll) && !parser.isSet(QStringLiteral("version"))) {
        // Only Qt's own help lists Qt's options; it prints them and ends the program with 0.
        parser.process(arguments);
    }
    return Answer(parser);
}

} // namespace app
