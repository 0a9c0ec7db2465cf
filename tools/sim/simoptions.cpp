/*
 * Turns the simulator's command line into SimOptions or a single error message. The option list is
 * declared once and used both for parsing and for the help text. parseSimOptions first lets
 * QCommandLineParser reject malformed input, then handles help, stray arguments and version in
 * that order. Only after that does it read the crosses and faults through a Reader. Reader keeps
 * the first failed check's message while every later check still runs, so a single error is
 * reported at the end.
 */
#include "tools/sim/simoptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

// kMaxCount is also written out literally in the --drop-ack-frames error message, so changing one
// means changing the other.
constexpr int kMaxCount = 1'000'000;        // frames, bytes, blocks
constexpr int kMaxMilliseconds = 3'600'000; // an hour
constexpr int kMaxSeconds = 86'400;         // a day

} // namespace

QList<QCommandLineOption> simCommandLineOptions()
{
    // The readers below look these options up by their long names as strings, so a renamed option
    // must be renamed in both places.
    return {
        {"serial", "Play the cross with this 10-character serial number (repeatable).", "SN"},
        {"any", "Play every address the line speaks to."},
        {"firmware", "The firmware version the crosses report (default 190826.0).", "YYMMDD.S"},
        {"no-version", "The crosses report no version."},
        {"state", "Write the crosses' state to FILE as JSON after every change.", "FILE"},
        {"log", "Append one JSON line per frame received to FILE.", "FILE"},
        {"pace", "Pace the line at 9600 baud both ways: received bytes are read, and answers sent, "
                 "one line time (1.04 ms) after another."},
        {"exit-after-idle", "End after SECONDS without a byte on the line.", "SECONDS"},
        {"drop-ack", "Fault: no answer to the first N frames.", "N"},
        {"drop-ack-frames", "Fault: no answer to the frames K to L, counted from 1 over the session.", "K-L"},
        {"wrong-ack", "Fault: a wrong answer to the N frames after the dropped ones.", "N"},
        {"ack-delay-ms", "Fault: every answer leaves MS milliseconds late.", "MS"},
        {"stray-bytes", "Fault: N bytes of noise before the first answer.", "N"},
        {"refuse-block", "Fault: refuse the K-th block frame, counted from 1 (repeatable).", "K"},
        {"garbage-after-ack", "Fault: N bytes of noise after every answer.", "N"},
        {"unplug-after", "Fault: after N answered frames, pull the adapter out at the next one.", "N"},
        {"replug-after-ms",
         "After pulling it out, plug a new adapter in after MS (default 500); "
         "its device is printed as another 'port' line.",
         "MS"},
    };
}

QString simDescription()
{
    return QStringLiteral("Virtual LED cross: serves a pseudo-terminal whose device is printed as the first line "
                          "('port /dev/pts/N') and answers as the crosses named there would.");
}

namespace {

void configure(QCommandLineParser &parser)
{
    parser.setApplicationDescription(simDescription());
    // Help and version are declared by hand, so parse() only records them and parseSimOptions
    // decides what they do.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("This help.")});
    parser.addOption({QStringLiteral("version"), QStringLiteral("The simulator's version.")});
    parser.addOptions(simCommandLineOptions());
}

class Reader
{
public:
    explicit Reader(const QCommandLineParser &parser)
        : m_parser(parser)
    {
    }

    // A whole number from `minimum` to `maximum`, when the option is given.
    bool number(const char *name, int minimum, int maximum, int &value)
    {
        // An absent option leaves value untouched and counts as success, so the field keeps its
        // default.
        if (!m_parser.isSet(QLatin1String(name)))
            return true;
        return checkedNumber(m_parser.value(QLatin1String(name)), QLatin1String(name), minimum, maximum,
                             value);
    }

    bool checkedNumber(const QString &text, QLatin1String name, int minimum, int maximum, int &value)
    {
        bool ok = false;
        // Text that is not an int, or a number outside the range (e.g. -1 for a minimum of 0),
        // fails with one message that names both ends of the range.
        const int read = text.toInt(&ok);
        if (!check(ok && read >= minimum && read <= maximum,
                   QStringLiteral("--%1 must be a whole number from %2 to %3")
                       .arg(name)
                       .arg(minimum)
                       .arg(maximum)))
            return false;
        value = read;
        return true;
    }

    bool check(bool condition, const QString &message)
    {
        // Only the first failure's message is kept. The condition is still returned so callers can
        // skip storing a bad value.
        if (!condition && error.isEmpty())
            error = message;
        return condition;
    }

