#include "tools/cli/settingoptions.h"

#include "link/crossmodel.h"
#include "tools/cli/clitime.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>

#include <vector>

namespace {

struct KindEntry {
    const char *name;
    SettingKind kind;
    QStringList required; // besides --serial
    QStringList optional;
    bool sendable;
};

const std::vector<KindEntry> &kinds()
{
    static const std::vector<KindEntry> table = {
        {"clock", SettingKind::Clock, {}, {}, true},
        {"sync", SettingKind::Sync, {}, {"id"}, true},
        {"brightness", SettingKind::Brightness, {"program", "level"}, {}, true},
        {"hours", SettingKind::Hours, {"program"}, {}, true},
        {"switch-off", SettingKind::SwitchOff, {}, {}, true},
        {"switch-on", SettingKind::SwitchOn, {}, {}, true},
        {"config", SettingKind::Config, {"values"}, {}, true},
        {"config-read", SettingKind::ConfigRead, {}, {}, false},
        {"block", SettingKind::Block, {"command"}, {"data"}, false},
        {"outline", SettingKind::Outline, {"value"}, {}, true},
        {"temperature", SettingKind::Temperature, {"value"}, {}, true},
        {"driver", SettingKind::Driver, {"value"}, {}, true},
        {"rotation", SettingKind::Rotation, {"value"}, {}, true},
    };
    return table;
}

QString kindNames(SettingUse use)
{
    QStringList names;
    for (const KindEntry &entry : kinds()) {
        if (use == SettingUse::Frame || entry.sendable)
            names << QLatin1String(entry.name);
    }
    return names.join(QStringLiteral(", "));
}

class Reader
{
public:
    Reader(QCommandLineParser &parser, CliContext &context, QString command)
        : m_parser(parser)
        , m_context(context)
        , m_command(std::move(command))
    {
    }

    bool fail(const QString &message)
    {
        m_context.err << "veltrano-cli " << m_command << ": " << message << '\n';
        return false;
    }
    QString value(const char *name) const { return m_parser.value(QLatin1String(name)); }

    bool readProgram(ProgramKind &program)
    {
        const QString text = value("program");
        if (text == QLatin1String("normal") || text == QLatin1String("special")) {
            program = text == QLatin1String("normal") ? ProgramKind::Normal : ProgramKind::Special;
            return true;
        }
        return fail(QStringLiteral("--program must be normal or special"));
    }

    bool readLevel(BrightnessLevel &level)
    {
        const QString text = value("level");
        const std::pair<const char *, BrightnessLevel> levels[] = {{"auto", BrightnessLevel::Automatic},
                                                                   {"low", BrightnessLevel::Low},
                                                                   {"normal", BrightnessLevel::Normal},
                                                                   {"high", BrightnessLevel::High}};
        for (const auto &[name, candidate] : levels) {
            if (text == QLatin1String(name)) {
                level = candidate;
                return true;
            }
        }
        return fail(QStringLiteral("--level must be auto, low, normal or high"));
    }

    bool readValues(ConfigurationValues &values)
    {
        const QStringList parts = value("values").split(QLatin1Char(','));
        std::uint8_t bytes[4] = {};
        bool ok = parts.size() == 4;
        for (int i = 0; ok && i < 4; ++i) {
            const int number = parts[i].trimmed().toInt(&ok);
            ok = ok && number >= 0 && number <= 255;
            bytes[ok ? i : 0] = std::uint8_t(number);
        }
        if (!ok)
            return fail(QStringLiteral("--values must be four numbers 0..255 separated by commas"));
        values = {bytes[0], bytes[1], bytes[2], bytes[3]};
        return true;
    }

    // The window's choice, in the option's range.
    bool readHardwareValue(HardwareOption option, int &value)
    {
        const HardwareValueRange range = hardwareValueRange(option);
        bool ok = false;
        value = this->value("value").toInt(&ok, 10);
        if (ok && range.contains(value))
            return true;
        return fail(QStringLiteral("--value of %1 must be %2")
                        .arg(hardwareOptionName(option), hardwareValueChoices(option)));
    }

