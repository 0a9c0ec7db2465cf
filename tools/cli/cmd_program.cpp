/*
 * Implements the show, copy and demo program subcommands over program table files, picked by the
 * last command word; any word other than show or copy goes to demo. show reads a table, stages its
 * rows against the home folder to validate them, and prints each row as tab-separated columns.
 * copy and demo write a new file through the shared program file tools, and --special chooses the
 * special program.
 */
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
    // E.g. a value a<TAB>b becomes a\tb, so each row stays on one line and tabs separate columns
    // only.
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

// Picture columns print their BMP size as WIDTHxHEIGHT, or "-" when the bytes are not a readable
// BMP; other columns print their escaped text.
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
    // Columns are read by index from 0 up to col::Count, in table order.
    for (int column = 0; column < col::Count; ++column)
        values.append(shownValue(programtable::columns()[column], row[column]));
    return values.join(QLatin1Char('\t'));
}

// The file names a subcommand takes (`expected` says which), or nothing
// when the command line does not give them (the reason is printed).
std::optional<QStringList> fileArguments(const CliArguments &arguments, const QString &expected,
                                         CliContext &context)
{
    const QStringList files = arguments.positional();
    // The expected count is one more than the spaces in the wording, so "FILE OUT" needs exactly
    // two files; an empty file name is refused too.
    if (files.size() != expected.count(QLatin1Char(' ')) + 1 || files.contains(QString())) {
        context.usage(QStringLiteral("give ") + expected);
        return std::nullopt;
    }
    return files;
}

int runShow(CliContext &context, const CliArguments &arguments)
{
    const auto files = fileArguments(arguments, QStringLiteral("FILE"), context);
    if (!files)
        return CliUsage;
    const QString &file = files->at(0);
    const Result<QList<programtable::Row>> table = programtable::readTable(file);
    QString error = table ? QString() : table.error().message;
    if (table) {
        const ProgramModel model(context.home.root(), {});
        // The staged result is only a check: a table that reads but does not stage prints nothing
        // and fails with the staging error.
        if (const Result<StagedProgram> staged =
                stageProgramRows(*table, model, Program::Normal, context.home);
            !staged)
            error = staged.error().message;
    }
    if (!error.isEmpty())
        return context.fail(file + QStringLiteral(": ") + error);
    for (const programtable::Row &row : *table)
        context.out << shownRow(row) << '\n';
    return CliOk;
}

int runCopy(CliContext &context, const CliArguments &arguments)
{
    const auto files = fileArguments(arguments, QStringLiteral("FILE OUT"), context);
    if (!files)
        return CliUsage;
    const Program program = arguments.isSet(QStringLiteral("special")) ? Program::Special : Program::Normal;
    const CopyOutcome outcome = copyProgramFile(context.home, program, files->at(0), files->at(1));
    // Warnings go to the error stream before any failure and also when the copy succeeds.
    for (const QString &warning : outcome.warnings)
        context.err << context.errorPrefix() << warning << '\n';
    if (!outcome.written)
        return context.fail(outcome.written.error().message);
    return CliOk;
}

int runDemo(CliContext &context, const CliArguments &arguments)
{
    const auto files = fileArguments(arguments, QStringLiteral("OUT"), context);
    if (!files)
        return CliUsage;
    // --class must name the folder FP, GB or HD; the class code found for it is passed to the demo
    // writer.
    const std::optional<int> classCode = crossClassOfFolderName(arguments.value(QStringLiteral("class")));
    if (!classCode)
        return context.usage(QStringLiteral("--class must be FP, GB or HD"));
    const Program program = arguments.isSet(QStringLiteral("special")) ? Program::Special : Program::Normal;
    if (const Result<void> written = writeDemoProgram(context.home, program, *classCode, files->at(0));
        !written)
        return context.fail(files->at(0) + QStringLiteral(": ") + written.error().message);
    return CliOk;
}

} // namespace

int runProgramCommand(CliContext &context, const CliArguments &arguments)
{
    const QString action = arguments.lastWord();
    if (action == QLatin1String("show"))
        return runShow(context, arguments);
    if (action == QLatin1String("copy"))
        return runCopy(context, arguments);
    return runDemo(context, arguments);
}