    QString error;

private:
    const QCommandLineParser &m_parser;
};

bool isSerial(const QString &text)
{
    // Exactly ten printable ASCII characters, with the space excluded.
    static const QRegularExpression tenCharacters(QStringLiteral("^[\\x21-\\x7E]{10}$"));
    return tenCharacters.match(text).hasMatch();
}

void readCrosses(const QCommandLineParser &parser, Reader &reader, CrossSetup &crosses)
{
    crosses.serials = parser.values(QStringLiteral("serial"));
    crosses.anyAddress = parser.isSet(QStringLiteral("any"));
    for (const QString &serial : crosses.serials)
        reader.check(isSerial(serial),
                     QStringLiteral("--serial must be 10 printable characters: %1").arg(serial));
    // At least one --serial or --any is required, and both together are allowed.
    reader.check(crosses.anyAddress || !crosses.serials.isEmpty(),
                 QStringLiteral("name the crosses with --serial SN, or play every address with --any"));
    const bool noVersion = parser.isSet(QStringLiteral("no-version"));
    reader.check(!noVersion || !parser.isSet(QStringLiteral("firmware")),
                 QStringLiteral("--firmware and --no-version exclude each other"));
    // With neither option given, the version stays at whatever CrossSetup starts with.
    if (noVersion)
        crosses.version.reset();
    if (parser.isSet(QStringLiteral("firmware"))) {
        // A failed parse leaves the version empty, but the recorded error keeps these options from
        // being returned.
        crosses.version = parseVersion(parser.value(QStringLiteral("firmware")));
        reader.check(crosses.version.has_value(), QStringLiteral("--firmware must look like 190826.0"));
    }
    for (const QString &text : parser.values(QStringLiteral("refuse-block"))) {
        int ordinal = 0;
        // Each --refuse-block is checked on its own: a bad one records the error and is not
        // appended, while valid ones still are.
        if (reader.checkedNumber(text, QLatin1String("refuse-block"), 1, kMaxCount, ordinal))
            crosses.refusedBlocks.append(ordinal);
    }
}

// "K-L": frames K to L, 1 <= K <= L <= kMaxCount.
std::optional<std::pair<int, int>> frameRange(const QString &text)
{
    // At most nine digits on each side, so toInt cannot overflow before the range check. "3-5"
    // gives frames 3 to 5, while "5-3", "0-2" or text of another shape give nothing.
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,9})-(\\d{1,9})$"));
    const QRegularExpressionMatch match = shape.match(text);
    const int first = match.captured(1).toInt();
    const int last = match.captured(2).toInt();
    if (!match.hasMatch() || first < 1 || last < first || last > kMaxCount)
        return std::nullopt;
    return std::pair{first, last};
}

void readFaults(const QCommandLineParser &parser, Reader &reader, SimOptions &options)
{
    FaultSettings &faults = options.faults;
    // Each number is written into its field only when it is given and valid. replug-after-ms is
    // read here along with the faults, although it is stored in SimOptions.
    reader.number("drop-ack", 0, kMaxCount, faults.dropAcks);
    reader.number("wrong-ack", 0, kMaxCount, faults.wrongAcks);
    reader.number("ack-delay-ms", 0, kMaxMilliseconds, faults.ackDelayMs);
    reader.number("stray-bytes", 0, kMaxCount, faults.strayBytes);
    reader.number("garbage-after-ack", 0, kMaxCount, faults.garbageAfterAck);
    reader.number("replug-after-ms", 0, kMaxMilliseconds, options.replugAfterMs);
    if (parser.isSet(QStringLiteral("drop-ack-frames"))) {
        faults.dropAckFrames = frameRange(parser.value(QStringLiteral("drop-ack-frames")));
        reader.check(
            faults.dropAckFrames.has_value(),
            QStringLiteral("--drop-ack-frames must be two frame numbers K-L with 1 <= K <= L <= 1000000"));
    }
    // A local is used so that the optional is set only when the option is given and valid; 0 is
    // accepted.
    int unplugAfter = 0;
    if (parser.isSet(QStringLiteral("unplug-after")) &&
        reader.number("unplug-after", 0, kMaxCount, unplugAfter))
        faults.unplugAfter = unplugAfter;
}

} // namespace

std::optional<VersionBytes> parseVersion(const QString &text)
{
    // Each digit pair is read as hex so its digits reappear in the byte, e.g. "26" becomes 0x26.
    // The part after the dot is decimal and capped at 255, so "190826.12" ends in 0x0C.
    static const QRegularExpression shape(QStringLiteral("^(\\d\\d)(\\d\\d)(\\d\\d)\\.(\\d{1,3})$"));
    const QRegularExpressionMatch match = shape.match(text);
    const int sub = match.captured(4).toInt();
    if (!match.hasMatch() || sub > 255)
        return std::nullopt;
    const auto packed = [&](int group) { return std::uint8_t(match.captured(group).toUInt(nullptr, 16)); };
    return VersionBytes{packed(1), packed(2), packed(3), std::uint8_t(sub)};
}

ParsedSimOptions parseSimOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    configure(parser);
    ParsedSimOptions parsed;
    // An unknown option or a missing value ends the parse here with the parser's own error text.
    if (!parser.parse(arguments)) {
        parsed.error = parser.errorText();
        return parsed;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        parsed.helpRequested = true;
        return parsed;
    }
    // Stray arguments are refused before --version is looked at, so "--version extra" is an error,
    // while "--help extra" still prints the help.
    if (!parser.positionalArguments().isEmpty()) {
        parsed.error = QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first());
        return parsed;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        parsed.versionRequested = true;
        return parsed;
    }
    SimOptions options;
    Reader reader(parser);
    readCrosses(parser, reader, options.crosses);
    readFaults(parser, reader, options);
    // The idle timeout must be at least one second; when the option is absent,
    // exitAfterIdleSeconds stays empty.
    int idle = 0;
    if (parser.isSet(QStringLiteral("exit-after-idle")) &&
        reader.number("exit-after-idle", 1, kMaxSeconds, idle))
        options.exitAfterIdleSeconds = idle;
    // For an absent option value() returns an empty string, so stateFile and logFile are then
    // empty.
    options.stateFile = parser.value(QStringLiteral("state"));
    options.logFile = parser.value(QStringLiteral("log"));
    options.pace = parser.isSet(QStringLiteral("pace"));
    // Every value has been read by this point, and any recorded error discards the whole set of
    // options.
    if (!reader.error.isEmpty())
        parsed.error = reader.error;
    else
        parsed.options = options;
    return parsed;
}

QString simOptionsHelp()
{
    // A fresh parser configured the same way produces the help text without parsing any arguments.
    QCommandLineParser parser;
    configure(parser);
    return parser.helpText();
}
