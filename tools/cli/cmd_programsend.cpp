// veltrano-cli frames program and send program: the full send of a program
// file to chosen crosses, printed as its bytes or performed on a port.

#include "link/clock.h"
#include "link/crossmodel.h"
#include "link/framecodec.h"
#include "link/portdiscovery.h"
#include "link/qtserialport.h"
#include "link/sendsequence.h"
#include "program/historyprogramcopy.h"
#include "program/placeholderpicture.h"
#include "tools/cli/clihistory.h"
#include "tools/cli/clitime.h"
#include "tools/cli/commands.h"
#include "tools/cli/programfiletools.h"
#include "tools/cli/programsendcontent.h"

#include <atomic>
#include <csignal>

namespace {

// Frames prints the wire bytes of each planned step; Send records the send in the history and
// performs it on a port.
enum class Use { Frames, Send };

// The request of the command line; nothing, with the reason printed, when
// it is not understood.
std::optional<ProgramSendRequest> parse(Use use, const CliArguments &arguments, CliContext &context)
{
    // Each failure prints a usage message and returns nothing, so parsing ends at the first wrong
    // option.
    const auto fail = [&](const QString &message) {
        context.usage(message);
        return std::nullopt;
    };
    ProgramSendRequest request;
    const QStringList files = arguments.positional();
    // Exactly one non-empty positional argument names the program file.
    if (files.size() != 1 || files[0].isEmpty())
        return fail(QStringLiteral("give one program file"));
    request.file = files[0];
    request.serials = arguments.values(QStringLiteral("serial"));
    for (const QString &serial : request.serials) {
        if (!isSerialNumber(serial))
            return fail(QStringLiteral("--serial must be a 10-character serial number such as LD010-0006"));
    }
    request.program = arguments.isSet(QStringLiteral("special")) ? Program::Special : Program::Normal;
    // When --id is given, it is a synchronisation identifier held to the same 10-character rule as
    // serial numbers.
    if (arguments.isSet(QStringLiteral("id"))) {
        request.syncIdentifier = arguments.value(QStringLiteral("id"));
        if (!isSerialNumber(request.syncIdentifier)) // an address like a serial number
            return fail(QStringLiteral("--id must be 10 printable ASCII characters"));
    }
    // A send needs only the port; --language, --animations and --at apply to printed frames alone
    // and are not read here.
    if (use == Use::Send) {
        request.port = arguments.value(QStringLiteral("port"));
        return request;
    }
    if (arguments.isSet(QStringLiteral("language")))
        request.language = arguments.value(QStringLiteral("language"));
    if (arguments.isSet(QStringLiteral("animations"))) {
        request.animations = parseAnimationList(arguments.value(QStringLiteral("animations")));
        if (!request.animations)
            return fail(QStringLiteral("--animations must be animation numbers separated by commas"));
    }
    // --at fixes the time written into the frames; without it, run() uses the current time.
    if (arguments.isSet(QStringLiteral("at"))) {
        const std::optional<QDateTime> at = parseCliTime(arguments.value(QStringLiteral("at")));
        if (!at)
            return fail(cliTimeError());
        request.at = *at;
    }
    return request;
}

// The user's Ctrl-C (or a stop signal) during a send: it stops after the
// frame on the wire.
std::atomic<bool> g_stopRequested{false};
// The flag must be lock-free because a signal handler writes it.
static_assert(std::atomic<bool>::is_always_lock_free);

// Only sets the flag; the stop callback given to SendSequence::run() reads it.
extern "C" void requestStop(int)
{
    g_stopRequested.store(true);
}

// Installs requestStop for SIGINT and SIGTERM for its lifetime and restores the previous handlers
// when destroyed.
class StopSignals
{
public:
    StopSignals()
        : m_interrupt(std::signal(SIGINT, requestStop))
        , m_terminate(std::signal(SIGTERM, requestStop))
    {
        // A stop left over from an earlier send does not carry into this one.
        g_stopRequested.store(false);
    }
    ~StopSignals()
    {
        std::signal(SIGINT, m_interrupt);
        std::signal(SIGTERM, m_terminate);
    }

private:
    void (*m_interrupt)(int);
    void (*m_terminate)(int);
};

// Prints each step as it ends.
class StepPrinter final : public SendObserver
{
public:
    explicit StepPrinter(QTextStream &out)
        : m_out(out)
    {
    }
    void stepReported(const StepReport &report) override
    {
        // Fields are serial ("-" for a step without one), step name, outcome, tries and time,
        // tab-separated; the flush shows each step while the send goes on.
        m_out << (report.step.serial.isEmpty() ? QStringLiteral("-") : report.step.serial) << '\t'
              << sendStepName(report.step.step) << '\t' << stepOutcomeName(report.outcome) << '\t'
              << report.tries << '\t' << report.time.count() << '\n';
        m_out.flush();
    }

private:
    QTextStream &m_out;
};

// The windows' reports have no place on the command line: the steps and the
// summary say it all.
class QuietReporter final : public LinkReporter
{
public:
    void progress(int) override {}
    void tryFailed(int, const LinkResult &) override {}
    void stepFinished(const QString &, const LinkResult &) override {}
};

int performSend(CliContext &context, const ProgramSendRequest &request, const SendContent &content)
{
    // The entry records whether the content carries a synchronisation identifier other than the
    // unsynchronised one.
    const SendHistoryEntry entry =
        cliHistoryEntry(context.home, PendingSendKind::Program, request.program, content.crosses,
                        content.syncIdentifier != unsynchronisedIdentifier());
    // The history keeps a copy of the program as it was sent.
    const auto writeCopy = [&context, &request](const QString &path, const SendHistoryEntry &sent) {
        ProgramModel model(context.home.root(), &writeTextPlaceholder);
        const Result<OpenedProgram> opened =
            openProgramFile(context.home, model, request.program, request.file);
        // The program file is opened again with text placeholders to write the copy; an open
        // failure becomes the copy's failure.
        return opened ? writeHistoryProgramCopy(path, model, sent, context.home) : Failure{opened.error()};
    };
    // Nothing is sent unless the history entry and its copy were recorded.
    if (!recordCliSend(context, entry, writeCopy))
        return CliFailed;
    QtSerialPort port;
    SystemClock clock;
    // The port is fixed to --port instead of being discovered.
    PortSelection ports = PortSelection::fixedDevice(request.port);
    QuietReporter reporter;
    StepPrinter printer(context.out);
    const StopSignals stopSignals;
    const SendSummary summary = SendSequence(port, clock, ports, reporter).run(content, &printer, [] {
        return g_stopRequested.load();
    });
    context.out << '\n' << summaryText(summary) << '\n';
    // The summary prints even after a stop; the command succeeds only when every step was
    // acknowledged.
    return summary.allAcknowledged() ? CliOk : CliFailed;
}

int run(Use use, CliContext &context, const CliArguments &arguments)
{
    const std::optional<ProgramSendRequest> request = parse(use, arguments, context);
    if (!request)
        return CliUsage;
    // Warnings are printed before the content error, so both show when preparation fails.
    const ProgramSendPreparation prepared = programSendContent(context.home, *request);
    for (const QString &warning : prepared.warnings)
        context.err << context.errorPrefix() << warning << '\n';
    if (!prepared.content)
        return context.fail(prepared.content.error().message);
    const SendContent &content = *prepared.content;
    if (use == Use::Send)
        return performSend(context, *request, content);
    const QDateTime at = request->at.isValid() ? request->at : QDateTime::currentDateTime();
    // Each planned step's wire lines print as hex text, one per line, in plan order.
    for (const PlannedStep &step : plannedSteps(content)) {
        for (const QByteArray &line : wireLinesOf(content, step, at))
            context.out << hexText(line) << '\n';
    }
    return CliOk;
}

} // namespace

// Prints the frames without opening a port.
int runFrameProgramCommand(CliContext &context, const CliArguments &arguments)
{
    return run(Use::Frames, context, arguments);
}

// Records the send, then performs it on --port.
int runSendProgramCommand(CliContext &context, const CliArguments &arguments)
{
    return run(Use::Send, context, arguments);
}
