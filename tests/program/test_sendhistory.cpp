/*
 * Tests the send history. HistoryRecorder stores each send as one List row plus rows in the tables
 * of its kind, and for program sends it also has a copy written under temp. HistoryDatabase reads
 * these records back, lists them, finds the newest of a kind and deletes them all. The fixture
 * builds a recorder over a temporary home whose copy writer writes a small file and then fails
 * when copyAnswer is set. restart makes a new recorder, and emptyHome wipes the folder first.
 * Record numbers reported by the observer collect in recorded, in order. The last case checks the
 * helpers that format times and booleans.
 */
#include "program/historydatabase.h"
#include "program/historyprogramcopy.h"
#include "program/programtable.h"
#include "tests/program/historyfixture.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using historyfixture::at;
using historyfixture::send;

class SendHistoryTest : public ::testing::Test
{
protected:
    // The values stored for a record as `history show` prints them.
    QStringList stored(qint64 bianhao)
    {
        // The outer Result fails on a database error, and an empty inner optional means no record
        // has this number; the expectation message tells the two apart. valueOr and value_or turn
        // either case into an empty list, so the comparison fails instead of the test crashing.
        const Result<std::optional<QList<HistoryValue>>> values = HistoryDatabase(home).values(bianhao);
        EXPECT_TRUE(values && *values) << (values ? "no record" : values.error().message.toStdString());
        QStringList lines;
        for (const HistoryValue &value : values.valueOr(std::nullopt).value_or(QList<HistoryValue>()))
            lines.append(value.table + '.' + value.column + '\t' + value.value);
        return lines;
    }

    // The rows of every table together.
    int rowsInAllTables()
    {
        HistoryDatabase history(home);
        QSqlQuery query(history.connection());
        int rows = 0;
        // COUNT(*) is summed over every table that historytables::tables() lists, so a case can
        // compare totals before and after without naming tables.
        for (const historytables::Table &table : historytables::tables()) {
            EXPECT_TRUE(query.exec("SELECT COUNT(*) FROM " + table.name) && query.next());
            rows += query.value(0).toInt();
        }
        return rows;
    }

    Result<void> record(const SendHistoryEntry &entry) { return recorder->record(entry); }

    // A new recorder, as in another run of the program.
    void restart()
    {
        // The names lambda reads the fixture's names field when called, so changing names in a
        // case changes what the next record stores.
        recorder = std::make_unique<HistoryRecorder>(
            home, [this] { return names; },
            [this](const QString &path, const SendHistoryEntry &) {
                testsupport::writeBytes(path, "copy");
                // The writer writes its file before answering. When copyAnswer is set, the
                // recorder sees a failure with the copy already on disk, and the failure case
                // checks that this file is gone.
                return copyAnswer.isEmpty() ? Result<void>() : fail(copyAnswer);
            });
        recorder->setRecordedObserver([this](qint64 bianhao) { recorded.append(bianhao); });
    }

