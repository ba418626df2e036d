/*
 * Decides from the arguments alone whether a program opens its window or ends at once with a
 * status. Qt's own options are registered with the parser merely so that they are accepted; their
 * values are not used here. Errors are settled first, then help, then version, and what remains is
 * at most one file name. A refused argument is quoted in the form the user typed it, followed by
 * the usage.
 */
#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

namespace gui {

namespace {

struct QtOption {
    const char *name;
    bool takes_value;
};

// The options that QGuiApplication and QApplication read themselves (with
// one dash or two): accepted here and left to the application.
constexpr std::array<QtOption, 17> qt_options{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qmljsdebugger", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"testability", false},
    {"name", true},
}};

// The parser's own messages of a misused option, whose quoted part is the
// option as it was given.
struct ParserMessage {
    std::string_view qt_start;
    std::string_view text;
};

// Matched against the start of the parser's English messages; an error with another start is
// passed on in the parser's own words.
constexpr std::array<ParserMessage, 2> parser_messages{{
    {"Missing value after '", "нет значения после"},
    {"Unexpected value after '", "лишнее значение после"},
}};

void print_usage(std::ostream &out, const ProgramInfo &program) {
    out << "Использование: " << program.name << " [параметры]"
        << (program.opens_file ? " [ФАЙЛ]\n" : "\n") << program.description << ".\n\n"
        << "Параметры:\n"
        << "  -h, --help     вывести эту справку и выйти\n"
        << "  -v, --version  вывести имя и версию программы и выйти\n\n";
    if (program.opens_file)
        out << "ФАЙЛ, если он дан, программа открывает в своём окне.\n";
    out << "Без параметров программа открывает своё окно. Принимаются и стандартные\n"
        << "параметры Qt, например -platform ИМЯ и -style СТИЛЬ.\n";
}

std::string quoted(const QString &text) {
    return "«" + text.toStdString() + "»";
}

// The argument as it was given that names the option name.
QString given_as(const QStringList &arguments, const QString &name) {
    // Skips the program's name, then compares each argument without its dashes and without
    // anything from "=" on. For the name "foo", the argument "--foo=1" matches and is returned
    // whole; if nothing matches, the bare name is returned.
    for (const QString &argument : arguments.mid(1)) {
        QString option = argument;
        while (option.startsWith(QLatin1Char('-')))
            option.remove(0, 1);
        if (option.section(QLatin1Char('='), 0, 0) == name)
            return argument;
    }
    return name;
}

// What is wrong with the arguments, in the words of the program; the first
// of the positional arguments is the file of a program that opens one.
std::string refusal(const QCommandLineParser &parser, const QStringList &arguments,
                    const ProgramInfo &program) {
    // Unknown options are tested first, because the parser gives their names separately and they
    // can be quoted as typed.
    if (!parser.unknownOptionNames().isEmpty())
        return "неизвестный параметр " +
               quoted(given_as(arguments, parser.unknownOptionNames().constFirst()));
    const QString error = parser.errorText();
    for (const ParserMessage &message : parser_messages) {
        const QString start = QString::fromUtf8(message.qt_start.data(),
                                                static_cast<qsizetype>(message.qt_start.size()));
        // What follows the matched start runs up to the closing quote, so "-style'" yields
        // «-style».
        if (error.startsWith(start))
            return std::string(message.text) + ' ' +
                   quoted(error.mid(start.size()).section(QLatin1Char('\''), 0, 0));
    }
    if (!error.isEmpty())
        return error.toStdString();
    // Reached only when parsing succeeded but too many positional arguments were given. The one
    // named is the first beyond the allowance: for "a b" that is b if the program opens a file,
    // otherwise a.
    return "лишний аргумент " + quoted(parser.positionalArguments().at(program.opens_file ? 1 : 0));
}

std::size_t files_allowed(const ProgramInfo &program) {
    return program.opens_file ? 1 : 0;
}

} // namespace

// Drops the file name, so it suits programs whose opens_file is false.
std::optional<int> handle_command_line(int argc, const char *const *argv,
                                       const ProgramInfo &program, std::ostream &out,
                                       std::ostream &err) {
    return read_command_line(argc, argv, program, out, err).status;
}

CommandLineRequest read_command_line(int argc, const char *const *argv, const ProgramInfo &program,
                                     std::ostream &out, std::ostream &err) {
    // With no arguments there is nothing to parse, and the empty request means: open the window
    // without a file.
    if (argc <= 1)
        return {};
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // "-style" is Qt's option, not the letters s, t, y, l and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
    // A non-empty value name is what tells the parser that an option takes a value. Without it,
    // the word after "-platform" would count as a positional argument and be refused or taken for
    // the file.
    for (const QtOption &option : qt_options)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(option.name), QString(),
                               option.takes_value ? QStringLiteral("value") : QString()));

    // parse only records errors, whereas process would print them and end the program itself.
    // Since this test precedes help and version, "--help" together with an unknown option still
    // ends in the usage error.
    if (!parser.parse(arguments) ||
        static_cast<std::size_t>(parser.positionalArguments().size()) > files_allowed(program)) {
        err << program.name << ": " << refusal(parser, arguments, program) << "\n\n";
        print_usage(err, program);
        return {usage_error_status, {}};
    }
    // Help wins when both help and version are given.
    if (parser.isSet(help)) {
        print_usage(out, program);
        return {0, {}};
    }
    if (parser.isSet(version)) {
        out << program.name << ' ' << program.version << '\n';
        return {0, {}};
    }
    if (parser.positionalArguments().isEmpty())
        return {};
    // Converted back to the local 8-bit encoding, the reverse of how the arguments were read in.
    return {std::nullopt, parser.positionalArguments().constFirst().toLocal8Bit().toStdString()};
}

// Leaves opens_file at false; a program that takes a file has to set it on the returned value.
ProgramInfo program_info(const programs::Program &program) {
    return {program.name, CALC_VERSION, program.summary};
}

} // namespace gui
