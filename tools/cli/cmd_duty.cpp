/*
 * Runs the duty rota actions list, next, add, delete and import. runDuty reads the rota file of
 * the home folder once and hands a copy to the action named by the command's last word; a word
 * that matches none of the others falls to import. Actions that change the rota change their own
 * copy and write it back whole through save, so a refused change leaves the file as it was. next
 * and import take the present from --at, or else from the current local time.
 */
#include "duty/importfile.h"
#include "duty/nextthree.h"
#include "duty/rotafile.h"
#include "tools/cli/clitime.h"
#include "tools/cli/commands.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

QString rotaPath(const CliContext &context)
{
    return context.home.file(rotafile::fileName());
}

void printPeriod(QTextStream &out, const DutyPeriod &period, const QString &prefix = QString())
{
    if (!prefix.isEmpty())
        out << prefix << '\t';
    // Each line holds start, end and note separated by tabs, after an optional first column such
    // as keep or add.
    out << period.start.isoText() << '\t' << period.end.isoText() << '\t' << period.note << '\n';
}

// The clock of the command: --at, else now.
std::optional<WallTime> commandNow(const CliArguments &arguments)
{
    // Without --at the clock is the current local time. An --at that does not read gives nullopt,
    // which the callers report as a usage error.
    if (!arguments.isSet(QStringLiteral("at")))
        return WallTime::of(QDateTime::currentDateTime());
    const std::optional<QDateTime> at = parseCliTime(arguments.value(QStringLiteral("at")));
    return at ? std::optional(WallTime::of(*at)) : std::nullopt;
}

int runList(CliContext &context, const DutyRota &rota)
{
    for (const DutyPeriod &period : rota.periods())
        printPeriod(context.out, period);
    return CliOk;
}

int runNext(CliContext &context, const CliArguments &arguments, const DutyRota &rota)
{
    const std::optional<WallTime> now = commandNow(arguments);
    if (!now)
        return context.usage(cliTimeError());
    for (const DutyPeriod &period : nextThree(rota, *now))
        printPeriod(context.out, period);
    return CliOk;
}

int save(CliContext &context, const DutyRota &rota)
{
    const Result<void> written = rotafile::writeRota(rotaPath(context), rota);
    // A failed write is reported with the rota file's path in front.
    return written ? CliOk
                   : context.fail(QStringLiteral("%1: %2").arg(rotaPath(context), written.error().message));
}

int runAdd(CliContext &context, const CliArguments &arguments, DutyRota rota)
{
    const QStringList &words = arguments.positional();
    // START END or START END NOTE: a third word becomes the note, and a fourth is refused.
    if (words.size() < 2 || words.size() > 3)
        return context.usage(QStringLiteral("give START, END and at most one NOTE"));
    DutyPeriod period;
    // The first of the two words that does not read as a time stops the add with a usage error.
    for (int index = 0; index < 2; ++index) {
        const std::optional<WallTime> time = WallTime::fromText(words[index]);
        if (!time)
            return context.usage(refusalText(refusalOn(0, PeriodFault::NotATime, words[index])));
        (index == 0 ? period.start : period.end) = *time;
    }
    // value(2) gives an empty note when only two words are given.
    period.note = words.value(2);
    // The rota's own rules decide whether the period fits. A refusal counts as a failure rather
    // than a usage error, and nothing is written.
    if (const Result<void, PeriodRefusal> added = rota.add(period); !added)
        return context.fail(refusalText(added.error()));
    return save(context, rota);
}

int runDelete(CliContext &context, const CliArguments &arguments, DutyRota rota)
{
    if (arguments.positional().size() != 1)
        return context.usage(QStringLiteral("give the START of one period"));
    const std::optional<WallTime> start = WallTime::fromText(arguments.positional().first());
    if (!start)
        return context.usage(
            refusalText(refusalOn(0, PeriodFault::NotATime, arguments.positional().first())));
    // A period matches only when its start is exactly the given time.
    if (!rota.removeStartingAt(*start))
        return context.fail(QStringLiteral("no period of the rota starts at %1").arg(start->isoText()));
    return save(context, rota);
}

int runImport(CliContext &context, const CliArguments &arguments, DutyRota rota)
{
    if (arguments.positional().size() != 1)
        return context.usage(QStringLiteral("give one FILE"));
    const std::optional<WallTime> now = commandNow(arguments);
    if (!now)
        return context.usage(cliTimeError());
    const Result<ImportRead> file =
        readImportFile(arguments.positional().first(), QTimeZone::systemTimeZone(), *now);
    if (!file)
        return context.fail(file.error().message);
    const ImportPlan plan = planImport(rota, *file);
    // The plan is printed with kept periods first and added ones after. Each refusal goes to the
    // error output as one line behind the error prefix.
    for (const ImportedPeriod &kept : plan.present)
        printPeriod(context.out, kept.period, QStringLiteral("keep"));
    for (const ImportedPeriod &added : plan.added)
        printPeriod(context.out, added.period, QStringLiteral("add"));
    for (const PeriodRefusal &refusal : plan.refused)
        context.err << context.errorPrefix() << refusalLine(refusal) << '\n';
    // The rota is written only when something is added and --dry-run is not set. Refusals do not
    // stop the other periods from being saved, but they make the exit status CliFailed.
    if (!arguments.isSet(QStringLiteral("dry-run")) && !plan.added.isEmpty()) {
        applyImport(rota, plan);
        if (save(context, rota) != CliOk)
            return CliFailed;
    }
    return plan.refusedAny() ? CliFailed : CliOk;
}

} // namespace

int runDuty(CliContext &context, const CliArguments &arguments)
{
    const Result<DutyRota> read = rotafile::readRota(rotaPath(context));
    if (!read)
        return context.fail(QStringLiteral("%1: %2").arg(rotaPath(context), read.error().message));
    const QString action = arguments.lastWord();
    if (action == QLatin1String("list"))
        return runList(context, *read);
    if (action == QLatin1String("next"))
        return runNext(context, arguments, *read);
    if (action == QLatin1String("add"))
        return runAdd(context, arguments, *read);
    if (action == QLatin1String("delete"))
        return runDelete(context, arguments, *read);
    // Any action word not matched above reaches import.
    return runImport(context, arguments, *read);
}