    // An empty home for the next case.
    void emptyHome()
    {
        // The recorder is dropped before the folder is removed, and a new one is made after the
        // folder is recreated.
        recorder.reset();
        ASSERT_TRUE(QDir(dir.path()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        restart();
    }

    QString copyPath(int bianhao) const
    {
        // Copies are named by record number under temp, with native separators, in the same form
        // the Program.Path column stores.
        return QDir::toNativeSeparators(home.file(QString("temp/%1.db").arg(bianhao)));
    }

    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    HistoryNames names = historyfixture::names();
    QString copyAnswer; // what the copy writer answers after writing its file
    QList<qint64> recorded;
    std::unique_ptr<HistoryRecorder> recorder;

    void SetUp() override { restart(); }
};

TEST_F(SendHistoryTest, EachKindOfSendStoresItsRowsInTheirTables)
{
    // SYNtime stores the send time as local text from historyLocalTimeText, while List.Datatime
    // uses the fixed form from historyDateText.
    const QString syn = historyLocalTimeText(at(1));
    // Each cross serial gets four Sn rows, and -1 is the text historyBoolText writes for true.
    const QStringList crosses = {"Sn.ID\t1", "Sn.Sn\tLD010-0006", "Sn.SnSelect\t-1", "Sn.Master\t-1",
                                 "Sn.ID\t1", "Sn.Sn\tLD010-0007", "Sn.SnSelect\t-1", "Sn.Master\t-1"};
    struct Case {
        const char *what;
        SendHistoryEntry entry;
        QStringList rows; // after the List row, in table order
    };
    const QList<Case> cases = {
        {"clock", send(PendingSendKind::Clock),
         crosses + QStringList{"SYNtime.ID\t1", "SYNtime.Datatimes\t" + syn}},
        {"brightness", send(PendingSendKind::Brightness),
         QStringList{"Bright.ID\t1", "Bright.Bright\t3", "Bright.Brightauto\t2"} + crosses},
        {"opening hours", send(PendingSendKind::OpeningHours),
         QStringList{"NormalTimePeriod.ID\t1", "NormalTimePeriod.time1\thours-text"} + crosses},
        {"normal program", send(PendingSendKind::Program, Program::Normal),
         QStringList{"Bright.ID\t1", "Bright.Bright\t3", "Bright.Brightauto\t2", "NormalTimePeriod.ID\t1",
                     "NormalTimePeriod.time1\thours-text", "Program.ID\t1", "Program.Path\t" + copyPath(1)} +
             crosses + QStringList{"SYNtime.ID\t1", "SYNtime.Datatimes\t" + syn}},
        {"special program", send(PendingSendKind::Program, Program::Special),
         QStringList{"Bright2.ID\t1", "Bright2.Bright\t3", "Bright2.Brightauto\t2", "SpecialTimePeriod.ID\t1",
                     "SpecialTimePeriod.time1\tspecial-text", "Program.ID\t1",
                     "Program.Path\t" + copyPath(1)} +
             crosses + QStringList{"SYNtime.ID\t1", "SYNtime.Datatimes\t" + syn}},
    };
    // Each row gives the List.ID code and List.Name stored for the case at the same index in
    // cases.
    const QStringList kindAndName[] = {{"0", "SET TIME"},
                                       {"1", "Luminosite"},
                                       {"2", "Heures douverture"},
                                       {"4", "Programme dete"},
                                       {"5", "Programme de garde"}};
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        // Each case starts from an empty home, so every record is number 1 and its copy is at
        // copyPath(1).
        emptyHome();
        ASSERT_TRUE(record(cases[i].entry));
        const QStringList list = {"List.Bianhao\t1", "List.ID\t" + kindAndName[i][0],
                                  "List.Datatime\t2026-03-01 07:05:09", "List.Name\t" + kindAndName[i][1]};
        EXPECT_EQ(stored(1), list + cases[i].rows);
        // A copy file exists only for the kinds isProgramKind accepts, which are the two program
        // cases here.
        EXPECT_EQ(QFileInfo::exists(copyPath(1)), isProgramKind(*historyKindFromCode(kindAndName[i][0])));
    }
}

TEST_F(SendHistoryTest, NamesAreStoredAsTextWithoutSingleQuotes)
{
    // The kept names show that single quotes are removed, while other SQL characters, wildcards
    // and parameter markers are stored as given.
    const QStringList sent = {"Programme d'été", "x'); DROP TABLE List; --", "\"; DELETE FROM Sn; --",
                              "50% _off_ \\ ?1 :name @x $y"};
    const QStringList kept = {"Programme dété", "x); DROP TABLE List; --", "\"; DELETE FROM Sn; --",
                              "50% _off_ \\ ?1 :name @x $y"};
    for (const QString &name : sent) {
        names.clock = name;
        ASSERT_TRUE(record(send(PendingSendKind::Clock)));
    }
    const Result<QList<HistoryListing>> listing = HistoryDatabase(home).listing();
    ASSERT_TRUE(listing);
    QStringList names;
    for (const HistoryListing &entry : *listing) {
        // Prepending reverses the listing back into sending order, so the listing gives the newest
        // record first.
        names.prepend(entry.name);
        EXPECT_EQ(entry.crosses.size(), 2) << entry.bianhao; // Sn was not emptied
    }
    EXPECT_EQ(names, kept);
}

TEST_F(SendHistoryTest, EveryRecordReferencesTheBianhaoOfItsOwnInsert)
{
    ASSERT_TRUE(record(send(PendingSendKind::Clock)));
    // The arguments to send are the kind, the program, the send time and the cross serials.
    ASSERT_TRUE(record(send(PendingSendKind::Brightness, Program::Normal, at(2), {"GB010-0001"})));
    ASSERT_TRUE(record(send(PendingSendKind::Program, Program::Special, at(3), {"HD110-0002"})));
    EXPECT_EQ(recorded, (QList<qint64>{1, 2, 3}));

    const Result<std::optional<HistoryRecord>> loaded = HistoryDatabase(home).load(3);
    ASSERT_TRUE(loaded) << loaded.error().message.toStdString();
    ASSERT_TRUE(*loaded);
    const HistoryRecord &special = **loaded;
    // The SnSelect and Master columns, stored as -1, read back as true.
    EXPECT_EQ(special.crosses, (QList<HistoryCross>{{"HD110-0002", true, true}}));
    EXPECT_EQ(special.bright2, (HistoryBrightness{"3", "2"}));
    // A Special program send stores its brightness in Bright2, so the Bright part stays empty.
    EXPECT_FALSE(special.bright);
    EXPECT_EQ(special.specialPeriod, "special-text");
    EXPECT_EQ(special.path, copyPath(3));
    EXPECT_EQ(special.synTime, historyLocalTimeText(at(3)));
    EXPECT_EQ(HistoryDatabase(home).load(2).value()->serials(), QStringList{"GB010-0001"});

    // Numbers are not given again after the history was emptied: an old copy
    // never passes for a new record's.
    ASSERT_TRUE(HistoryDatabase(home).deleteAll());
    ASSERT_TRUE(record(send(PendingSendKind::Clock)));
    // After deleteAll the numbering continues at 4 rather than starting again at 1.
    EXPECT_EQ(recorded.last(), 4);
}

TEST_F(SendHistoryTest, AFullSendWritesItsProgramWithTheProgramFilesWriter)
{
    // A real ProgramModel with one committed time item is written through writeHistoryProgramCopy,
    // so the copy is a real program table rather than the fixture's placeholder file.
    ProgramModel model(home.root(), nullptr);
    model.CurrentProgram = Program::Normal;
    ASSERT_NE(model.createItem(TLedProgram::mbtime), ProgramModel::CreateOutcome::Refused);
    model.commitPending();
    HistoryRecorder real(home, &historyfixture::names,
                         [&](const QString &path, const SendHistoryEntry &entry) {
                             return writeHistoryProgramCopy(path, model, entry, home);
                         });
    ASSERT_FALSE(QFileInfo::exists(home.file("temp"))); // made on first use

    ASSERT_TRUE(real.record(send(PendingSendKind::Program, Program::Normal)));
    const Result<QList<programtable::Row>> copy = programtable::readTable(home.file("temp/1.db"));
    ASSERT_TRUE(copy) << copy.error().message.toStdString();
    ASSERT_EQ(copy->size(), 1);
    // TimeSect carries the entry's opening-hours text, the same text the history stores in
    // NormalTimePeriod.
    EXPECT_EQ((*copy)[0][programtable::col::TimeSect], "hours-text");
    EXPECT_EQ((*copy)[0][programtable::col::isyesorno].toInt(), 1);
}

TEST_F(SendHistoryTest, AFailedRecordingLeavesNothingBehind)
{
    struct Case {
        const char *what;
        std::function<void()> spoil;
        SendHistoryEntry entry;
        const char *reason;
    };
    const QList<Case> cases = {
        {"the program copy cannot be written", [this] { copyAnswer = "No space left on device"; },
         send(PendingSendKind::Program), "the program copy"},
        {"the database is read-only",
         [this] {
             // A write version above 2 in the header: SQLite opens the file read-only.
             const QString file = home.file("history.db");
             QByteArray bytes = testsupport::readBytes(file);
             bytes[18] = 3;
             testsupport::writeBytes(file, bytes);
         },
         send(PendingSendKind::Clock), "readonly"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        emptyHome();
        copyAnswer.clear();
        // This earlier record takes number 1 and sets the row-count baseline, so the refused
        // record would have been number 2.
        historyfixture::record(home, send(PendingSendKind::Brightness)); // by an earlier run
        const int before = rowsInAllTables();
        test.spoil();

        const Result<void> refused = record(test.entry);
        ASSERT_FALSE(refused);
        const QString error = refused.error().message;
        EXPECT_TRUE(error.contains(test.reason)) << error.toStdString();
        EXPECT_TRUE(error.contains("Nothing was sent")) << error.toStdString();
        // An unchanged row total means no partial rows were kept. A missing copyPath(2) means the
        // copy the writer made was removed, and an empty recorded list means the observer was
        // never called.
        EXPECT_EQ(rowsInAllTables(), before);
        EXPECT_FALSE(QFileInfo::exists(copyPath(2)));
        EXPECT_TRUE(recorded.isEmpty());
    }
}

TEST_F(SendHistoryTest, TheNewestProgramRecordIsTheOneWithTheLatestTime)
{
    // Normal records 1, 2 and 4 and Special records 3 and 5 are numbered in sending order. newest
    // chooses by send time, so record 1 wins over the later-numbered 2, and record 5 beats record
    // 3 by one second across the year boundary.
    const QList<std::pair<Program, QDateTime>> sends = {
        {Program::Normal, at(2)},
        {Program::Normal, at(1)}, // recorded later, but sent earlier
        {Program::Special, QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59))},
        {Program::Normal, QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59))},
        {Program::Special, QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0))},
    };
    for (const auto &[program, time] : sends)
        ASSERT_TRUE(record(send(PendingSendKind::Program, program, time)));
    // Record 6 is a clock send and must not count as a program record.
    ASSERT_TRUE(record(send(PendingSendKind::Clock, Program::Normal, at(9))));

    const HistoryDatabase history(home);
    EXPECT_EQ(history.newest(HistoryKind::NormalProgram).value(), 1);
    EXPECT_EQ(history.newest(HistoryKind::SpecialProgram).value(), 5);
    const Result<std::optional<qint64>> none = history.newest(HistoryKind::OpeningHours);
    ASSERT_TRUE(none) << "no record of a kind is no failure";
    EXPECT_FALSE(*none);
}

