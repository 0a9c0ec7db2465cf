/*
 * Shows the send history. list prints each record as number, id, time and name, with an indented
 * line for each cross giving its serial, selected and master. show prints table.column and the
 * value for every value of one record. runHistory checks the record number first, and opens the
 * database only when its file is present.
 */
#include "program/historydatabase.h"
#include "tools/cli/commands.h"

#include <QFileInfo>

namespace {

void printListing(const QList<HistoryListing> &records, QTextStream &out)
{
    for (const HistoryListing &record : records) {
        out << record.bianhao << '\t' << record.id << '\t' << record.datatime << '\t' << record.name << '\n';
        for (const HistoryCross &cross : record.crosses) {
            out << '\t' << cross.serial << '\t' << historyBoolText(cross.selected) << '\t'
                << historyBoolText(cross.master) << '\n';
        }
    }
}

int runList(CliContext &context, const HistoryDatabase &history)
{
    const Result<QList<HistoryListing>> records = history.listing();
    if (!records)
        return context.fail(records.error().message);
    printListing(*records, context.out);
    return CliOk;
}

int runShow(CliContext &context, const HistoryDatabase &history, qint64 bianhao)
{
    const Result<std::optional<QList<HistoryValue>>> values = history.values(bianhao);
    if (!values)
        return context.fail(values.error().message);
    // An empty optional means the query ran but no record has that number, which is separate from
    // the query error above.
    if (!*values)
        return context.fail(QStringLiteral("there is no record %1").arg(bianhao));
    for (const HistoryValue &value : **values)
        context.out << value.table << '.' << value.column << '\t' << value.value << '\n';
    return CliOk;
}

} // namespace

int runHistory(CliContext &context, const CliArguments &arguments)
{
    const bool list = arguments.lastWord() == QLatin1String("list");
    bool number = false;
    // The number is read even for list, where it is not used. toLongLong sets number to false for
    // a missing or non-numeric word.
    const qint64 record = arguments.positional().value(0).toLongLong(&number);
    if (!list && (arguments.positional().size() != 1 || !number))
        return context.usage(QStringLiteral("give a record's number"));

    // Looking creates nothing: without a history there is nothing to list.
    if (!QFileInfo::exists(context.home.file(HistoryDatabase::fileName())))
        return list ? CliOk : context.fail(QStringLiteral("there is no record %1").arg(record));
    const HistoryDatabase history(context.home);
    if (!history.isOpen())
        return context.fail(history.openError());
    return list ? runList(context, history) : runShow(context, history, record);
}
