// veltrano-bench-history: the send history with 100,000 records (three years
// of sends, every fifth a full send, two crosses each).
//
//   openHistoryWindow  the window shown: the list read and the grid's first
//                      paint; should stay under 150 ms
//   record/N           a clock (0), brightness (1) or hours (2) send recorded,
//                      committed to disk; should stay under 20 ms
//
//   veltrano-bench-history [--benchmark_filter=...]   (medians of 15 runs, wall time)

#include "program/historydatabase.h"
#include "program/historymessages.h"
#include "program/historyrecorder.h"
#include "ui/tfrmhistory.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Records = 100000;

class NoTarget final : public HistoryRecordTarget
{
public:
    bool restoreRecord(const HistoryRecord &) override { return false; }
    void repeatRecord(const HistoryRecord &) override {}
};

// The history, filled once with plain statements in one transaction.
struct Setup {
    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    NoTarget target;

    Setup()
    {
        HistoryDatabase history(home);
        QSqlDatabase db = history.connection();
        db.transaction();
        QSqlQuery list(db);
        list.prepare("INSERT INTO List (ID, Datatime, Name) VALUES (?, ?, ?)");
        QSqlQuery cross(db);
        cross.prepare("INSERT INTO Sn (ID, Sn, SnSelect, Master) VALUES (?, ?, '-1', '0')");
        QSqlQuery time(db);
        time.prepare("INSERT INTO SYNtime (ID, Datatimes) VALUES (?, ?)");
        const QDateTime start(QDate(2023, 1, 1), QTime(8, 0));
        for (int record = 0; record < Records; ++record) {
            const QString when = historyDateText(start.addSecs(record * 900));
            list.addBindValue(record % 5 == 0 ? "4" : "0");
            list.addBindValue(when);
            list.addBindValue(record % 5 == 0 ? "Normal program" : "SET TIME");
            list.exec();
            const QString id = QString::number(list.lastInsertId().toLongLong());
            for (const char *serial : {"LD010-0006", "LD010-0007"}) {
                cross.addBindValue(id);
                cross.addBindValue(serial);
                cross.exec();
            }
            time.addBindValue(id);
            time.addBindValue(when);
            time.exec();
        }
        db.commit();
    }
};

Setup &setup()
{
    static Setup instance;
    return instance;
}

void openHistoryWindow(benchmark::State &state)
{
    Setup &s = setup();
    TfrmHistory window(s.home, s.target);
    for (auto _ : state) {
        window.show();
        benchmark::DoNotOptimize(window.grab());
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
}

void record(benchmark::State &state)
{
    Setup &s = setup();
    HistoryRecorder recorder(s.home, [] { return historyNames(HistoryCaptions{}, builtInMessageText); });
    SendHistoryEntry entry;
    entry.kind = static_cast<PendingSendKind>(state.range(0) + 1);
    entry.crosses = {"LD010-0006", "LD010-0007"};
    entry.hoursText = QString(128, QLatin1Char('0'));
    for (auto _ : state) {
        entry.sentAt = QDateTime::currentDateTime();
        if (const Result<void> recorded = recorder.record(entry); !recorded) {
            state.SkipWithError(recorded.error().message.toStdString().c_str());
            break;
        }
    }
}

} // namespace

// Both wait on the disk more than they compute: measured in wall time, with a
// fixed count of iterations, since sizing the runs by processor time would
// repeat a record that barely uses the processor for minutes.
BENCHMARK(openHistoryWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(record)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