TEST_F(SendHistoryTest, DeleteAllEmptiesEveryTableAndEveryFileOfTheCopyTree)
{
    ASSERT_TRUE(record(send(PendingSendKind::Program)));
    ASSERT_TRUE(record(send(PendingSendKind::OpeningHours)));
    // Nested folders and a hidden file check that deleteAll removes files at every depth of the
    // copy tree.
    ASSERT_TRUE(QDir(home.root()).mkpath("temp/old/older"));
    testsupport::writeBytes(home.file("temp/old/7.db"), "copy");
    testsupport::writeBytes(home.file("temp/old/older/.hidden"), "x");
    ASSERT_GT(rowsInAllTables(), 0);

    ASSERT_TRUE(HistoryDatabase(home).deleteAll());
    EXPECT_EQ(rowsInAllTables(), 0);
    QStringList left;
    QDirIterator walk(home.file("temp"), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        left.append(QDir(home.root()).relativeFilePath(walk.next()));
    left.sort();
    // Only files are removed; both folders remain in the tree.
    EXPECT_EQ(left, (QStringList{"temp/old", "temp/old/older"}));
}

// Other programs read these tables by column position.
TEST_F(SendHistoryTest, TheTablesHaveTheirColumnsInOrder)
{
    const HistoryDatabase history(home);
    ASSERT_TRUE(history.isOpen()) << history.openError().toStdString();
    QSqlQuery query(history.connection());
    QStringList found;
    for (const QString table :
         {"List", "Bright", "Bright2", "NormalTimePeriod", "SpecialTimePeriod", "Program", "Sn", "SYNtime"}) {
        ASSERT_TRUE(query.exec("PRAGMA table_info(" + table + ")"));
        QStringList columns;
        while (query.next())
            columns.append(query.value(1).toString());
        found.append(table + ": " + columns.join(' '));
    }
    // Only some tables start with a Num column before ID, and List starts with Bianhao.
    EXPECT_EQ(found, (QStringList{"List: Bianhao ID Datatime Name", "Bright: ID Bright Brightauto",
                                  "Bright2: ID Bright Brightauto", "NormalTimePeriod: ID time1",
                                  "SpecialTimePeriod: Num ID time1", "Program: Num ID Path",
                                  "Sn: Num ID Sn SnSelect Master", "SYNtime: Num ID Datatimes"}));
}

TEST(SendHistoryTexts, TimesAndBooleansAreWrittenAsTheHistoryKeepsThem)
{
    const QDateTime time(QDate(2026, 3, 1), QTime(7, 5, 9));
    EXPECT_EQ(historyDateText(time), "2026-03-01 07:05:09");
    // The default locale is saved and restored so the changes here do not leak into later tests.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // startsWith is used because the local time text may carry more after the seconds.
    EXPECT_TRUE(historyLocalTimeText(time).startsWith("01.03.26 07:05:09"))
        << historyLocalTimeText(time).toStdString();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(historyLocalTimeText(time).startsWith("3/1/26 7:05:09"))
        << historyLocalTimeText(time).toStdString();
    QLocale::setDefault(saved);

    EXPECT_EQ(historyBoolText(true), "-1");
    EXPECT_EQ(historyBoolText(false), "0");
    // Reading accepts "-1" and "1" as true, and any other text in these cases, including empty, as
    // false.
    for (const auto &[text, value] :
         {std::pair{"-1", true}, {"0", false}, {"1", true}, {"", false}, {"yes", false}})
        EXPECT_EQ(historyBoolFromText(text), value) << text;
}

} // namespace
