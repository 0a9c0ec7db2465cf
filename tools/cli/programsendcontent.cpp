#include "tools/cli/programsendcontent.h"

#include "app/animationcatalogueloader.h"
#include "app/settings/inifile.h"
#include "link/pagepictureloader.h"
#include "link/programpreparation.h"
#include "link/settingcommands.h"
#include "program/placeholderpicture.h"
#include "schedule/brightness.h"
#include "schedule/hourstext.h"
#include "schedule/schedulestore.h"
#include "schedule/specialhourstext.h"
#include "tools/cli/catalogueargs.h"
#include "tools/cli/programfiletools.h"

namespace {

ProgramKind kindOf(Program program)
{
    return program == Program::Special ? ProgramKind::Special : ProgramKind::Normal;
}

// The brightness and hours texts as the brightness and hours windows make
// them when validated with what the settings hold.
bool fillSettingTexts(const HomeFolder &home, const ProgramSendRequest &request, const QDate &today,
                      SendContent &content, QString &error)
{
    const IniValues settings = IniFile(home.settingsFile()).snapshot();
    const ProgramKind kind = kindOf(request.program);
    content.brightness =
        brightnessOkField(kind, brightnessIndex(loadBrightnessChoice(settings, kind)).value_or(0));
    if (kind == ProgramKind::Normal) {
        const WeekSendFields fields = buildWeekSendFields(loadWeekHours(settings));
        content.timeness = fields.timeness.toLatin1();
        content.timeStop = fields.timeStop.toLatin1();
        content.timeStart = fields.timeStart.toLatin1();
        return true;
    }
    SpecialPeriods periods = SpecialPeriods::startingOn(today);
    if (const ScheduleResult loaded = loadSpecialPeriods(settings, today, periods); !loaded) {
        error = loaded.message();
        return false;
    }
    content.timeness = buildSpecialTimeness(periods).toLatin1();
    return true;
}

AnimationCoding codingFor(const HomeFolder &home, const ProgramSendRequest &request)
{
    AnimationCoding coding;
    const QString language = request.language.isEmpty() ? settingsLanguage(home) : request.language;
    if (request.animations) {
        coding.catalogueNumbers = *request.animations;
    } else {
        const AnimationCatalogue catalogue =
            loadAnimationCatalogue(home, catalogueChoiceOfSerials(request.serials), language);
        for (const AnimationEntry &entry : catalogue.entries())
            coding.catalogueNumbers.append(entry.number);
    }
    coding.fpCross = hasFpCross(request.serials);
    coding.languageIndex = animationLanguageIndex(language);
    return coding;
}

} // namespace

std::optional<QList<int>> parseAnimationList(const QString &text)
{
    QList<int> numbers;
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        if (!ok || number < 1 || number > 255)
            return std::nullopt;
        numbers.append(number);
    }
    return numbers;
}

ProgramSendPreparation programSendContent(const HomeFolder &home, const ProgramSendRequest &request)
{
    ProgramModel model(home.root(), &writeTextPlaceholder);
    const OpenOutcome opened = openProgramFile(home, model, request.program, request.file);
    ProgramSendPreparation preparation{std::nullopt, opened.error, opened.warnings};
    if (!opened.error.isEmpty())
        return preparation;
    SendContent content;
    content.kind = PendingSendKind::Program;
    content.program = kindOf(request.program);
    content.crosses = request.serials;
    content.syncIdentifier = request.syncIdentifier;
    const QDate today = (request.at.isValid() ? request.at : QDateTime::currentDateTime()).date();
    if (!fillSettingTexts(home, request, today, content, preparation.error))
        return preparation;
    const ProgramPreparation prepared =
        prepareProgram(model.store(request.program), model.dateAndTime(), codingFor(home, request),
                       request.serials, home, &readPagePicture);
    if (!prepared.program) {
        preparation.error =
            QStringLiteral("%1: the program cannot be sent: %2").arg(request.file, prepared.error);
        return preparation;
    }
    content.items = *prepared.program;
    preparation.content = content;
    return preparation;
}
