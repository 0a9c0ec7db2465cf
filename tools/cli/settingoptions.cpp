#include "tools/cli/settingoptions.h"

#include "link/crossmodel.h"
#include "tools/cli/clitime.h"

#include <QRegularExpression>

#include <algorithm>

#include <vector>

namespace {

// The kinds by the name the command line gives them.
const std::vector<std::pair<const char *, SettingKind>> &kinds()
{
    static const std::vector<std::pair<const char *, SettingKind>> table = {
        {"clock", SettingKind::Clock},
        {"sync", SettingKind::Sync},
        {"brightness", SettingKind::Brightness},
        {"hours", SettingKind::Hours},
        {"switch-off", SettingKind::SwitchOff},
        {"switch-on", SettingKind::SwitchOn},
        {"config", SettingKind::Config},
        {"config-read", SettingKind::ConfigRead},
        {"block", SettingKind::Block},
        {"outline", SettingKind::Outline},
        {"temperature", SettingKind::Temperature},
        {"driver", SettingKind::Driver},
        {"rotation", SettingKind::Rotation},
    };
    return table;
}

class Reader
{
public:
    Reader(const CliArguments &arguments, CliContext &context)
        : m_arguments(arguments)
        , m_context(context)
    {
    }

    bool fail(const QString &message)
    {
        m_context.usage(message);
        return false;
    }
    QString value(const char *name) const { return m_arguments.value(QLatin1String(name)); }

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
    const CliArguments &m_arguments;
    CliContext &m_context;
};

bool readKindOptions(SettingRequest &request, Reader &reader, const CliArguments &arguments)
{
    switch (request.kind) {
    case SettingKind::Clock:
        if (!arguments.isSet(QStringLiteral("at")))
            return true; // sent with the time of sending
        return reader.readAt(request.at.emplace());
    case SettingKind::Sync:
        request.syncIdentifier = reader.value("id"); // the unsynchronised group unless given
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
        return !arguments.isSet(QStringLiteral("data")) || reader.readHex("data", request.blockData);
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

std::optional<SettingRequest> parseSettingRequest(SettingUse use, const CliArguments &arguments,
                                                  CliContext &context)
{
    Reader reader(arguments, context);
    const auto entry = std::find_if(kinds().begin(), kinds().end(), [&](const auto &candidate) {
        return arguments.lastWord() == QLatin1String(candidate.first);
    });
    if (entry == kinds().end()) {
        reader.fail(QStringLiteral("unknown kind ") + arguments.lastWord());
        return std::nullopt;
    }
    SettingRequest request;
    request.kind = entry->second;
    request.serial = reader.value("serial");
    request.port = use == SettingUse::Send ? reader.value("port") : QString();
    if (!isTenCharacterAddress(request.serial)) {
        reader.fail(QStringLiteral("--serial must be a 10-character serial number such as LD010-0006"));
        return std::nullopt;
    }
    if (!readKindOptions(request, reader, arguments))
        return std::nullopt;
    return request;
}
