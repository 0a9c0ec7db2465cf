#include "tools/cli/clihistory.h"

#include "app/settings/inifile.h"
#include "program/historymessages.h"
#include "schedule/brightness.h"
#include "schedule/hourstext.h"
#include "schedule/schedulestore.h"
#include "schedule/specialhourstext.h"
#include "tools/cli/settingoptions.h"

#include <QDateTime>

std::unique_ptr<HistoryRecorder> cliHistoryRecorder(const CliContext &context,
                                                    HistoryRecorder::ProgramCopyWriter writeCopy)
{
    return std::make_unique<HistoryRecorder>(
        context.home, [] { return historyNames(HistoryCaptions{}, builtInMessageText); },
        std::move(writeCopy));
}

namespace {

SendHistoryEntry entryTo(const QString &serial, PendingSendKind kind)
{
    SendHistoryEntry entry;
    entry.kind = kind;
    entry.sentAt = QDateTime::currentDateTime();
    entry.crosses = {serial};
    return entry;
}

// The level sent, as the brightness window stores it: automatic 1, or
// manual 2 with the level.
void setBrightness(SendHistoryEntry &entry, BrightnessLevel level)
{
    const bool automatic = level == BrightnessLevel::Automatic;
    entry.brightAutomatic = automatic ? 1 : 2;
    entry.brightLevel = automatic ? 1 : static_cast<int>(level);
}

} // namespace

std::optional<SendHistoryEntry> historyEntryOf(const SettingRequest &request, const HomeFolder &home)
{
    switch (request.kind) {
    case SettingKind::Clock:
        return entryTo(request.serial, PendingSendKind::Clock);
    case SettingKind::Brightness: {
        SendHistoryEntry entry = entryTo(request.serial, PendingSendKind::Brightness);
        setBrightness(entry, request.level);
        return entry;
    }
    case SettingKind::Hours: {
        if (request.program == ProgramKind::Special)
            return std::nullopt;
        SendHistoryEntry entry = entryTo(request.serial, PendingSendKind::OpeningHours);
        entry.hoursText = buildHoursText(loadWeekHours(IniFile(home.settingsFile()).snapshot()));
        return entry;
    }
    case SettingKind::Sync:
    case SettingKind::SwitchOff:
    case SettingKind::SwitchOn:
    case SettingKind::Config:
    case SettingKind::ConfigRead:
    case SettingKind::Block:
    case SettingKind::Outline:
    case SettingKind::Temperature:
    case SettingKind::Driver:
    case SettingKind::Rotation:
        break;
    }
    return std::nullopt;
}

SendHistoryEntry cliHistoryEntry(const HomeFolder &home, PendingSendKind kind, Program program,
                                 const QStringList &crosses, bool synchronised)
{
    const IniValues settings = IniFile(home.settingsFile()).snapshot();
    SendHistoryEntry entry;
    entry.kind = kind;
    entry.program = program;
    entry.sentAt = QDateTime::currentDateTime();
    entry.crosses = crosses;
    entry.synchronised = synchronised;
    const BrightnessChoice bright = loadBrightnessChoice(
        settings, program == Program::Special ? ProgramKind::Special : ProgramKind::Normal);
    entry.brightAutomatic = bright.automatic;
    entry.brightLevel = bright.level;
    entry.hoursText = buildHoursText(loadWeekHours(settings));
    const QDate today = QDate::currentDate();
    SpecialPeriods periods = SpecialPeriods::startingOn(today);
    loadSpecialPeriods(settings, today, periods); // a date that does not read keeps today's
    entry.specialHoursText = buildSpecialHoursText(periods);
    return entry;
}

bool recordCliSend(CliContext &context, const SendHistoryEntry &entry,
                   HistoryRecorder::ProgramCopyWriter writeCopy)
{
    if (const std::optional<QString> error =
            cliHistoryRecorder(context, std::move(writeCopy))->record(entry)) {
        context.fail(*error);
        return false;
    }
    return true;
}
