/*
 * Checks the program commands on tables made with sqlprogramtable. show prints the stored values
 * of each row as one tab-separated line, with pictures as their sizes. copy opens a table as the
 * editor does, writes the text pictures and settings into the home folder, and saves a copy. demo
 * writes a sample program for a cross class. Each run gets a subfolder of the fixture's temporary
 * folder as its home folder, and a refused file leaves no output and writes nothing.
 */
#include "app/settings/inifile.h"
#include "program/bmppicture.h"
#include "tests/program/sqlprogramtable.h"
#include "tests/support/clirun.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Solid red BMP bytes of the given size; show prints picture columns as sizes, so the sizes tell
// the pictures apart.
QByteArray redPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return bmpFileOf(picture);
}

class CliProgram : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    // Makes the named subfolder if needed and returns it as a home folder for runCli; the same
    // name gives the same folder again.
    QString home(const QString &name) const
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    // Two rows: a text item at position 1 whose text needs escaping, and a
    // time item at position 0 whose first picture is no BMP.
    QString twoItemTable()
    {
        // The text row is listed first: rows must run from the highest index down to 0, which show
        // checks.
        QVariantMap text = sqlprogramtable::timeRow(1, redPicture(96, 16));
        text["name"] = "241";
        text["caption"] = "2:Texte.1";
        // Tab, backslash, CR and LF, which show prints as \t, \\, \r and \n so each row stays on
        // one line.
        text["text"] = "a\tb\\c\r\nd";
        text["dirtext"] = R"(C:\Vivi\Texte.1_3.bmp)";
        text["outmode"] = 3;
        text["fontsize"] = 9;
        // Picture10 is the only picture not 96x16, so it shows last as 72x24.
        text["Picture10"] = redPicture(72, 24);
        QVariantMap time = sqlprogramtable::timeRow(0, blackPixelBmp());
        // Three bytes that are no BMP: show prints - for them, and copy puts a readable picture in
        // their place.
        time["Picture1"] = QByteArray("BM?");
        time["inspeed"] = 131;
        time["time"] = "1";
        // 0x22 is 34, which show prints in column 28; copy stores its two hex digits, 2 and 2, as
        // brightauto and bright.
        time["Bright"] = 0x22;
        // Fourteen 07001900 groups, then 1111111, 1 and 21000600; copy stores 07 as starth1.1 and
        // 21 as NormalCloseth.
        time["TimeSect"] = QStringLiteral("07001900").repeated(14) + "1111111" + "1" + "21000600";
        time["isyesorno"] = 1;
        const QString path = dir.filePath("two.db");
        sqlprogramtable::create(path, {text, time});
        return path;
    }
};

TEST_F(CliProgram, ShowPrintsTheStoredValuesOfEveryRow)
{
    const QString path = twoItemTable();
    const CliRun run = runCli({"program", "show", path}, home("home"));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_EQ(run.lines().size(), 2);
    // Nine 96x16 pictures, then Picture10's 72x24, tab-separated.
    const QString picturesOfText = QStringLiteral("96x16\t").repeated(9) + "72x24";
    EXPECT_EQ(run.lines()[0],
              "1\t2:Texte.1\ta\\tb\\\\c\\r\\nd\tC:\\\\Vivi\\\\Texte.1_3.bmp\t1\t3\t3\t5\t5\t0\t241\t49\t9\t0"
              "\t0\t0\t0\t" +
                  picturesOfText + "\t\t17\t0\t" + QStringLiteral("0").repeated(28) + "\tNO\tNO\t1\t0\t2");
    const QStringList time = run.lines()[1].split('\t');
    // Every row prints 36 columns.
    ASSERT_EQ(time.size(), 36);
    EXPECT_EQ(time.mid(0, 11),
              QStringList({"0", "1:Heure", "12:30", "12:30", "1", "1", "131", "5", "5", "1", "239"}));
    // Column 17 is the first picture, - for the BM? bytes; column 18 is the black pixel, 1x1.
    EXPECT_EQ(time[17], "-");
    EXPECT_EQ(time[18], "1x1");
    EXPECT_EQ(time[28], "34");
    EXPECT_EQ(time[34], "1");
}

