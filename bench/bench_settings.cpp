// veltrano-bench-settings: each setting command against the virtual cross on
// a paced 9600-baud line (veltrano-sim --pace), as measured time over the
// least it can cost: the line time of every byte written and read plus the
// protocol's pauses (200 ms before each operation, 5 ms before each F0 of a
// command frame, 100 ms between configuration write and read-back).
//
//   veltrano-bench-settings [ROUNDS]   (median of ROUNDS runs, default 7)
//
// A ratio near 1 means the link loses no time of its own: nothing idles
// between a byte's arrival and its reader.

#include "bench/linetime.h"
#include "link/seriallink.h"
#include "link/settingcommands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <functional>
#include <vector>

namespace {

const QString kSerial = QStringLiteral("LD010-0006");

struct Command {
    const char *name;
    std::function<LinkResult(SettingCommands &)> send;
};

std::vector<Command> commands()
{
    return {
        {"sync", [](SettingCommands &c) { return c.sendSyncGroup(kSerial, unsynchronisedIdentifier()); }},
        {"clock", [](SettingCommands &c) { return c.sendClock(kSerial); }},
        {"brightness normal",
         [](SettingCommands &c) {
             return c.sendBrightness(kSerial, brightnessTail(ProgramKind::Normal, BrightnessLevel::High));
         }},
        {"brightness special",
         [](SettingCommands &c) {
             return c.sendBrightness(kSerial, brightnessTail(ProgramKind::Special, BrightnessLevel::Low));
         }},
        {"hours (112 digits)",
         [](SettingCommands &c) {
             return c.sendSchedule(kSerial, ScheduleCommand::NormalHours,
                                   QByteArray("0830121514001900").repeated(7));
         }},
        {"special hours (72)",
         [](SettingCommands &c) {
             return c.sendSchedule(kSerial, ScheduleCommand::SpecialHours,
                                   QByteArray("202612240900").repeated(6));
         }},
        {"switch-off",
         [](SettingCommands &c) { return c.sendSchedule(kSerial, ScheduleCommand::SwitchOff, "1930"); }},
        {"switch-on",
         [](SettingCommands &c) { return c.sendSchedule(kSerial, ScheduleCommand::SwitchOn, "0815"); }},
        {"configuration",
         [](SettingCommands &c) {
             return c.setConfiguration(kSerial, {1, 2, 3, 12});
         }},
    };
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = linetime::roundsArgument(argc, argv, 7);
    PacedLine line(kSerial);
    if (!line.ready("veltrano-bench-settings"))
        return 1;
    SerialLink link(line.port(), line.clock(), line.ports(), line.reporter());
    SettingCommands settings(link, line.ports(), line.clock(), line.reporter());

    out << QStringLiteral("%1 %2 %3 %4\n")
               .arg(QStringLiteral("command"), -20)
               .arg(QStringLiteral("measured ms"), 12)
               .arg(QStringLiteral("bound ms"), 10)
               .arg(QStringLiteral("ratio"), 7);
    for (const Command &command : commands()) {
        QString error;
        const std::optional<LineMeasure> median = line.measure(
            rounds,
            [&] {
                const LinkResult result = command.send(settings);
                return result.ok() ? QString() : describeLinkResult(result);
            },
            error);
        if (!median) {
            QTextStream(stderr) << command.name << ": " << error << '\n';
            return 1;
        }
        out << QStringLiteral("%1 %2 %3 %4\n")
                   .arg(QLatin1String(command.name), -20)
                   .arg(median->measuredMs, 12, 'f', 1)
                   .arg(median->boundMs, 10, 'f', 1)
                   .arg(median->ratio(), 7, 'f', 3);
        out.flush();
    }
    return 0;
}
