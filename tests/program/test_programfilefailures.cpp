#include "program/programtable.h"
#include "tests/program/programfilesfixture.h"
#include "tests/program/sqlprogramtable.h"

#include <QDir>

#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

class ProgramFileFailures : public ProgramFilesFixture
{
protected:
    QString path = dir.filePath(QStringLiteral("program.db"));

    // The error of the save; empty when the program was saved.
    QString saveNormal()
    {
        const Result<void> saved = saveProgramFile(path, model, Program::Normal, context());
        return saved ? QString() : saved.error().message;
    }

    // The files of the folder of `path`, to see that nothing is left behind.
    QStringList folderEntries() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

struct RefusalCase {
    const char *what;
    std::function<void(const QString &path)> make;
    Program program;
    QString error; // the whole message, or its beginning when it ends in "..."
};

QList<QVariantMap> timeRows(int count)
{
    QList<QVariantMap> rows;
    for (int index = count - 1; index >= 0; --index)
        rows.append(sqlprogramtable::timeRow(index, blackPixelBmp()));
    return rows;
}

// The time rows of `count` items with one value of the first row changed.
std::function<void(const QString &)> changedRow(const char *column, const QVariant &value, int count = 1)
{
    return [=](const QString &path) {
        QList<QVariantMap> rows = timeRows(count);
        rows.first()[column] = value;
        sqlprogramtable::create(path, rows);
    };
}

TEST_F(ProgramFileFailures, FilesThatAreNoProgramOrBreakItsRulesAreRefused)
{
    QString nullable = sqlprogramtable::createStatement();
    nullable.replace(QStringLiteral(" NOT NULL"), QString());
    QString withoutLastColumn = sqlprogramtable::createStatement();
    withoutLastColumn.replace(QStringLiteral(", GB_HDID INTEGER NOT NULL"), QString());

    const QList<RefusalCase> cases = {
        {"missing", [](const QString &) {}, Program::Normal, "the file does not exist"},
        {"text file", [](const QString &p) { testsupport::writeBytes(p, "index;caption\n0;1:Heure\n"); },
         Program::Normal, "not a program file"},
        {"empty file", [](const QString &p) { testsupport::writeBytes(p, ""); }, Program::Normal,
         "not a program file"},
        {"foreign database",
         [](const QString &p) {
             sqlprogramtable::execute(p, {"CREATE TABLE other (x)", "INSERT INTO other VALUES (1)"});
         },
         Program::Normal, "not a program file"},
        {"column missing",
         [&](const QString &p) {
             QList<QVariantMap> rows = timeRows(1);
             rows.first().remove("GB_HDID");
             sqlprogramtable::create(p, rows, withoutLastColumn);
         },
         Program::Normal, "column GB_HDID missing"},
        {"rows ascending",
         [](const QString &p) {
             sqlprogramtable::create(p, {sqlprogramtable::timeRow(0, blackPixelBmp()),
                                         sqlprogramtable::timeRow(1, blackPixelBmp())});
         },
         Program::Normal,
         "row 1: index \"0\" where 1 belongs: the rows must run from the last item down to 0"},
        {"index gap", changedRow("index", "3", 2), Program::Normal,
         "row 1: index \"3\" where 1 belongs: the rows must run from the last item down to 0"},
        {"index not a number", changedRow("index", "x"), Program::Normal,
         "row 1: index \"x\" where 0 belongs: the rows must run from the last item down to 0"},
        {"45 normal items", [](const QString &p) { sqlprogramtable::create(p, timeRows(45)); },
         Program::Normal, "45 rows, more than the 44 items of the normal program"},
        {"7 special items", [](const QString &p) { sqlprogramtable::create(p, timeRows(7)); },
         Program::Special, "7 rows, more than the 6 items of the special program"},
        {"byte out of range", changedRow("inmode", 300), Program::Normal,
         "row 1: inmode 300 is outside 0..255"},
        {"negative brightness", changedRow("Bright", -1, 2), Program::Normal,
         "row 1: Bright -1 is outside 0..255"},
        {"not a number", changedRow("inspeed", "fast"), Program::Normal,
         "row 1: inspeed \"fast\" is not a whole number"},
        {"kind not a number", changedRow("name", "time"), Program::Normal,
         "row 1: name \"time\" is not a whole number"},
        {"yes or no", changedRow("isyesorno", 2), Program::Normal, "row 1: isyesorno 2 is outside 0..1"},
        {"date bytes", changedRow("date_time", "12"), Program::Normal,
         "row 1: date_time \"12\" is not 28 hexadecimal digits"},
        {"no value",
         [&](const QString &p) {
             QList<QVariantMap> rows = timeRows(2);
             rows.last()["caption"] = QVariant();
             sqlprogramtable::create(p, rows, nullable);
         },
         Program::Normal, "row 2: caption has no value"},
        {"text picture named after another file",
         [](const QString &p) {
             QVariantMap row = sqlprogramtable::timeRow(0, blackPixelBmp());
             row["name"] = "241";
             row["dirtext"] = R"(C:\Vivi\vividivu.ini)";
             sqlprogramtable::create(p, {row});
         },
         Program::Normal, "row 1: dirtext \"vividivu.ini\" names no .bmp picture"},
    };
    for (const RefusalCase &c : cases) {
        const QString file = dir.filePath(QString::fromLatin1(c.what) + ".db");
        c.make(file);
        const QByteArray before = QFileInfo::exists(file) ? testsupport::readBytes(file) : QByteArray();
        const Result<StagedProgram> read = readProgramFile(file, model, c.program, home);
        ASSERT_FALSE(read) << c.what;
        EXPECT_EQ(read.error().message, c.error) << c.what;
        // Reading never creates or changes the file.
        EXPECT_EQ(QFileInfo::exists(file), c.error != "the file does not exist") << c.what;
        if (QFileInfo::exists(file)) {
            EXPECT_EQ(testsupport::readBytes(file), before) << c.what;
        }
    }
}

TEST_F(ProgramFileFailures, ATruncatedFileIsRefusedAsDamaged)
{
    model.CurrentProgram = Program::Normal;
    for (int item = 0; item < 6; ++item)
        renderPictures(add(TLedProgram::mbtext));
    ASSERT_EQ(saveNormal(), QString());
    QByteArray bytes = testsupport::readBytes(path);
    ASSERT_GT(bytes.size(), 8 * 4096);
    testsupport::writeBytes(path, bytes.left(bytes.size() / 2));

    const Result<StagedProgram> read = readProgramFile(path, model, Program::Normal, home);
    ASSERT_FALSE(read);
    EXPECT_TRUE(read.error().message.startsWith("the file is damaged ("))
        << read.error().message.toStdString();
}

TEST_F(ProgramFileFailures, ASaveThatCannotStartLeavesNothingBehind)
{
    model.CurrentProgram = Program::Normal;
    add(TLedProgram::mbtime);
    const QString missingFolder = dir.filePath("missing/program.db");
    EXPECT_EQ(saveProgramFile(missingFolder, model, Program::Normal, context()).error().message,
              "the folder " + QDir::toNativeSeparators(dir.filePath("missing")) + " does not exist");

    // A folder where the file should go: the table is written, the rename fails.
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(saveNormal().isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(folderEntries(), QStringList());
}

#ifdef Q_OS_UNIX
// A file size limit makes the disk refuse the new table half-way through, as
// a full disk would.
TEST_F(ProgramFileFailures, AWriteFailureLeavesThePreviousFileIntact)
{
    model.CurrentProgram = Program::Normal;
    add(TLedProgram::mbtime);
    ASSERT_EQ(saveNormal(), QString());
    const QByteArray previous = testsupport::readBytes(path);

    for (int item = 0; item < 8; ++item)
        renderPictures(add(TLedProgram::mbtext));
    const rlim_t limit = static_cast<rlim_t>(previous.size()) + 8 * 1024;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const QString error = saveNormal();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(testsupport::readBytes(path), previous);
    EXPECT_EQ(folderEntries(), QStringList{"program.db"});
    const Result<StagedProgram> read = readProgramFile(path, model, Program::Normal, home);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    EXPECT_EQ(read->items.size(), 1);
}
#endif

} // namespace