    static QString hardwareValueChoices(HardwareOption option)
    {
        switch (option) {
        case HardwareOption::Outline:
            return QStringLiteral("0 or 1");
        case HardwareOption::Temperature:
            return QStringLiteral("-10..10");
        case HardwareOption::DriverStyle:
            return QStringLiteral("0 (DM13) or 1 (595)");
        case HardwareOption::Rotation:
            return QStringLiteral("0, 1 or 2");
        }
        return {};
    }

    bool readAt(QDateTime &at)
    {
        const std::optional<QDateTime> time = parseCliTime(value("at"));
        if (!time)
            return fail(cliTimeError());
        at = *time;
        return true;
    }

    bool readHex(const char *name, QByteArray &bytes)
    {
        QString text = value(name);
        text.remove(QLatin1Char(' '));
        if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            text = text.mid(2);
        static const QRegularExpression hexDigits(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
        if (!hexDigits.match(text).hasMatch())
            return fail(
                QStringLiteral("--%1 must be hexadecimal bytes such as \"00 00\"").arg(QLatin1String(name)));
        bytes = QByteArray::fromHex(text.toLatin1());
        return true;
    }

private:
    QCommandLineParser &m_parser;
    CliContext &m_context;
    QString m_command;
};

QList<QCommandLineOption> settingOptions(SettingUse use)
{
    QList<QCommandLineOption> options = {
        {"serial", "the cross's 10-character serial number", "SN"},
        {"id", "sync: the group identifier (default 00000-0000)", "ID"},
        {"program", "brightness, hours: normal or special", "KIND"},
        {"level", "brightness: auto, low, normal or high", "LEVEL"},
        {"values", "config: summer time, maximum brightness, mode, month count", "A,B,C,D"},
        {"value",
         "outline 0|1, temperature -10..10, driver 0 (DM13)|1 (595), rotation 0|1|2 (as the port window "
         "offers them)",
         "V"},
    };
    if (use == SettingUse::Frame) {
        options << QCommandLineOption("at", "clock: the local time sent", "YYYY-MM-DDTHH:MM[:SS]")
                << QCommandLineOption("command", "block: the block command", "HEX")
                << QCommandLineOption("data", "block: the data (default 00 00 for E1, E3, E4)", "HEX");
    } else {
        options << QCommandLineOption("port", "the serial device (default: discovery, else commport)", "DEV");
    }
    return options;
}

bool checkOptions(const KindEntry &entry, SettingUse use, QCommandLineParser &parser, Reader &reader)
{
    QStringList allowed = entry.required + entry.optional + QStringList{"serial"};
    if (use == SettingUse::Frame && entry.kind == SettingKind::Clock)
        allowed << QStringLiteral("at");
    if (use == SettingUse::Send)
        allowed << QStringLiteral("port");
    QStringList required = entry.required + QStringList{"serial"};
    if (use == SettingUse::Frame && entry.kind == SettingKind::Clock)
        required << QStringLiteral("at");
    for (const QString &name : parser.optionNames()) {
        if (!allowed.contains(name))
            return reader.fail(
                QStringLiteral("--%1 does not apply to %2").arg(name, QLatin1String(entry.name)));
    }
    for (const QString &name : required) {
        if (!parser.isSet(name))
            return reader.fail(QStringLiteral("%1 needs --%2").arg(QLatin1String(entry.name), name));
    }
    return true;
}

bool readKindOptions(SettingRequest &request, Reader &reader, const QCommandLineParser &parser)
{
    switch (request.kind) {
    case SettingKind::Clock:
        if (!parser.optionNames().contains(QStringLiteral("at")))
            return true; // sent with the time of sending
        return reader.readAt(request.at.emplace());
    case SettingKind::Sync:
        request.syncIdentifier = parser.isSet("id") ? reader.value("id") : unsynchronisedIdentifier();
        return isTenCharacterAddress(request.syncIdentifier) ||
               reader.fail(QStringLiteral("--id must be 10 printable ASCII characters without a space"));
    case SettingKind::Brightness:
        return reader.readProgram(request.program) && reader.readLevel(request.level);
    case SettingKind::Hours:
        return reader.readProgram(request.program);
    case SettingKind::SwitchOff:
    case SettingKind::SwitchOn:
    case SettingKind::ConfigRead:
        return true;
    case SettingKind::Config:
        return reader.readValues(request.values);
    case SettingKind::Outline:
    case SettingKind::Temperature:
    case SettingKind::Driver:
    case SettingKind::Rotation:
        return reader.readHardwareValue(*hardwareOptionOf(request.kind), request.hardwareValue);
    case SettingKind::Block: {
        QByteArray command;
        if (!reader.readHex("command", command))
            return false;
        if (command.size() != 1)
            return reader.fail(QStringLiteral("--command must be one hexadecimal byte such as E4"));
        request.blockCommand = static_cast<BlockCommand>(static_cast<std::uint8_t>(command[0]));
        const bool plain = request.blockCommand == BlockCommand::BeginUpgrade ||
                           request.blockCommand == BlockCommand::EndUpgrade ||
                           request.blockCommand == BlockCommand::VersionQuery;
        request.blockData = plain ? emptyBlockData() : QByteArray();
        return !parser.isSet("data") || reader.readHex("data", request.blockData);
    }
    }
    return false;
}

} // namespace

std::optional<HardwareOption> hardwareOptionOf(SettingKind kind)
{
    switch (kind) {
    case SettingKind::Outline:
        return HardwareOption::Outline;
    case SettingKind::Temperature:
        return HardwareOption::Temperature;
    case SettingKind::Driver:
        return HardwareOption::DriverStyle;
    case SettingKind::Rotation:
        return HardwareOption::Rotation;
    case SettingKind::Clock:
    case SettingKind::Sync:
    case SettingKind::Brightness:
    case SettingKind::Hours:
    case SettingKind::SwitchOff:
    case SettingKind::SwitchOn:
    case SettingKind::Config:
    case SettingKind::ConfigRead:
    case SettingKind::Block:
        return std::nullopt;
    }
    return std::nullopt;
}

bool isTenCharacterAddress(const QString &text)
{
    return isSerialNumber(text);
}

static void prepareSettingParser(QCommandLineParser &parser, SettingUse use)
{
    parser.setApplicationDescription(use == SettingUse::Frame
                                         ? QStringLiteral("Print a frame as it goes on the wire.")
                                         : QStringLiteral("Send a setting to a cross over a serial port."));
    parser.addPositionalArgument(QStringLiteral("kind"), kindNames(use), QStringLiteral("KIND"));
    parser.addOptions(settingOptions(use));
}

bool printedSettingHelp(SettingUse use, const QStringList &arguments, CliContext &context)
{
    if (!arguments.contains(QLatin1String("--help")) && !arguments.contains(QLatin1String("-h")))
        return false;
    QCommandLineParser parser;
    prepareSettingParser(parser, use);
    addCommandHelpOption(parser);
    context.out << commandHelpText(parser, use == SettingUse::Frame ? QStringLiteral("frame")
                                                                    : QStringLiteral("send"));
    return true;
}

std::optional<SettingRequest> parseSettingRequest(SettingUse use, const QStringList &arguments,
                                                  CliContext &context)
{
    const QString command = use == SettingUse::Frame ? QStringLiteral("frame") : QStringLiteral("send");
    QCommandLineParser parser;
    prepareSettingParser(parser, use);
    if (parseCommandArguments(parser, command, arguments, context))
        return std::nullopt; // not understood (help is printed before, by printedSettingHelp)

    Reader reader(parser, context, command);
    const QStringList positional = parser.positionalArguments();
    const auto entry = std::find_if(kinds().begin(), kinds().end(), [&](const KindEntry &candidate) {
        return positional.size() == 1 && positional[0] == QLatin1String(candidate.name) &&
               (use == SettingUse::Frame || candidate.sendable);
    });
    if (entry == kinds().end()) {
        reader.fail(QStringLiteral("give one of: ") + kindNames(use));
        return std::nullopt;
    }
    SettingRequest request;
    request.kind = entry->kind;
    request.serial = reader.value("serial");
    request.port = use == SettingUse::Send ? reader.value("port") : QString();
    if (!checkOptions(*entry, use, parser, reader))
        return std::nullopt;
    if (!isTenCharacterAddress(request.serial)) {
        reader.fail(QStringLiteral("--serial must be a 10-character serial number such as LD010-0006"));
        return std::nullopt;
    }
    if (!readKindOptions(request, reader, parser))
        return std::nullopt;
    return request;
}
