#include "tools/cli/settingtexts.h"

#include "app/settings/homefolder.h"
#include "app/settings/inifile.h"
#include "link/settingcommands.h"
#include "tools/cli/settingoptions.h"

#include <algorithm>

namespace {

const QString kTime = QStringLiteral("time");
constexpr int kDays = 7;
constexpr int kInstants = 6;

QByteArray padded(const QString &field)
{
    return field.rightJustified(2, QLatin1Char('0')).toLatin1();
}

QByteArray dayText(const IniValues &settings, int day)
{
    if (settings.readBool(kTime, QStringLiteral("non-stop%1").arg(day), false))
        return QByteArrayLiteral("00002359") + QByteArrayLiteral("23590000");
    QByteArray text;
    for (int period = 1; period <= 2; ++period) {
        const QString suffix = QStringLiteral("%1.%2").arg(day).arg(period);
        text += padded(settings.readString(kTime, QStringLiteral("starth") + suffix, QStringLiteral("09")));
        text += padded(settings.readString(kTime, QStringLiteral("startm") + suffix, QStringLiteral("00")));
        text += padded(settings.readString(kTime, QStringLiteral("endh") + suffix, QStringLiteral("17")));
        text += padded(settings.readString(kTime, QStringLiteral("endm") + suffix, QStringLiteral("00")));
    }
    return text;
}

QByteArray switchTime(const IniValues &settings, const QString &hourKey, const QString &minuteKey,
                      const QString &hourDefault)
{
    return padded(settings.readString(kTime, hourKey, hourDefault)) +
           padded(settings.readString(kTime, minuteKey, QStringLiteral("00")));
}

} // namespace

NormalHoursTexts normalHoursFromSettings(const IniValues &settings)
{
    NormalHoursTexts texts;
    for (int day = 1; day <= kDays; ++day)
        texts.timeness += dayText(settings, day);
    if (settings.readBool(kTime, QStringLiteral("NormalCheck"), false)) {
        texts.timeStop = switchTime(settings, QStringLiteral("NormalCloseth"),
                                    QStringLiteral("NormalClosetm"), QStringLiteral("18"));
        texts.timeStart = switchTime(settings, QStringLiteral("NormalStartth"),
                                     QStringLiteral("NormalStarttm"), QStringLiteral("09"));
    } else {
        texts.timeStop = switchTimeUnused();
        texts.timeStart = switchTimeUnused();
    }
    return texts;
}

std::optional<QByteArray> specialHoursFromSettings(const IniValues &settings, const QDate &today,
                                                   QString *error)
{
    QByteArray instants[kInstants];
    for (int instant = 1; instant <= kInstants; ++instant) {
        const QString stored =
            settings.readString(kTime, QStringLiteral("SpecialTimeYear%1").arg(instant), QString());
        QDate date = today;
        if (!stored.isEmpty()) {
            const QDate read = QDate::fromString(stored, QLatin1String(IniValues::DateFormat));
            if (!read.isValid()) {
                if (error)
                    *error = QLatin1String(IniValues::DateFormat);
                return std::nullopt;
            }
            date = std::max(read, today);
        }
        const auto field = [&](int index) {
            return settings
                .readString(kTime, QStringLiteral("SpecialTime%1").arg(index), QStringLiteral("00"))
                .toLatin1();
        };
        instants[instant - 1] = date.toString(QStringLiteral("yyyyMMdd")).toLatin1() +
                                field(2 * instant - 1) + field(2 * instant);
    }
    QByteArray text;
    for (int row = 1; row <= kInstants / 2; ++row) {
        const bool unused =
            settings.readString(kTime, QStringLiteral("SpecialTimeCheck%1").arg(row), "0") == "1";
        text += instants[2 * row - 2];
        text += unused ? instants[2 * row - 2] : instants[2 * row - 1];
    }
    return text;
}

std::optional<QByteArray> scheduleTextFor(const SettingRequest &request, const HomeFolder &home,
                                          QString *error)
{
    const IniValues settings = IniFile(home.settingsFile()).snapshot();
    switch (request.kind) {
    case SettingKind::Hours:
        if (request.program == ProgramKind::Special)
            return specialHoursFromSettings(settings, QDate::currentDate(), error);
        return normalHoursFromSettings(settings).timeness;
    case SettingKind::SwitchOff:
        return normalHoursFromSettings(settings).timeStop;
    case SettingKind::SwitchOn:
        return normalHoursFromSettings(settings).timeStart;
    case SettingKind::Clock:
    case SettingKind::Sync:
    case SettingKind::Brightness:
    case SettingKind::Config:
    case SettingKind::ConfigRead:
    case SettingKind::Block:
        break;
    }
    if (error)
        *error = QStringLiteral("this setting has no schedule text");
    return std::nullopt;
}
