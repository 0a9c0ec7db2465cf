#include "program/bmppicture.h"
#include "program/programfilereader.h"
#include "program/programfilewriter.h"
#include "program/programfolders.h"
#include "tools/cli/commands.h"
#include "tools/cli/programfiletools.h"

namespace {

namespace col = programtable::col;

// A stored value on one line: backslash, tab, carriage return and line feed
// written as \\, \t, \r and \n.
QString escaped(const QString &value)
{
    QString text;
    text.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            text += QStringLiteral("\\\\");
            break;
        case '\t':
            text += QStringLiteral("\\t");
            break;
        case '\r':
            text += QStringLiteral("\\r");
            break;
        case '\n':
            text += QStringLiteral("\\n");
            break;
        default:
            text += c;
        }
    }
    return text;
}

QString shownValue(const programtable::Column &column, const QVariant &value)
{
    if (column.type != programtable::ColumnType::Picture)
        return escaped(value.toString());
    const auto size = bmpPictureSize(value.toByteArray());
    return size ? QStringLiteral("%1x%2").arg(size->width()).arg(size->height()) : QStringLiteral("-");
}

QString shownRow(const programtable::Row &row)
{
    QStringList values;
    for (int column = 0; column < col::Count; ++column)
        values.append(shownValue(programtable::columns()[column], row[column]));
    return values.join(QLatin1Char('\t'));
}

// The file names a subcommand takes (`expected` says which), or nothing with
// `status` set when the command line is done with: help printed, or not
// understood.
std::optional<QStringList> fileArguments(QCommandLineParser &parser, const QString &command,
                                         const QStringList &arguments, const QString &expected,
                                         CliContext &context, std::optional<int> &status)
{
    status = parseCommandArguments(parser, command, arguments, context);
    if (status)
        return std::nullopt;
    const QStringList files = parser.positionalArguments();
    if (files.size() != expected.count(QLatin1Char(' ')) + 1 || files.contains(QString())) {
        context.err << "veltrano-cli " << command << ": give " << expected << '\n';
        status = CliUsage;
        return std::nullopt;
    }
    return files;
}

int runShow(CliContext &context, const QStringList &arguments)
{
    const QString command = QStringLiteral("program show");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Print the rows of a program file in table order, one line per row: the 36 stored values "
        "tab-separated in column order (\\, tab, CR and LF written as \\\\, \\t, \\r, \\n), each "
        "picture as WIDTHxHEIGHT or - when it is no readable BMP. A file the editor would refuse "
        "is refused with the reason."));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("the program file"),
                                 QStringLiteral("FILE"));
    std::optional<int> status;
    const auto files = fileArguments(parser, command, arguments, QStringLiteral("FILE"), context, status);
    if (!files)
        return *status;
    const QString &file = files->at(0);
    const programtable::ReadResult table = programtable::readTable(file);
    QString error = table.error;
    if (table.ok()) {
        const ProgramModel model(context.home.root(), {});
        error = stageProgramRows(table.rows, model, Program::Normal, context.home).error;
    }
    if (!error.isEmpty()) {
        context.err << "veltrano-cli " << command << ": " << file << ": " << error << '\n';
        return CliFailed;
    }
    for (const programtable::Row &row : table.rows)
        context.out << shownRow(row) << '\n';
    return CliOk;
}

int runCopy(CliContext &context, const QStringList &arguments)
{
    const QString command = QStringLiteral("program copy");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Read a program file into the normal (or special) program of the home folder as the "
                       "editor opens one (the brightness and the schedule it carries are stored in the "
                       "settings, the pictures of its texts written into the home folder), then save that "
                       "program to OUT. A schedule that does not read as one of that program is copied as it "
                       "stands. OUT is not created when FILE is refused."));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("the program file to read"),
                                 QStringLiteral("FILE"));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("the program file to write"),
                                 QStringLiteral("OUT"));
    const QCommandLineOption special(QStringLiteral("special"),
                                     QStringLiteral("read into the special program"));
    parser.addOption(special);
    std::optional<int> status;
    const auto files = fileArguments(parser, command, arguments, QStringLiteral("FILE OUT"), context, status);
    if (!files)
        return *status;
    const Program program = parser.isSet(special) ? Program::Special : Program::Normal;
    const CopyOutcome outcome = copyProgramFile(context.home, program, files->at(0), files->at(1));
    for (const QString &warning : outcome.warnings)
        context.err << "veltrano-cli " << command << ": " << warning << '\n';
    if (!outcome.error.isEmpty()) {
        context.err << "veltrano-cli " << command << ": " << outcome.error << '\n';
        return CliFailed;
    }
    return CliOk;
}

int runDemo(CliContext &context, const QStringList &arguments)
{
    const QString command = QStringLiteral("program demo");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Write a demo program to OUT: an animation, the time, the date, the temperature and a "
                       "text, and for the HD class a two-line text, with the pictures of its texts written "
                       "into the home folder. Its schedule and brightness are those of the home folder."));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("the program file to write"),
                                 QStringLiteral("OUT"));
    const QCommandLineOption special(QStringLiteral("special"),
                                     QStringLiteral("a special (on-duty) program"));
    const QCommandLineOption crossClass(QStringLiteral("class"),
                                        QStringLiteral("the cross class FP, GB or HD (default HD)"),
                                        QStringLiteral("class"), QStringLiteral("HD"));
    parser.addOptions({special, crossClass});
    std::optional<int> status;
    const auto files = fileArguments(parser, command, arguments, QStringLiteral("OUT"), context, status);
    if (!files)
        return *status;
    const std::optional<int> classCode = crossClassOfFolderName(parser.value(crossClass));
    if (!classCode) {
        context.err << "veltrano-cli " << command << ": --class must be FP, GB or HD\n";
        return CliUsage;
    }
    const Program program = parser.isSet(special) ? Program::Special : Program::Normal;
    const QString error = writeDemoProgram(context.home, program, *classCode, files->at(0));
    if (!error.isEmpty()) {
        context.err << "veltrano-cli " << command << ": " << files->at(0) << ": " << error << '\n';
        return CliFailed;
    }
    return CliOk;
}

} // namespace

int runProgramCommand(CliContext &context, const QStringList &arguments)
{
    const QString action = arguments.value(0);
    if (action == QLatin1String("show"))
        return runShow(context, arguments.mid(1));
    if (action == QLatin1String("copy"))
        return runCopy(context, arguments.mid(1));
    if (action == QLatin1String("demo"))
        return runDemo(context, arguments.mid(1));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Program files. show FILE: print its rows; copy FILE OUT [--special]: open it as the "
                       "editor does and save it again; demo OUT [--special] [--class FP|GB|HD]: write a demo "
                       "program. ACTION --help tells more."));
    parser.addPositionalArgument(QStringLiteral("action"), QStringLiteral("show, copy or demo"),
                                 QStringLiteral("ACTION"));
    if (const auto status = parseCommandArguments(parser, QStringLiteral("program"), arguments, context))
        return *status;
    context.err << "veltrano-cli program: give show, copy or demo\n";
    return CliUsage;
}
