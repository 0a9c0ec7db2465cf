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
#include "link/linkresult.h"
#include "link/portdiscovery.h"
#include "link/qtserialport.h"
#include "link/seriallink.h"
#include "link/settingcommands.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const QString kSerial = QStringLiteral("LD010-0006");

class QuietReporter final : public LinkReporter
{
public:
    void progress(int) override {}
    void tryFailed(int, const LinkResult &) override {}
    void stepFinished(const QString &, const LinkResult &result) override { last = result; }
    LinkResult last;
};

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

struct Measure {
    double measuredMs;
    double boundMs;
    double ratio() const { return measuredMs / boundMs; }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;

    PacedSimulator sim({QStringLiteral("--serial"), kSerial});
    if (sim.device().isEmpty()) {
        QTextStream(stderr) << "veltrano-bench-settings: the virtual cross did not start: " << sim.error()
                            << '\n';
        return 1;
    }
    QtSerialPort qtPort;
    CountingPort port(qtPort);
    CountingClock clock;
    PortSelection ports = PortSelection::fixedDevice(sim.device());
    QuietReporter reporter;
    SerialLink link(port, clock, ports, reporter);
    SettingCommands settings(link, ports, clock, reporter);

    out << QStringLiteral("%1 %2 %3 %4\n")
               .arg(QStringLiteral("command"), -20)
               .arg(QStringLiteral("measured ms"), 12)
               .arg(QStringLiteral("bound ms"), 10)
               .arg(QStringLiteral("ratio"), 7);
    for (const Command &command : commands()) {
        std::vector<Measure> runs;
        for (int round = 0; round < rounds; ++round) {
            port.reset();
            clock.reset();
            QElapsedTimer wall;
            wall.start();
            const LinkResult result = command.send(settings);
            const double measured = double(wall.nsecsElapsed()) / 1e6;
            if (!result.ok()) {
                QTextStream(stderr) << command.name << ": " << describeLinkResult(result) << '\n';
                return 1;
            }
            runs.push_back({measured, double(lineBound(port, clock).count()) / 1000.0});
        }
        std::sort(runs.begin(), runs.end(),
                  [](const Measure &a, const Measure &b) { return a.ratio() < b.ratio(); });
        const Measure &median = runs[runs.size() / 2];
        out << QStringLiteral("%1 %2 %3 %4\n")
                   .arg(QLatin1String(command.name), -20)
                   .arg(median.measuredMs, 12, 'f', 1)
                   .arg(median.boundMs, 10, 'f', 1)
                   .arg(median.ratio(), 7, 'f', 3);
        out.flush();
    }
    return 0;
}
