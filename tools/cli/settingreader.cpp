/*
 * Reads and checks the values of the setting options for SettingOptionReader. Each read method
 * returns true on success. On a bad value, fail passes the reason to the context's usage and
 * returns false, so callers chain reads with && and stop at the first failure.
 */
#include "tools/cli/settingreader.h"

#include "tools/cli/clitime.h"

#include <QRegularExpression>

namespace {

// This supplies only the wording of the error; the range actually checked comes from
// hardwareValueRange.
QString hardwareValueChoices(HardwareOption option)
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

} // namespace

SettingOptionReader::SettingOptionReader(const CliArguments &arguments, CliContext &context)
    : m_arguments(arguments)
    , m_context(context)
{
}

bool SettingOptionReader::fail(const QString &message)
{
    m_context.usage(message);
    return false;
}

bool SettingOptionReader::readProgram(ProgramKind &program)
{
    const QString text = value("program");
    // Matching is exact and case-sensitive, so "Normal" fails.
    if (text == QLatin1String("normal") || text == QLatin1String("special")) {
        program = text == QLatin1String("normal") ? ProgramKind::Normal : ProgramKind::Special;
        return true;
    }
    return fail(QStringLiteral("--program must be normal or special"));
}

bool SettingOptionReader::readLevel(BrightnessLevel &level)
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

bool SettingOptionReader::readValues(ConfigurationValues &values)
{
    // Example: "1, 2,3,255" gives four bytes; "1,2,3", "1,2,3,256" and "a,2,3,4" all fail.
    const QStringList parts = value("values").split(QLatin1Char(','));
    std::uint8_t bytes[4] = {};
    bool ok = parts.size() == 4;
    for (int i = 0; ok && i < 4; ++i) {
        const int number = parts[i].trimmed().toInt(&ok);
        ok = ok && number >= 0 && number <= 255;
        // When a part fails, the write goes to slot 0 and the loop stops, so values is left as it
        // was.
        bytes[ok ? i : 0] = std::uint8_t(number);
    }
    if (!ok)
        return fail(QStringLiteral("--values must be four numbers 0..255 separated by commas"));
    values = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return true;
}

bool SettingOptionReader::readHardwareValue(HardwareOption option, int &value)
{
    const HardwareValueRange range = hardwareValueRange(option);
    bool ok = false;
    // Base 10 only, so "0x1" fails. value is assigned before the range check, even when the read
    // fails.
    value = this->value("value").toInt(&ok, 10);
    if (ok && range.contains(value))
        return true;
    return fail(QStringLiteral("--value of %1 must be %2")
                    .arg(hardwareOptionName(option), hardwareValueChoices(option)));
}

bool SettingOptionReader::readAt(QDateTime &at)
{
    const std::optional<QDateTime> time = parseCliTime(value("at"));
    if (!time)
        return fail(cliTimeError());
    at = *time;
    return true;
}

bool SettingOptionReader::readHex(const char *name, QByteArray &bytes)
{
    QString text = value(name);
    // Spaces are removed first, then one 0x prefix: "0x E4 00" becomes "E400", two bytes. An odd
    // number of digits such as "E40" fails, and an empty text passes as no bytes.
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
