// veltrano-cli upgrade check|inspect|load: the upgrade window's three steps.
//
//   upgrade check --port DEV --serial SN [--serial SN ...]
//       one line per cross, "SN VERSIONTEXT" or "SN no answer"; exit 1 when a
//       cross did not answer
//   upgrade inspect PACKAGE.cross --serial SN [--serial SN ...] [--current TEXT]
//       unpacks the package into the home folder and prints, sending nothing,
//       per cross "SN CURRENT -> PACKAGE COMPATIBILITY" and the plan
//   upgrade load PACKAGE.cross --port DEV --serial SN [--serial SN ...]
//       check, then the whole load with its progress and final message; exit
//       0 only when every cross was upgraded

#include "link/clock.h"
#include "link/crossmodel.h"
#include "link/packagearchive.h"
#include "link/portdiscovery.h"
#include "link/qtserialport.h"
#include "link/upgradesequence.h"
#include "tools/cli/commands.h"

namespace {

// The three subcommands of upgrade. runUpgrade dispatches on this value.
enum class UpgradeKind {
    Check,
    Inspect,
    Load,
};

// Filled from the command line by requestOf. package is the first positional argument, port is
// used by check and load, and current only by inspect.
struct UpgradeRequest {
    UpgradeKind kind = UpgradeKind::Check;
    QStringList serials;
    QString port;
    QString package;
    QString current;
};

// Prints the notes and the progress of a load as they come.
class PrintingObserver final : public UpgradeObserver
{
public:
    explicit PrintingObserver(QTextStream &out)
        : m_out(out)
    {
    }

    // A repeated percentage prints nothing. m_percent starts at -1, so the first report, even 0,
    // is always printed.
    void progress(int percent) override
    {
        if (percent == m_percent)
            return;
        m_percent = percent;
        print(QStringLiteral("progress %1").arg(percent));
    }
    // Frames sent during a load are not printed; only notes and progress are.
    void frameSent(BlockCommand, const QByteArray &) override {}
    void note(const QString &line) override { print(line); }

private:
    // Flushes after each line, so progress appears while the load is still running.
    void print(const QString &line)
    {
        m_out << line << '\n';
        m_out.flush();
    }

    QTextStream &m_out;
    int m_percent = -1;
};

// The link of one upgrade on the named device, on the real clock.
struct UpgradeLine {
    UpgradeLine(const QString &device, UpgradeObserver &observer)
        : ports(PortSelection::fixedDevice(device))
        , sequence(port, clock, ports, observer)
    {
    }

