// The installation's FAQ documents and help pictures, made by the build, and
// veltrano-faqgen's answers to what it cannot do.

#include "tests/support/testsupport.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The build's generated-data folder, set at compile time by a macro.
const QString kGenerated = QStringLiteral(VELTRANO_GENERATED_DATA_DIR);

// status stays -1 when the tool did not exit normally, e.g. when it crashed.
struct ToolRun {
    int status = -1;
    QString err;
};

ToolRun faqgen(const QStringList &arguments)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the tool draw without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    tool.setProcessEnvironment(environment);
    tool.start(testsupport::binaryDir() + "/veltrano-faqgen", arguments);
    // Waits at most 60 seconds for the tool to finish.
    tool.waitForFinished(60000);
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAllStandardError())};
}

TEST(FaqDocuments, OnePdfPerLanguage)
{
    // Each language code names one generated file, FAQ_<code>.pdf.
    for (const char *language : {"fr", "en", "hol", "it"}) {
        const QByteArray document =
            testsupport::readBytes(kGenerated + QStringLiteral("/FAQ/FAQ_%1.pdf").arg(language));
        EXPECT_TRUE(document.startsWith("%PDF-")) << language;
        // trimmed accepts a trailing newline after %%EOF.
        EXPECT_TRUE(document.trimmed().endsWith("%%EOF")) << language;
        // A few pages of text with their fonts, not an empty page.
        EXPECT_GT(document.size(), 20000) << language;
    }
}

TEST(FaqDocuments, ThreeDifferentHelpPicturesForTheRotations)
{
    QList<QImage> pictures;
    // Choices 0, 1 and 2 each have a 560x300 picture, and the three must all differ from each
    // other.
    for (int choice = 0; choice < 3; ++choice) {
        const QImage picture(kGenerated + QStringLiteral("/FAQ/Help/Fr/%1.png").arg(choice));
        // ASSERT stops the test before the comparisons if a picture could not be loaded.
        ASSERT_FALSE(picture.isNull()) << choice;
        EXPECT_EQ(picture.size(), QSize(560, 300)) << choice;
        pictures.append(picture);
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_NE(pictures[0], pictures[2]);
}

TEST(FaqDocuments, TheToolRefusesWhatItCannotMake)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("help.txt");
    testsupport::writeBytes(source, "Titre\nTexte.\n");
    const struct {
        QStringList arguments;
        int status;
        QString err;
    } cases[] = {
        {{"pdf", dir.filePath("none.md"), dir.filePath("out.pdf")},
         1,
         "veltrano-faqgen: cannot read " + dir.filePath("none.md") + ": No such file or directory\n"},
        {{"help-picture", "3", source, dir.filePath("3.png")},
         1,
         "veltrano-faqgen: rotation choice 3 is not 0..2\n"},
        {{"help-picture", "1", source, dir.filePath("missing/1.png")},
         1,
         "veltrano-faqgen: cannot write " + dir.filePath("missing/1.png") + "\n"},
        {{"picture", source}, 2, "       veltrano-faqgen help-picture CHOICE SOURCE.txt OUTPUT.png\n"},
    };
    for (const auto &c : cases) {
        const ToolRun run = faqgen(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        // endsWith because the platform may print its own notes first; for the usage case only the
        // last usage line is checked.
        EXPECT_TRUE(run.err.endsWith(c.err)) << run.err.toStdString(); // after the platform's own notes
    }
    // The failed pdf run left no output file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("out.pdf")));
    // Choice 1 is in range and the folder exists, so the picture is written at 560x300.
    EXPECT_EQ(faqgen({"help-picture", "1", source, dir.filePath("1.png")}).status, 0);
    EXPECT_EQ(QImage(dir.filePath("1.png")).size(), QSize(560, 300));
}

} // namespace
