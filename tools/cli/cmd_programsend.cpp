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
#include "tools/cli/settingoptions.h"

#include <QCommandLineParser>

#include <atomic>
#include <csignal>

namespace {

enum class Use { Frames, Send };

QString commandName(Use use)
{
    return use == Use::Frames ? QStringLiteral("frames program") : QStringLiteral("send program");
}

void addOptions(QCommandLineParser &parser, Use use)
{
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("the program file"),
                                 QStringLiteral("FILE"));
    parser.addOption({QStringLiteral("serial"),
                      QStringLiteral("a chosen cross, in selection order (repeatable, at least one)"),
                      QStringLiteral("SN")});
    parser.addOption({QStringLiteral("special"), QStringLiteral("the file is a special (on-duty) program")});
    parser.addOption(
        {QStringLiteral("id"),
         QStringLiteral("the synchronisation identifier sent to every cross (default 00000-0000)"),
         QStringLiteral("ID")});
    if (use == Use::Send) {
        parser.addOption(
            {QStringLiteral("port"), QStringLiteral("the serial device"), QStringLiteral("DEV")});
        return;
    }
    parser.addOption({QStringLiteral("language"),
                      QStringLiteral("the language the animation numbers are counted in (default: the "
                                     "settings' language)"),
                      QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("animations"),
                      QStringLiteral("the animation list instead of the catalogue of the crosses: the "
                                     "number at each position, comma-separated"),
                      QStringLiteral("LIST")});
    parser.addOption({QStringLiteral("at"),
                      QStringLiteral("the local time of the clock sent and the day of the special periods "
                                     "(default: now)"),
                      QStringLiteral("YYYY-MM-DDTHH:MM[:SS]")});
}

QString description(Use use)
{
    if (use == Use::Frames)
        return QStringLiteral(
            "Read a program file into the home folder as the editor opens one and print the bytes of its "
            "full send to the crosses, in wire order, as hexadecimal, nothing sent and every answer "
            "assumed: each setting command on a line; after each schedule transfer its closing FF 28; "
            "each program transfer as the preamble 55 FF 55, one line per item or page payload and FF 28; "
            "last \"Startdisplay\".");
    return QStringLiteral(
        "Read a program file into the home folder as the editor opens one and send it, with the clock, "
        "brightness and hours of the settings, to the crosses. One line per step as it ends, "
        "tab-separated: SN STEP OUTCOME TRIES MS (STEP sync, clock, brightness, hours, switch-off, "
        "switch-on, program or startdisplay, whose SN is -; OUTCOME ok, failed, port-error or cancelled; "
        "TRIES the frames written for the step, for a program those of its frame that needed most), then "
        "a summary per cross. Exit status 0 only when every step of every cross was acknowledged. "
        "Ctrl-C stops the send after the frame on the wire.");
}

// The command line, or the exit status when it is done with.
std::optional<ProgramSendRequest> parse(Use use, const QStringList &arguments, CliContext &context,
                                        int &status)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description(use));
    addOptions(parser, use);
    if (const auto done = parseCommandArguments(parser, context.command, arguments, context)) {
        status = *done;
        return std::nullopt;
    }
    const auto fail = [&](const QString &message) {
        status = context.usage(message);
        return std::nullopt;
    };
    ProgramSendRequest request;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1 || files[0].isEmpty())
        return fail(QStringLiteral("give one program file"));
    request.file = files[0];
    request.serials = parser.values(QStringLiteral("serial"));
    if (request.serials.isEmpty())
        return fail(QStringLiteral("name at least one cross with --serial SN"));
    for (const QString &serial : request.serials) {
        if (!isSerialNumber(serial))
            return fail(QStringLiteral("--serial must be a 10-character serial number such as LD010-0006"));
    }
    request.program = parser.isSet(QStringLiteral("special")) ? Program::Special : Program::Normal;
    if (parser.isSet(QStringLiteral("id"))) {
        request.syncIdentifier = parser.value(QStringLiteral("id"));
        if (!isTenCharacterAddress(request.syncIdentifier))
            return fail(QStringLiteral("--id must be 10 printable ASCII characters"));
    }
    if (use == Use::Send) {
        request.port = parser.value(QStringLiteral("port"));
        if (request.port.isEmpty())
            return fail(QStringLiteral("give the serial device with --port DEV"));
        return request;
    }
    if (parser.isSet(QStringLiteral("language")))
        request.language = parser.value(QStringLiteral("language"));
    if (parser.isSet(QStringLiteral("animations"))) {
        request.animations = parseAnimationList(parser.value(QStringLiteral("animations")));
        if (!request.animations)
            return fail(QStringLiteral("--animations must be animation numbers separated by commas"));
    }
    if (parser.isSet(QStringLiteral("at"))) {
        const std::optional<QDateTime> at = parseCliTime(parser.value(QStringLiteral("at")));
        if (!at)
            return fail(cliTimeError());
        request.at = *at;
    }
    return request;
}

// The user's Ctrl-C (or a stop signal) during a send: it stops after the
// frame on the wire.
std::atomic<bool> g_stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void requestStop(int)
{
    g_stopRequested.store(true);
}

class StopSignals
{
public:
    StopSignals()
        : m_interrupt(std::signal(SIGINT, requestStop))
        , m_terminate(std::signal(SIGTERM, requestStop))
    {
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
    const SendHistoryEntry entry =
        cliHistoryEntry(context.home, PendingSendKind::Program, request.program, content.crosses,
                        content.syncIdentifier != unsynchronisedIdentifier());
    // The history keeps a copy of the program as it was sent.
    const auto writeCopy = [&context, &request](const QString &path, const SendHistoryEntry &sent) {
        ProgramModel model(context.home.root(), &writeTextPlaceholder);
        const OpenOutcome opened = openProgramFile(context.home, model, request.program, request.file);
        return opened.error.isEmpty() ? writeHistoryProgramCopy(path, model, sent, context.home)
                                      : opened.error;
    };
    if (!recordCliSend(context, entry, writeCopy))
        return CliFailed;
    QtSerialPort port;
    SystemClock clock;
    PortSelection ports = PortSelection::fixedDevice(request.port);
    QuietReporter reporter;
    StepPrinter printer(context.out);
    const StopSignals stopSignals;
    const SendSummary summary = SendSequence(port, clock, ports, reporter).run(content, &printer, [] {
        return g_stopRequested.load();
    });
    context.out << '\n' << summaryText(summary) << '\n';
    return summary.allAcknowledged() ? CliOk : CliFailed;
}

int run(Use use, CliContext &context, const QStringList &arguments)
{
    context.command = commandName(use);
    int status = CliUsage;
    const std::optional<ProgramSendRequest> request = parse(use, arguments, context, status);
    if (!request)
        return status;
    const ProgramSendPreparation prepared = programSendContent(context.home, *request);
    for (const QString &warning : prepared.warnings)
        context.err << context.errorPrefix() << warning << '\n';
    if (!prepared.content)
        return context.fail(prepared.error);
    const SendContent &content = *prepared.content;
    if (use == Use::Send)
        return performSend(context, *request, content);
    const QDateTime at = request->at.isValid() ? request->at : QDateTime::currentDateTime();
    for (const PlannedStep &step : plannedSteps(content)) {
        for (const QByteArray &line : wireLinesOf(content, step, at))
            context.out << hexText(line) << '\n';
    }
    return CliOk;
}

} // namespace

int runFrameProgramCommand(CliContext &context, const QStringList &arguments)
{
    return run(Use::Frames, context, arguments);
}

int runSendProgramCommand(CliContext &context, const QStringList &arguments)
{
    return run(Use::Send, context, arguments);
}
