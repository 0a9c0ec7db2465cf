/*
 * Tests the SQLite rota file. It covers writing a rota and reading it back unchanged, reading a
 * missing file as an empty rota, refusing files that are not rota databases or whose rows break
 * the rota's rules, and keeping the old file when a write fails. A fixture gives each test a
 * temporary folder and the file path inside it. It also lists that folder so each test can check
 * that no stray file is left beside the database.
 */
#include "duty/rotafile.h"
#include "tests/duty/dutytesting.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

namespace {

class RotaFile : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // This member is built after dir because members are built in declaration order, and the path
    // needs the folder to exist.
    QString path = dir.filePath(rotafile::fileName());

    QStringList folderEntries() const
    {
        // Hidden files are listed too, so a leftover temporary or journal file shows up beside
        // duty.db.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

DutyRota sampleRota()
{
    DutyRota rota;
    // The notes hold an apostrophe, double quotes, a semicolon and non-ASCII letters, and one note
    // is empty; all of them must survive the round trip. The first two periods touch at 08:00
    // without overlapping.
    for (const DutyPeriod &p :
         {period("2027-01-12T19:07", "2027-01-13T08:00", "nuit de l'hiver"),
          period("2027-01-13T08:00", "2027-01-13T12:00", ""),
          period("2027-07-14T00:00", "2027-07-15T00:00", "Fête \"nationale\"; 14 juillet")})
        EXPECT_TRUE(rota.add(p));
    return rota;
}

// Runs statements on a new SQLite file, as another program would make one.
void makeDatabase(const QString &path, const QStringList &statements)
{
    {
        // The connection name is fixed, so it is removed after each call to let the next call add
        // it again.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rota-test");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString &statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    // This call sits outside the block so that db and query are destroyed first; Qt warns when a
    // connection still in use is removed.
    QSqlDatabase::removeDatabase("rota-test");
}

// end is quoted because it is an SQL keyword.
const QString kCreate = "CREATE TABLE duty (start TEXT NOT NULL, \"end\" TEXT NOT NULL, note TEXT NOT NULL)";

TEST_F(RotaFile, WritesAndReadsTheRotaBackAsItWas)
{
    const DutyRota rota = sampleRota();
    ASSERT_TRUE(rotafile::writeRota(path, rota));
    const Result<DutyRota> read = rotafile::readRota(path);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    EXPECT_EQ(*read, rota);
    // Only the database file remains after a write.
    EXPECT_EQ(folderEntries(), QStringList({"duty.db"}));

    DutyRota smaller = rota;
    ASSERT_TRUE(smaller.removeStartingAt(at("2027-01-13T08:00")));
    ASSERT_TRUE(rotafile::writeRota(path, smaller));
    // valueOr turns a failed read into an empty rota, which cannot equal the two-period rota.
    EXPECT_EQ(rotafile::readRota(path).valueOr(DutyRota()), smaller);
    EXPECT_EQ(folderEntries(), QStringList({"duty.db"}));
}

TEST_F(RotaFile, NoFileIsAnEmptyRota)
{
    const Result<DutyRota> read = rotafile::readRota(path);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->isEmpty());
    // Reading a missing file does not create it.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(RotaFile, RefusesAFileThatIsNoRotaOrBreaksItsRules)
{
    const struct {
        const char *what;
        std::function<void(const QString &)> make;
        QString error; // the whole message, or its beginning when it ends in "..."
    } cases[] = {
        {"text", [](const QString &p) { testsupport::writeBytes(p, "start;end\n12-01-2027 19:00;x\n"); },
         "not a rota file"},
        {"empty", [](const QString &p) { testsupport::writeBytes(p, ""); }, "not a rota file"},
        {"a folder", [](const QString &p) { QDir().mkpath(p); }, "not a rota file"},
        {"another database", [](const QString &p) { makeDatabase(p, {"CREATE TABLE program (x)"}); },
         "not a rota file"},
        {"a column missing",
         [](const QString &p) { makeDatabase(p, {"CREATE TABLE duty (start TEXT, \"end\" TEXT)"}); },
         "column note missing"},
        {"a time that does not read",
         [](const QString &p) {
             makeDatabase(p, {kCreate, "INSERT INTO duty VALUES ('2027-01-12T19:00', '2027-01-13T08:00', '')",
                              "INSERT INTO duty VALUES ('2027-01-20T19:00', '2027-01-21 08:00', '')"});
         },
         "row 2: end \"2027-01-21 08:00\" is not a date and time"},
        {"overlapping rows",
         [](const QString &p) {
             makeDatabase(p, {kCreate, "INSERT INTO duty VALUES ('2027-01-12T19:00', '2027-01-13T08:00', '')",
                              "INSERT INTO duty VALUES ('2027-01-13T07:00', '2027-01-13T09:00', '')"});
         },
         "row 2: it overlaps the period 2027-01-12T19:00 to 2027-01-13T08:00 of the rota"},
        {"a row ending before it starts",
         [](const QString &p) {
             makeDatabase(p,
                          {kCreate, "INSERT INTO duty VALUES ('2027-01-13T08:00', '2027-01-12T19:00', '')"});
         },
         "row 1: it does not end after it starts"},
        {"cut short",
         [](const QString &p) {
             DutyRota rota;
             // 300 one-hour periods with 200-character notes, one per day so none overlap. This
             // makes a file large enough that halving its size cuts into stored rows.
             for (int day = 0; day < 300; ++day) {
                 const WallTime start = at("2027-01-01T19:00").addDays(day);
                 EXPECT_TRUE(rota.add({start, start.addMinutes(60), QString(200, QChar('n'))}));
             }
             ASSERT_TRUE(rotafile::writeRota(p, rota));
             QFile file(p);
             ASSERT_TRUE(file.resize(file.size() / 2));
         },
         "the file is damaged (..."},
    };
    for (const auto &c : cases) {
        // Each case gets its own folder, so what one case leaves behind cannot affect the next.
        QTemporaryDir folder;
        const QString file = folder.filePath(rotafile::fileName());
        c.make(file);
        const Result<DutyRota> read = rotafile::readRota(file);
        ASSERT_FALSE(read) << c.what;
        const QString error = read.error().message;
        // A trailing ... marks a prefix match; chopped(3) removes it before the comparison.
        if (c.error.endsWith("..."))
            EXPECT_TRUE(error.startsWith(c.error.chopped(3))) << c.what << ": " << error.toStdString();
        else
            EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST_F(RotaFile, AFailedWriteLeavesTheFileThatWasThere)
{
    ASSERT_TRUE(rotafile::writeRota(path, sampleRota()));
    const QByteArray before = testsupport::readBytes(path);
    // The missing folder is named in the error with the platform's separators.
    EXPECT_EQ(rotafile::writeRota(dir.filePath("missing/duty.db"), DutyRota()).error().message,
              "the folder " + QDir::toNativeSeparators(dir.filePath("missing")) + " does not exist");
    // A rota can only hold what its rules allow, so the file is the one place
    // a write can fail: a folder in the way of the file's new name.
    QDir().mkpath(dir.filePath("blocked.db"));
    QDir().mkpath(dir.filePath("blocked.db/inside"));
    EXPECT_FALSE(rotafile::writeRota(dir.filePath("blocked.db"), DutyRota()));
    // The earlier file is unchanged byte for byte after both failed writes.
    EXPECT_EQ(testsupport::readBytes(path), before);
    // Neither failed write leaves a temporary file in the folder.
    EXPECT_EQ(folderEntries(), QStringList({"duty.db"}));
}

} // namespace
