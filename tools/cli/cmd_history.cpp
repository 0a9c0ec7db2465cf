#include "program/historydatabase.h"
#include "tools/cli/commands.h"

#include <QCommandLineParser>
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
    const HistoryResult<QList<HistoryListing>> records = history.listing();
    if (!records.value)
        return context.fail(records.error);
    printListing(*records.value, context.out);
    return CliOk;
}

int runShow(CliContext &context, const HistoryDatabase &history, qint64 bianhao)
{
    const HistoryResult<QList<HistoryValue>> values = history.values(bianhao);
    if (!values.value) {
        return context.fail(values.error.isEmpty() ? QStringLiteral("there is no record %1").arg(bianhao)
                                                   : values.error);
    }
    for (const HistoryValue &value : *values.value)
        context.out << value.table << '.' << value.column << '\t' << value.value << '\n';
    return CliOk;
}

} // namespace

int runHistory(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The send history of the home folder (history.db). list: every record, newest first, as BIANHAO ID "
        "DATATIME NAME (tab-separated), each followed by one line per cross: a tab, then SN SNSELECT MASTER "
        "(tab-separated). show BIANHAO: every value stored for that record, one TABLE.COLUMN<tab>VALUE line "
        "per value, table by table."));
    parser.addPositionalArgument(QStringLiteral("action"),
                                 QStringLiteral("list, or show and a record's number"),
                                 QStringLiteral("list | show BIANHAO"));
    if (const auto status = parseCommandArguments(parser, QStringLiteral("history"), arguments, context))
        return *status;
    const QStringList words = parser.positionalArguments();
    const QString action = words.value(0);
    const bool list = action == QLatin1String("list") && words.size() == 1;
    bool number = false;
    const qint64 bianhao = words.value(1).toLongLong(&number);
    const bool show = action == QLatin1String("show") && words.size() == 2 && number;
    if (!list && !show)
        return context.usage(QStringLiteral("give list, or show and a record's number"));
    context.command = QStringLiteral("history ") + action;

    // Looking creates nothing: without a history there is nothing to list.
    if (!QFileInfo::exists(context.home.file(HistoryDatabase::fileName())))
        return list ? CliOk : context.fail(QStringLiteral("there is no record %1").arg(bianhao));
    const HistoryDatabase history(context.home);
    if (!history.isOpen())
        return context.fail(history.openError());
    return list ? runList(context, history) : runShow(context, history, bianhao);
}
