/*
 * Turns a program file into the SendContent of a program send. programSendContent opens the file
 * into a fresh model with openProgramFile. sendContentOf then fills the brightness and hours texts
 * from the settings as they stand after that open, and prepareProgram builds the items using an
 * AnimationCoding from codingFor. Because the settings are read only after the open, a schedule
 * carried by the file is the one that gets sent. Warnings from the open are returned even when the
 * content fails.
 */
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
Result<void> fillSettingTexts(const HomeFolder &home, const ProgramSendRequest &request, const QDate &today,
                              SendContent &content)
{
    const IniValues settings = IniFile(home.settingsFile()).snapshot();
    const ProgramKind kind = kindOf(request.program);
    // A stored choice that brightnessIndex cannot place falls back to index 0.
    content.brightness =
        brightnessOkField(kind, brightnessIndex(loadBrightnessChoice(settings, kind)).value_or(0));
    if (kind == ProgramKind::Normal) {
        const WeekSendFields fields = buildWeekSendFields(loadWeekHours(settings));
        content.timeness = fields.timeness.toLatin1();
        content.timeStop = fields.timeStop.toLatin1();
        content.timeStart = fields.timeStart.toLatin1();
        return {};
    }
    // The special program sends only timeness; timeStop and timeStart stay empty. Unlike the
    // normal hours, periods that do not load fail the whole send.
    SpecialPeriods periods = SpecialPeriods::startingOn(today);
    if (Result<void> loaded = loadSpecialPeriods(settings, today, periods); !loaded)
        return loaded;
    content.timeness = buildSpecialTimeness(periods).toLatin1();
    return {};
}

AnimationCoding codingFor(const HomeFolder &home, const ProgramSendRequest &request)
{
    AnimationCoding coding;
    // An empty language in the request means the settings' language, which is used for both the
    // catalogue and the language index.
    const QString language = request.language.isEmpty() ? settingsLanguage(home) : request.language;
    if (request.animations) {
        // A given list is used as it stands, in place of the catalogue chosen from the serials.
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

// The content of the send of the program `model` holds.
Result<SendContent> sendContentOf(const HomeFolder &home, const ProgramSendRequest &request,
                                  const ProgramModel &model)
{
    SendContent content;
    content.kind = PendingSendKind::Program;
    content.program = kindOf(request.program);
    content.crosses = request.serials;
    content.syncIdentifier = request.syncIdentifier;
    const QDate today = (request.at.isValid() ? request.at : QDateTime::currentDateTime()).date();
    // The setting texts are filled before the program is prepared, so a special-period failure
    // returns before prepareProgram and its page-picture reads run.
    if (const Result<void> filled = fillSettingTexts(home, request, today, content); !filled)
        return Failure{filled.error()};
    const Result<PreparedProgram> prepared =
        prepareProgram(model.store(request.program), model.dateAndTime(), codingFor(home, request),
                       request.serials, home, &readPagePicture);
    // The error names the request's file, then the reason prepareProgram gave.
    if (!prepared)
        return fail(QStringLiteral("%1: the program cannot be sent: %2").arg(request.file, prepared.error().message));
    content.items = *prepared;
    return content;
}

} // namespace

std::optional<QList<int>> parseAnimationList(const QString &text)
{
    QList<int> numbers;
    // Example: "6, 11,17" gives 6, 11 and 17. An empty text, an empty part such as one after a
    // trailing comma, or a 0 or 256 gives nothing.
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
    const Result<OpenedProgram> opened = openProgramFile(home, model, request.program, request.file);
    // A refused file returns no warnings. Otherwise the open's warnings travel with the content,
    // whether or not the content failed.
    if (!opened)
        return {Failure{opened.error()}, {}};
    return {sendContentOf(home, request, model), opened->warnings};
}