TEST_F(CliProgram, ShowRefusesWhatTheEditorRefuses)
{
    const QString text = dir.filePath("notes.db");
    // Plain text under a .db name is refused as not a program file, status 1.
    testsupport::writeBytes(text, "just some text\n");
    CliRun run = runCli({"program", "show", text}, home("home"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "veltrano-cli program show: " + text + ": not a program file\n");
    EXPECT_TRUE(run.out.isEmpty());

    const QString ascending = dir.filePath("ascending.db");
    // Index 0 then 1, the reverse of the order show accepts.
    sqlprogramtable::create(ascending, {sqlprogramtable::timeRow(0, blackPixelBmp()),
                                        sqlprogramtable::timeRow(1, blackPixelBmp())});
    run = runCli({"program", "show", ascending}, home("home"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "veltrano-cli program show: " + ascending +
                  ": row 1: index \"0\" where 1 belongs: the rows must run from the last item down to 0\n");
    EXPECT_TRUE(run.out.isEmpty());
}

TEST_F(CliProgram, CopyOpensAsTheEditorDoesAndSavesAgain)
{
    const QString path = twoItemTable();
    const QString other = home("other");
    const QString out = dir.filePath("copy.db");
    // A home folder of its own, so the pictures and settings checked next can only come from this
    // copy.
    const CliRun copy = runCli({"program", "copy", path, out}, other);
    ASSERT_EQ(copy.status, 0) << copy.err.toStdString();
    EXPECT_TRUE(copy.err.isEmpty()) << copy.err.toStdString();

    // Opening re-created the text pictures in the home folder and stored the
    // brightness and the hours.
    EXPECT_EQ(bmpPictureSize(testsupport::readBytes(other + "/Texte.1_3_FP0.bmp")), QSize(72, 24));
    EXPECT_EQ(bmpPictureSize(testsupport::readBytes(other + "/Texte.1_3.bmp")), QSize(1, 1));
    const IniFile settings(other + "/vividivu.ini");
    EXPECT_EQ(settings.readString("bright", "brightauto", ""), "2");
    EXPECT_EQ(settings.readString("bright", "bright", ""), "2");
    EXPECT_EQ(settings.readString("time", "starth1.1", ""), "07");
    EXPECT_EQ(settings.readString("time", "NormalCloseth", ""), "21");

    // The copy holds the same values, its text picture re-rooted; the time
    // item's unreadable picture became "1.bmp".
    const CliRun shown = runCli({"program", "show", out}, other);
    ASSERT_EQ(shown.status, 0) << shown.err.toStdString();
    ASSERT_EQ(shown.lines().size(), 2);
    const QStringList text = shown.lines()[0].split('\t');
    EXPECT_EQ(text[2], "a\\tb\\\\c\\r\\nd");
    // The dirtext path now points into the new home folder.
    EXPECT_EQ(text[3], other + "/Texte.1_3.bmp");
    EXPECT_EQ(text[5], "3"); // the picture counter the read took from this row
    EXPECT_EQ(text[26], "72x24");
    const QStringList time = shown.lines()[1].split('\t');
    EXPECT_EQ(time[6], "131");
    EXPECT_EQ(time[9], "1");
    // Column 17 now shows 1x1, where the unreadable picture was.
    EXPECT_EQ(time[17], "1x1");
    EXPECT_EQ(time[27], QStringLiteral("07001900").repeated(14) + "1111111" + "1" + "21000600");
    EXPECT_EQ(time[28], "34");
    EXPECT_EQ(time[34], "1");
}

TEST_F(CliProgram, CopyOfARefusedFileWritesNothing)
{
    // Seven rows, indexes 6 down to 0, in the order show accepts.
    QList<QVariantMap> rows;
    for (int index = 6; index >= 0; --index)
        rows.append(sqlprogramtable::timeRow(index, blackPixelBmp()));
    const QString seven = dir.filePath("seven.db");
    sqlprogramtable::create(seven, rows);
    const QString out = dir.filePath("out.db");
    const QString target = home("target");

    const CliRun special = runCli({"program", "copy", seven, out, "--special"}, target);
    EXPECT_EQ(special.status, 1);
    EXPECT_EQ(special.err, "veltrano-cli program copy: " + seven +
                               ": 7 rows, more than the 6 items of the special program\n");
    // Neither the copy nor the settings file was written.
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_FALSE(QFileInfo::exists(target + "/vividivu.ini"));

    // As a normal program it is fine.
    EXPECT_EQ(runCli({"program", "copy", seven, out}, target).status, 0);
    EXPECT_TRUE(QFileInfo::exists(out));
}

TEST_F(CliProgram, CopyOfASpecialProgramStoresItsPeriods)
{
    QVariantMap row = sqlprogramtable::timeRow(0, blackPixelBmp());
    QString dates;
    // Dates 01-07-2099 to 06-07-2099, ten characters each.
    for (int day = 1; day <= 6; ++day)
        dates += QStringLiteral("0%1-07-2099").arg(day);
    // Six dates, twelve 08 values, then 001, whose last digit shows up as SpecialTimeCheck3=1.
    row["TimeSect"] = dates + QStringLiteral("08").repeated(12) + "001";
    // 0x13 gives Sbrightauto 1 and Sbright 3, its two hex digits.
    row["Bright"] = 0x13;
    const QString path = dir.filePath("garde.db");
    sqlprogramtable::create(path, {row});
    const QString target = home("target");
    const CliRun copy = runCli({"program", "copy", path, dir.filePath("out.db"), "--special"}, target);
    ASSERT_EQ(copy.status, 0) << copy.err.toStdString();
    const IniFile settings(target + "/vividivu.ini");
    EXPECT_EQ(settings.readString("time", "SpecialTimeYear6", ""), "06-07-2099");
    EXPECT_EQ(settings.readString("time", "SpecialTimeCheck3", ""), "1");
    EXPECT_EQ(settings.readString("bright", "Sbrightauto", ""), "1");
    EXPECT_EQ(settings.readString("bright", "Sbright", ""), "3");
    // A special copy writes the S keys only; brightauto stays absent.
    EXPECT_EQ(settings.readString("bright", "brightauto", "none"), "none");
}

TEST_F(CliProgram, DemoWritesAProgramOfEveryKind)
{
    struct Case {
        QStringList options;
        QStringList kinds; // `name` of the rows, in table order
        QString crossClass;
    };
    // HD and no class give six rows, 246 first; GB with --special and FP give five. values[35] is
    // the class digit expected on every row.
    const QList<Case> cases = {
        {{"--class", "HD"}, {"246", "241", "240", "238", "239", "1"}, "2"},
        {{}, {"246", "241", "240", "238", "239", "1"}, "2"},
        {{"--special", "--class", "GB"}, {"241", "240", "238", "239", "1"}, "1"},
        {{"--class", "FP"}, {"241", "240", "238", "239", "1"}, "0"},
    };
    const QString target = home("demo");
    for (const Case &c : cases) {
        // Every case writes the same path and reads it back at once.
        const QString out = dir.filePath("demo.db");
        const CliRun demo = runCli(QStringList{"program", "demo", out} + c.options, target);
        ASSERT_EQ(demo.status, 0) << demo.err.toStdString();
        const CliRun shown = runCli({"program", "show", out}, target);
        ASSERT_EQ(shown.status, 0) << shown.err.toStdString();
        QStringList kinds;
        for (const QString &line : shown.lines()) {
            const QStringList values = line.split('\t');
            kinds.append(values[10]);
            EXPECT_EQ(values[35], c.crossClass) << c.options.join(' ').toStdString();
            // Text items carry their ten pictures, the others "1.bmp".
            const bool text = values[10] == "241" || values[10] == "246";
            // Columns 17 to 26 are the ten pictures.
            for (int picture = 17; picture < 27; ++picture)
                EXPECT_EQ(values[picture] == "1x1", !text) << values[picture].toStdString();
        }
        EXPECT_EQ(kinds, c.kinds) << c.options.join(' ').toStdString();
    }
}

TEST_F(CliProgram, UsageErrors)
{
    const QString target = home("home");
    // No subcommand, an unknown one, a missing or extra path, and class LD for demo: each ends
    // with status 2 and an error text.
    for (const QStringList &arguments :
         {QStringList{"program"}, QStringList{"program", "paint"}, QStringList{"program", "show"},
          QStringList{"program", "copy", "a.db"}, QStringList{"program", "demo", "x.db", "--class", "LD"},
          QStringList{"program", "show", "a.db", "b.db"}}) {
        const CliRun run = runCli(arguments, target);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << arguments.join(' ').toStdString();
    }
    // --help ends with status 0 and prints copy's options, --special among them, to standard
    // output.
    const CliRun help = runCli({"program", "copy", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("--special"));
}

} // namespace
