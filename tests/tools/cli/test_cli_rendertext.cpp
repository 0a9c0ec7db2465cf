/*
 * Runs render-text in a temporary folder and checks both the printed lines and the pictures left
 * there. Each line reads MODEL WIDTHxHEIGHT FILE, and there is one picture per model in a fixed
 * order. The --out name gets _MODEL inserted before .bmp. Serials given with --serial set a width
 * limit: a text over it is refused at the first model that exceeds it, keeping the pictures
 * already written. Usage errors exit 2 and write nothing.
 */
#include "tests/support/clirun.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CliRenderText : public ::testing::Test
{
protected:
    // Runs in the temporary folder, so a relative --out lands there and files() sees it.
    CliRun render(const QStringList &arguments) const
    {
        return runCli(QStringList{"render-text"} + arguments, home.path());
    }
    // Only plain files, sorted by name.
    QStringList files() const { return QDir(home.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir home;
};

TEST_F(CliRenderText, PrintsOneLinePerModelInRenderOrder)
{
    const CliRun run = render({"--text", "Pharmacie", "--out", "Texte.0_1.bmp"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // The order in which the lines, and the pictures, come out.
    const QStringList models = {"LD0", "LD1", "GB0", "GB1", "HD1", "HD2", "HD3", "HD4", "CF0", "FP0"};
    ASSERT_EQ(run.lines().size(), models.size());
    for (int k = 0; k < models.size(); ++k) {
        const QStringList fields = run.lines()[k].split(' ');
        ASSERT_EQ(fields.size(), 3) << run.lines()[k].toStdString();
        EXPECT_EQ(fields[0], models[k]);
        const bool hd = models[k].startsWith("HD");
        // HD models are 24 rows high with widths in steps of 72; the other models are 16 rows high
        // with widths in steps of 48.
        EXPECT_TRUE(fields[1].endsWith(hd ? "x24" : "x16")) << fields[1].toStdString();
        EXPECT_EQ(fields[1].section('x', 0, 0).toInt() % (hd ? 72 : 48), 0);
        // The model goes before the final .bmp, after the whole stem: Texte.0_1.bmp gives
        // Texte.0_1_LD0.bmp.
        EXPECT_EQ(fields[2], "Texte.0_1_" + models[k] + ".bmp");
    }
    EXPECT_EQ(files().size(), 10);
}

TEST_F(CliRenderText, GridShowsTheModelsPictureAsWritten)
{
    const CliRun run = render({"--text", "AB", "--line2", "CD", "--out", "pics.bmp", "--grid", "LD0"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Ten model lines, then the 16 rows of the LD0 picture.
    ASSERT_EQ(run.lines().size(), 10 + 16);
    EXPECT_EQ(run.lines()[0], "LD0 48x16 pics_LD0.bmp");
    const QStringList grid = run.lines().mid(10);
    for (const QString &row : grid)
        EXPECT_EQ(row.size(), 48);
    // "AB" and "CD" centred by three spaces: the cells start at column 18;
    // the rows between and below the lines stay dark.
    EXPECT_EQ(grid[0].left(18), QString(18, '.'));
    EXPECT_TRUE(grid[3].mid(18, 11).contains('#'));
    // Row 7 lies between the two lines of text and row 15 is the last row.
    EXPECT_EQ(grid[7], QString(48, '.'));
    EXPECT_TRUE(grid[10].mid(18, 11).contains('#'));
    EXPECT_EQ(grid[15], QString(48, '.'));
}

TEST_F(CliRenderText, AnFpCrossRefusesAtLd0WithoutWritingAnything)
{
    const CliRun run = render(
        {"--text", QString(160, 'a'), "--serial", "LD010-0006", "--serial", "FP010-0001", "--out", "t.bmp"});
    // 160 letters go over the 720 limit that the FP cross sets, already at LD0, the first model,
    // so no file is written.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.startsWith("refused at LD0: the text is ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(" pixels wide, the limit is 720 for these crosses\n"))
        << run.err.toStdString();
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(CliRenderText, LargeCrossesCutTheSmallModelsAndRefuseAtHd)
{
    const CliRun run = render(
        {"--text", QString(160, 'a'), "--serial", "LD010-0006", "--serial", "HT210-0001", "--out", "t.bmp"});
    EXPECT_EQ(run.status, 1);
    // The four LD and GB pictures are written 1104 wide, a multiple of 48, before HD1 refuses; the
    // status is still 1.
    EXPECT_EQ(run.lines(), (QStringList{"LD0 1104x16 t_LD0.bmp", "LD1 1104x16 t_LD1.bmp",
                                        "GB0 1104x16 t_GB0.bmp", "GB1 1104x16 t_GB1.bmp"}));
    const QRegularExpression refusal(
        "^refused at HD1: the text is (\\d+) pixels wide, the limit is 1080 for these crosses\n$");
    const QRegularExpressionMatch match = refusal.match(run.err);
    ASSERT_TRUE(match.hasMatch()) << run.err.toStdString();
    // The reported width is at least the limit it broke.
    EXPECT_GE(match.captured(1).toInt(), 1080);
    EXPECT_EQ(files().size(), 4);
}

TEST_F(CliRenderText, UsageErrorsExitTwo)
{
    const struct {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{"--out", "t.bmp"}, "--text is needed"},
        {{"--text", "A"}, "--out is needed"},
        {{"--text", "A", "--out", "t.png"}, "give the picture name with --out NAME.bmp"},
        {{"--text", "A", "--out", "t.bmp", "--size", "10"}, "--size must be 9, 12, 16 or 17, not 10"},
        {{"--text", "A", "--out", "t.bmp", "--font-code", "300"},
         "--font-code must be a number from 0 to 255"},
        {{"--text", "A", "--out", "t.bmp", "--grid", "LD2"}, "--grid takes one of LD0 LD1 GB0 GB1"},
        {{"--text", "A", "--out", "t.bmp", "--serial", ""}, "--serial needs a serial number"},
    };
    // Each message is checked only as a prefix of stderr.
    for (const auto &c : cases) {
        const CliRun run = render(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("veltrano-cli render-text: ") + c.message))
            << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // None of the cases leaves a picture behind.
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(CliRenderText, AFolderThatDoesNotExistFailsClearly)
{
    const CliRun run = render({"--text", "A", "--out", "missing/t.bmp"});
    // A write failure is status 1, not the usage status 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty());
    // Once for the ten pictures, naming the folder.
    EXPECT_TRUE(run.err.startsWith("veltrano-cli render-text: cannot write the pictures into " +
                                   QDir(home.path()).filePath("missing") + ": "))
        << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

} // namespace
