/*
 * Turns a send's content into an ordered list of steps, each tied to one cross serial or, for the
 * closing display start, to none. It also turns each step into the bytes it would put on the line
 * when every answer comes at once. contentOfRecord gathers the crosses and texts of a send record,
 * and plannedSteps orders the steps by send kind. wireLinesOf reuses scheduleCommandOf and
 * scheduleTextOf, so the three schedule steps share one frame builder; nothing here touches the
 * port.
 */
#include "link/sendplan.h"

#include "link/framecodec.h"

#include <algorithm>

namespace {

// Opening hours go out under every program; only the normal program adds switch-off then
// switch-on, so a cross gets three schedule steps under Normal and one otherwise.
void appendHours(QList<PlannedStep> &steps, const QString &serial, ProgramKind program)
{
    steps.append({SendStep::Hours, serial});
    if (program == ProgramKind::Normal) {
        steps.append({SendStep::SwitchOff, serial});
        steps.append({SendStep::SwitchOn, serial});
    }
}

// Every cross is synced first, then each cross's own steps run together. Example: crosses A and B
// under the normal program give Sync A, Sync B, six steps for A, six for B, then StartDisplay, 15
// in all; with no crosses only StartDisplay remains.
QList<PlannedStep> fullSend(const SendContent &content)
{
    QList<PlannedStep> steps;
    for (const QString &serial : content.crosses)
        steps.append({SendStep::Sync, serial});
    for (const QString &serial : content.crosses) {
        steps.append({SendStep::Clock, serial});
        steps.append({SendStep::Brightness, serial});
        appendHours(steps, serial, content.program);
        steps.append({SendStep::Program, serial});
    }
    steps.append({SendStep::StartDisplay, QString()});
    return steps;
}

} // namespace

QString sendStepName(SendStep step)
{
    switch (step) {
    case SendStep::Sync:
        return QStringLiteral("sync");
    case SendStep::Clock:
        return QStringLiteral("clock");
    case SendStep::Brightness:
        return QStringLiteral("brightness");
    case SendStep::Hours:
        return QStringLiteral("hours");
    case SendStep::SwitchOff:
        return QStringLiteral("switch-off");
    case SendStep::SwitchOn:
        return QStringLiteral("switch-on");
    case SendStep::Program:
        return QStringLiteral("program");
    case SendStep::StartDisplay:
        return QStringLiteral("startdisplay");
    }
    return {};
}

SendContent contentOfRecord(const SendDatabase &record, PendingSendKind kind, ProgramKind program,
                            const QString &syncIdentifier)
{
    SendContent content;
    content.kind = kind;
    content.program = program;
    // A negative Count gives no crosses, and a Count above MaxCrosses reads only the first
    // MaxCrosses entries of Number.
    for (int i = 0; i < std::clamp(record.Count, 0, SendDatabase::MaxCrosses); ++i)
        content.crosses.append(record.Number[i]);
    content.syncIdentifier = syncIdentifier;
    content.brightness = record.Brightness;
    content.timeness = record.Timeness;
    content.timeStop = record.TimeStop;
    content.timeStart = record.TimeStart;
    return content;
}

QList<PlannedStep> plannedSteps(const SendContent &content)
{
    // Other kinds send one step type per cross in selection order; with no crosses they plan
    // nothing.
    if (content.kind == PendingSendKind::Program)
        return fullSend(content);
    QList<PlannedStep> steps;
    for (const QString &serial : content.crosses) {
        switch (content.kind) {
        case PendingSendKind::Clock:
            steps.append({SendStep::Clock, serial});
            break;
        case PendingSendKind::Brightness:
            steps.append({SendStep::Brightness, serial});
            break;
        case PendingSendKind::OpeningHours:
            appendHours(steps, serial, content.program);
            break;
        // Listed so the switch names every kind; a Program send has already returned above.
        case PendingSendKind::Program:
            break;
        }
    }
    return steps;
}

ScheduleCommand scheduleCommandOf(SendStep step, ProgramKind program)
{
    if (step == SendStep::SwitchOff)
        return ScheduleCommand::SwitchOff;
    if (step == SendStep::SwitchOn)
        return ScheduleCommand::SwitchOn;
    // Any other step, Hours included, takes the hours command of the program.
    return hoursCommandOf(program);
}

QByteArray scheduleTextOf(const SendContent &content, SendStep step)
{
    if (step == SendStep::SwitchOff)
        return content.timeStop;
    if (step == SendStep::SwitchOn)
        return content.timeStart;
    return content.timeness;
}

QByteArray startDisplayWord()
{
    return QByteArrayLiteral("Startdisplay");
}

QList<QByteArray> wireLinesOf(const SendContent &content, const PlannedStep &step, const QDateTime &clockTime)
{
    const QString &serial = step.serial;
    switch (step.step) {
    case SendStep::Sync:
        return {wrapCommand(syncGroupPayload(serial, content.syncIdentifier))};
    case SendStep::Clock:
        return {wrapCommand(clockPayload(serial, clockTime))};
    case SendStep::Brightness:
        return {wrapCommand(brightnessPayload(serial, content.brightness))};
    case SendStep::Hours:
    case SendStep::SwitchOff:
    case SendStep::SwitchOn: {
        const QByteArray text = scheduleTextOf(content, step.step);
        return {wrapCommand(schedulePayload(serial, scheduleCommandOf(step.step, content.program), text)),
                commandTrailer()};
    }
    case SendStep::Program: {
        QList<QByteArray> lines{commandPreamble()};
        for (const ProgramFrame &frame : programFrames(serial, content.items))
            lines.append(frame.payload);
        lines.append(commandTrailer());
        return lines;
    }
    case SendStep::StartDisplay:
        return {startDisplayWord()};
    }
    return {};
}
