/*
 * Checks that reading refuses anything that is not a valid program, with an exact message and
 * without touching the file. It also checks that picture names able to reach other files or
 * devices are refused before anything is written, and that a failed save leaves neither a partial
 * file nor a temporary file beside it. Bad files are built from rows that read correctly, with one
 * value or the table statement changed. The Unix-only test uses a file size limit to make a save
 * fail part-way.
 */
#include "program/programtable.h"
#include "tests/program/programfilesfixture.h"
#include "tests/program/sqlprogramtable.h"

#include <QDir>

#include <functional>
#include <limits>
#include <map>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// Adds a program path inside the fixture's temporary folder, plus helpers that save the normal
// program there and list what the folder holds.
class ProgramFileFailures : public ProgramFilesFixture
{
protected:
    QString path = dir.filePath(QStringLiteral("program.db"));

    // The error of the save; empty when the program was saved.
    QString saveNormal()
    {
        // The save returns success or an error carrying a message. Folding that into a string lets
        // tests compare the result with an empty QString.
        const Result<void> saved = saveProgramFile(path, model, Program::Normal, context());
        return saved ? QString() : saved.error().message;
    }

    // The files of the folder of `path`, to see that nothing is left behind.
    QStringList folderEntries() const
    {
        // Hidden files are listed too, so a leftover temporary or journal file would show.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// Each refusal case has a name, a function that builds the file at the path it is given, the
// program to read into, and the expected error.
struct RefusalCase {
    const char *what;
    // This function may leave the path without any file, which is how the missing-file case is
    // made.
    std::function<void(const QString &path)> make;
    Program program;
    QString error; // the whole message, or its beginning when it ends in "..."
};

// Rows go from index count - 1 down to 0, the order the reader requires, so a valid table needs no
// reordering.
QList<QVariantMap> timeRows(int count)
{
    QList<QVariantMap> rows;
    for (int index = count - 1; index >= 0; --index)
        rows.append(sqlprogramtable::timeRow(index, blackPixelBmp()));
    return rows;
}

// The time rows of `count` items with one value of the first row changed.
std::function<void(const QString &)> changedRow(const char *column, const QVariant &value, int count = 1,
                                               const QString &create = sqlprogramtable::createStatement())
{
    // The lambda captures by value, so each case keeps its own column, value and statement after
    // this function returns.
    return [=](const QString &path) {
        QList<QVariantMap> rows = timeRows(count);
        // The first row is the item with the highest index: index 0 when count is 1, and index 1
        // when count is 2.
        rows.first()[column] = value;
        sqlprogramtable::create(path, rows, create);
    };
}

TEST_F(ProgramFileFailures, FilesThatAreNoProgramOrBreakItsRulesAreRefused)
{
    // Without NOT NULL the table accepts a null caption, so the refusal has to come from the
    // reader's own check.
    QString nullable = sqlprogramtable::createStatement();
    nullable.replace(QStringLiteral(" NOT NULL"), QString());
    // This drops GB_HDID from the statement, so the rows must drop it too.
    QString withoutLastColumn = sqlprogramtable::createStatement();
    withoutLastColumn.replace(QStringLiteral(", GB_HDID INTEGER NOT NULL"), QString());
    // Another tool may give the index column a REAL type, so that it keeps reals as they are.
    QString realIndex = sqlprogramtable::createStatement();
    realIndex.replace(QStringLiteral(R"("index" TEXT)"), QStringLiteral(R"("index" REAL)"));

    // Row numbers in messages count from 1 in stored order, and the index a row needs is the row
    // count less its number: two rows need 1, then 0. The normal program holds at most 44 items
    // and the special one 6; byte columns take 0..255 and isyesorno takes 0..1. An infinite real
    // is not a whole number, while 1e300 is whole but outside the byte range. In a REAL index
    // column, both fail the order rule instead.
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
         Program::Normal, "row 1: dirtext \"vividivu.ini\" names no plain .bmp picture"},
        {"infinite byte", changedRow("inmode", std::numeric_limits<double>::infinity()), Program::Normal,
         "row 1: inmode \"inf\" is not a whole number"},
        {"negative infinite integer", changedRow("fontsize", -std::numeric_limits<double>::infinity()),
         Program::Normal, "row 1: fontsize \"-inf\" is not a whole number"},
        {"real beyond 64 bits", changedRow("outspeed", 1e300), Program::Normal,
         "row 1: outspeed 1e+300 is outside 0..255"},
        {"real with a fraction", changedRow("stoptime", 2.5), Program::Normal,
         "row 1: stoptime \"2.5\" is not a whole number"},
        {"index beyond 64 bits", changedRow("index", 1e300, 1, realIndex), Program::Normal,
         "row 1: index \"1e+300\" where 0 belongs: the rows must run from the last item down to 0"},
        {"infinite index", changedRow("index", std::numeric_limits<double>::infinity(), 1, realIndex),
         Program::Normal,
         "row 1: index \"inf\" where 0 belongs: the rows must run from the last item down to 0"},
    };
    for (const RefusalCase &c : cases) {
        // Each case gets its own file named after it, so no case can see another's leftovers.
        const QString file = dir.filePath(QString::fromLatin1(c.what) + ".db");
        c.make(file);
        // The bytes are taken before reading, so the comparison below catches any change made
        // while reading.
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

// Every file of the home folder with its bytes.
std::map<QString, QByteArray> folderContents(const QString &folder)
{
    // The map is keyed by file name, so comparing two maps finds files that were added, removed or
    // changed.
    std::map<QString, QByteArray> contents;
    const QDir directory(folder);
    for (const QString &name : directory.entryList(QDir::Files | QDir::Hidden | QDir::System))
        contents[name] = testsupport::readBytes(directory.filePath(name));
    return contents;
}

// The editor writes a text item's pictures under the name its row carries: a
// name the system would open as another file, or as a device, must refuse
// the file before anything is written.
TEST_F(ProgramFileFailures, APictureNameThatIsNoPlainBmpNameWritesNothing)
{
    // A settings file and a history database go into the home folder, so a picture name reaching
    // either one would change it.
    testsupport::writeBytes(home.settingsFile(), "[font]\nfont=0\n");
    testsupport::writeBytes(home.file(QStringLiteral("history.db")), "history");
    const struct {
        QString dirtext;
        QString shown;
    } cases[] = {
        {QStringLiteral("vividivu.ini") + QChar(0) + QStringLiteral(".bmp"), R"(vividivu.ini\x00.bmp)"},
        {QStringLiteral("history.db") + QChar(0) + QStringLiteral("x.bmp"), R"(history.db\x00x.bmp)"},
        {QStringLiteral("Texte\x1b[2J.bmp"), R"(Texte\x1b[2J.bmp)"},
        {QStringLiteral("Texte\n.bmp"), R"(Texte\x0a.bmp)"},
        {QStringLiteral("C:Texte.bmp"), "C:Texte.bmp"},
        {QStringLiteral("CON.bmp"), "CON.bmp"},
        {QStringLiteral("com1.Texte.BMP"), "com1.Texte.BMP"},
        {QStringLiteral("Texte|1.bmp"), "Texte|1.bmp"},
        {QStringLiteral(".bmp"), ".bmp"},
    };
    for (const auto &c : cases) {
        QVariantMap row = sqlprogramtable::timeRow(0, blackPixelBmp());
        row["name"] = "241";
        row["dirtext"] = c.dirtext;
        // The previous case's table is removed, so create starts a fresh file.
        QFile::remove(path);
        sqlprogramtable::create(path, {row});
        const std::map<QString, QByteArray> before = folderContents(home.root());

        const Result<StagedProgram> read = readProgramFile(path, model, Program::Normal, home);
        // The staged program is applied only on success, so a name that got through would show up
        // as a write in the folder comparison below.
        if (read)
            applyProgramFile(*read, model, home);

        ASSERT_FALSE(read) << c.shown.toStdString();
        EXPECT_EQ(read.error().message, QStringLiteral("row 1: dirtext \"%1\" names no plain .bmp picture").arg(c.shown));
        EXPECT_EQ(folderContents(home.root()), before) << c.shown.toStdString();
    }
}

TEST_F(ProgramFileFailures, PictureNamesTheEditorMakesAndOldFilesCarryAreAccepted)
{
    // Accented letters, an upper-case extension and names that only start like a device, such as
    // console and COM10, are accepted. Only the part after the last backslash is checked.
    for (const QString name : {"Texte.0_3.bmp", "Text2.1_4.BMP", "Affiche été_2.bmp", "console.bmp", "COM10.bmp"}) {
        QVariantMap row = sqlprogramtable::timeRow(0, blackPixelBmp());
        row["name"] = "241";
        row["dirtext"] = R"(C:\Program Files\Vivi\)" + name;
        QFile::remove(path);
        sqlprogramtable::create(path, {row});

        const Result<StagedProgram> read = readProgramFile(path, model, Program::Normal, home);
        EXPECT_TRUE(read) << name.toStdString() << ": " << (read ? "" : read.error().message.toStdString());
    }
}

TEST_F(ProgramFileFailures, ATruncatedFileIsRefusedAsDamaged)
{
    model.CurrentProgram = Program::Normal;
    // Six text items with rendered pictures make the file larger than eight 4096-byte pages, so
    // keeping half of it cuts into the table's content.
    for (int item = 0; item < 6; ++item)
        renderPictures(add(TLedProgram::mbtext));
    ASSERT_EQ(saveNormal(), QString());
    QByteArray bytes = testsupport::readBytes(path);
    ASSERT_GT(bytes.size(), 8 * 4096);
    testsupport::writeBytes(path, bytes.left(bytes.size() / 2));

    const Result<StagedProgram> read = readProgramFile(path, model, Program::Normal, home);
    ASSERT_FALSE(read);
    // Only the start of the message is fixed; whatever follows the parenthesis is not compared.
    EXPECT_TRUE(read.error().message.startsWith("the file is damaged ("))
        << read.error().message.toStdString();
}

TEST_F(ProgramFileFailures, ASaveThatCannotStartLeavesNothingBehind)
{
    model.CurrentProgram = Program::Normal;
    add(TLedProgram::mbtime);
    const QString missingFolder = dir.filePath("missing/program.db");
    // The message names the missing folder with native separators.
    EXPECT_EQ(saveProgramFile(missingFolder, model, Program::Normal, context()).error().message,
              "the folder " + QDir::toNativeSeparators(dir.filePath("missing")) + " does not exist");

    // A folder where the file should go: the table is written, the rename fails.
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(saveNormal().isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
    // No temporary table is left behind. The folder at path is not listed, because only files are.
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

    // Eight more text items with pictures make the new table larger than the limit allows.
    for (int item = 0; item < 8; ++item)
        renderPictures(add(TLedProgram::mbtext));
    // The limit is the old file's size plus 8 KiB, which is room for the earlier file but too
    // little for the new one.
    const rlim_t limit = static_cast<rlim_t>(previous.size()) + 8 * 1024;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default; ignoring it makes
    // the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const QString error = saveNormal();
    // The limit and the handler are restored before the checks, so the rest of the run writes
    // normally.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(testsupport::readBytes(path), previous);
    // Only the old file remains, so the partly written table did not stay beside it.
    EXPECT_EQ(folderEntries(), QStringList{"program.db"});
    const Result<StagedProgram> read = readProgramFile(path, model, Program::Normal, home);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    // The old file still reads back with its single time item.
    EXPECT_EQ(read->items.size(), 1);
}
#endif

} // namespace