    // These members are constructed in declaration order, so port, clock and ports all exist
    // before sequence's constructor receives them. Moving sequence above them would hand it
    // unconstructed objects.
    QtSerialPort port;
    SystemClock clock;
    PortSelection ports;
    UpgradeSequence sequence;
};

std::optional<UpgradeKind> kindOf(const QString &name)
{
    if (name == QLatin1String("check"))
        return UpgradeKind::Check;
    if (name == QLatin1String("inspect"))
        return UpgradeKind::Inspect;
    if (name == QLatin1String("load"))
        return UpgradeKind::Load;
    return std::nullopt;
}

// Returns an empty text when the request is usable, otherwise the first problem found. check takes
// no positional argument, while inspect and load take exactly one, so "load a.cross b.cross" is
// refused. The serials are tested in order, and the message names the first malformed one.
QString usageProblem(const UpgradeRequest &request, const QStringList &positional)
{
    const bool wantsPackage = request.kind != UpgradeKind::Check;
    if (wantsPackage && positional.size() != 1)
        return QStringLiteral("give one package file (PACKAGE.cross)");
    if (!wantsPackage && !positional.isEmpty())
        return QStringLiteral("unexpected argument ") + positional.first();
    for (const QString &serial : request.serials) {
        if (!isSerialNumber(serial))
            return QStringLiteral("--serial must be a 10-character serial number such as LD010-0006: ") +
                   serial;
    }
    return {};
}

// The request the command line makes; nothing, with the reason printed, when
// it is not understood.
std::optional<UpgradeRequest> requestOf(const CliArguments &arguments, CliContext &context)
{
    UpgradeRequest request;
    request.kind = *kindOf(arguments.lastWord());
    request.serials = arguments.values(QStringLiteral("serial"));
    request.port = arguments.value(QStringLiteral("port"));
    request.current = arguments.value(QStringLiteral("current"));
    // value(0) yields an empty text when no positional argument was given, as for check.
    request.package = arguments.positional().value(0);
    // A non-empty problem is printed as a usage error, and no request is returned.
    if (const QString problem = usageProblem(request, arguments.positional()); !problem.isEmpty()) {
        context.usage(problem);
        return std::nullopt;
    }
    return request;
}

QString orDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// Each empty part prints as "-" so that it still shows between the spaces. For example, a cross
// LD010-0006 with no current text gives "LD010-0006 - -> ...".
QString comparisonLine(const UpgradeCross &cross)
{
    return cross.serial + QLatin1Char(' ') + orDash(cross.current) + QStringLiteral(" -> ") +
           orDash(cross.package) + QLatin1Char(' ') + orDash(compatibilityText(cross.compatibility));
}

// For example, ("fw.bin", 4096, 16) gives "fw.bin 4096 bytes 16 blocks".
QString blocksText(const QString &file, qsizetype bytes, int blocks)
{
    return QStringLiteral("%1 %2 bytes %3 blocks").arg(file).arg(bytes).arg(blocks);
}

QStringList planLines(const CrossPlan &plan)
{
    // A cross that is not sent gets one line giving the reason. Otherwise there is a firmware
    // line, a configuration line only when the plan holds values, and one line per animation.
    if (plan.decision != CrossDecision::Send)
        return {QStringLiteral("  not sent: ") + decisionReason(plan.decision)};
    QStringList lines;
    lines << (plan.firmwareKept
                  ? QStringLiteral("  firmware skipped")
                  : QStringLiteral("  firmware ") +
                        blocksText(plan.firmware->path, plan.firmware->bytes.size(), plan.firmwareBlocks));
    // The four values print comma-separated in the order summer time, maximum brightness, mode and
    // month.
    if (const auto &values = plan.configuration) {
        lines << QStringLiteral("  configuration %1,%2,%3,%4")
                     .arg(values->summerTime)
                     .arg(values->maxBright)
                     .arg(values->mode)
                     .arg(values->month);
    }
    for (const AnimationPlan &animation : plan.animations) {
        lines << QStringLiteral("  animation %1 ").arg(animation.number) +
                     blocksText(animation.file.path, animation.file.bytes.size(), animation.blocks);
    }
    return lines;
}

// An unpacking error is reported through fail. The caller then returns CliFailed without touching
// the port.
std::optional<UpgradePackage> unpack(const UpgradeRequest &request, CliContext &context)
{
    Result<UpgradePackage> unpacked = unpackPackage(request.package, context.home);
    if (!unpacked) {
        context.fail(unpacked.error().message);
        return std::nullopt;
    }
    return std::move(unpacked).value();
}

// The version of every cross, printed one line each; false when one did not answer.
bool checkAll(const UpgradeRequest &request, UpgradeSequence &sequence, CliContext &context,
              QList<UpgradeCross> &crosses)
{
    // Stays true only when every serial answered; an empty serial list leaves it true.
    bool everyOne = true;
    for (const QString &serial : request.serials) {
        const VersionCheck check = sequence.checkVersion(serial);
        // Every serial is appended even without an answer, so crosses holds one entry per serial
        // in request order.
        crosses.append({serial, check.text, {}, {}});
        if (!check.answered) {
            everyOne = false;
            context.out << serial << " no answer\n";
            // A missing answer prints "no answer" on the output and also reports the link result
            // through fail.
            context.fail(serial + QStringLiteral(": ") + describeLinkResult(check.result));
        } else {
            context.out << serial << ' ' << orDash(check.text) << '\n';
        }
        // Flushing after each cross shows its line before the next cross is asked.
        context.out.flush();
    }
    return everyOne;
}

int runCheck(const UpgradeRequest &request, CliContext &context)
{
    PrintingObserver observer(context.out);
    UpgradeLine line(request.port, observer);
    QList<UpgradeCross> crosses;
    return checkAll(request, line.sequence, context, crosses) ? CliOk : CliFailed;
}

int runInspect(const UpgradeRequest &request, CliContext &context)
{
    const std::optional<UpgradePackage> package = unpack(request, context);
    if (!package)
        return CliFailed;
    // Warnings are gathered over all crosses, each text kept once in first-seen order. They are
    // printed on the error output after every cross's lines, and inspect still returns CliOk.
    QStringList warnings;
    for (const QString &serial : request.serials) {
        UpgradeCross cross{serial, request.current, {}, {}};
        comparePackage(cross, *package);
        const CrossPlan plan = planCross(cross, *package);
        context.out << comparisonLine(cross) << '\n';
        for (const QString &line : planLines(plan))
            context.out << line << '\n';
        for (const QString &warning : plan.warnings) {
            if (!warnings.contains(warning))
                warnings << warning;
        }
    }
    for (const QString &warning : std::as_const(warnings))
        context.err << context.errorPrefix() << warning << '\n';
    return CliOk;
}

int runLoad(const UpgradeRequest &request, CliContext &context)
{
    const std::optional<UpgradePackage> package = unpack(request, context);
    if (!package)
        return CliFailed;
    PrintingObserver observer(context.out);
    UpgradeLine line(request.port, observer);
    QList<UpgradeCross> crosses;
    // The check's result does not stop the load. Crosses that did not answer stay in the list with
    // the text their check returned.
    checkAll(request, line.sequence, context, crosses);
    // comparePackage updates each cross against the package before its comparison line is printed
    // and before load receives the list.
    for (UpgradeCross &cross : crosses) {
        comparePackage(cross, *package);
        context.out << comparisonLine(cross) << '\n';
    }
    const LoadOutcome outcome = line.sequence.load(context.home, *package, crosses);
    for (const QString &message : finalMessageLines(outcome))
        context.out << message << '\n';
    // After the final messages, a failure names the cross that failed along with the link's
    // description.
    if (!outcome.failure.ok())
        context.fail(outcome.failedCross + QStringLiteral(": ") + describeLinkResult(outcome.failure));
    // The exit status depends on whether everyCrossUpgraded holds for the number of crosses, which
    // equals the number of serials given.
    return outcome.everyCrossUpgraded(int(crosses.size())) ? CliOk : CliFailed;
}

} // namespace

int runUpgrade(CliContext &context, const CliArguments &arguments)
{
    const std::optional<UpgradeRequest> request = requestOf(arguments, context);
    if (!request)
        return CliUsage;
    switch (request->kind) {
    case UpgradeKind::Check:
        return runCheck(*request, context);
    case UpgradeKind::Inspect:
        return runInspect(*request, context);
    case UpgradeKind::Load:
        return runLoad(*request, context);
    }
    // Reached only for a kind outside the three cases of the switch.
    return CliUsage;
}
