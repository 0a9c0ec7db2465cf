// veltrano-cli translations: the shipped language files checked against every
// window, a file with faults, and the dump of the built-in texts.

#include "app/i18n/messagecatalogue.h"
#include "app/settings/inifile.h"
#include "tests/support/clirun.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets its own empty temporary folder as the home passed to runCli, so edits to the
// copied language files never touch the source tree and nothing carries over between tests.
class CliTranslations : public ::testing::Test
{
protected:
    // The folder and everything in it are deleted when the fixture is destroyed; every runCli call
    // below passes home.path() as the home folder.
    QTemporaryDir home;

    // The settings and the language files of the installation, as a home
    // folder has them: the settings name the effects and animations the
    // editor shows.
    void copyShippedLanguages()
    {
        // An ASSERT inside a void helper returns only from the helper, not from the test: a failed
        // copy still marks the test failed, but the test goes on and its checks then run against a
        // partial home.
        ASSERT_TRUE(
            QFile::copy(testsupport::sourceDir() + "/data/vividivu.ini", home.filePath("vividivu.ini")));
        const QDir shipped(testsupport::sourceDir() + "/data/language");
        // The language folder must exist before the copies, because QFile::copy does not create
        // missing folders.
        QDir(home.path()).mkpath("language");
        // Only *.ini files are copied, so a bare "translations check" sees exactly the shipped
        // languages; the first test's list of four depends on this.
        for (const QString &file : shipped.entryList({"*.ini"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(file), home.filePath("language/" + file)));
    }
};

TEST_F(CliTranslations, EveryShippedLanguageTranslatesEveryWindowAndMessage)
{
    copyShippedLanguages();
    // With no language named, check covers every language file in the home's language folder, one
    // summary line per language, in the alphabetical order the expected list shows.
    const CliRun run = runCli({"translations", "check"}, home.path());
    EXPECT_EQ(run.status, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(run.lines(), (QStringList{"ENGLISH: complete", "FRANCAIS: complete", "ITALIANO: complete",
                                        "NEDERLANDS: complete"}))
        << "a window or a message without its texts in a language, or a key that matches nothing";
}

TEST_F(CliTranslations, ReportsKeysMissingAndKeysMatchingNothingAndFailsOnAMissingKey)
{
    copyShippedLanguages();
    const QString english = home.filePath("language/ENGLISH.ini");
    QString text = QString::fromUtf8(testsupport::readBytes(english));
    // Removing a line together with its newline drops the key; renaming a key both loses the real
    // key and adds an unknown one, so the counts are 3 missing (timeForm.Caption, lblDay1.Caption,
    // AskTimeClose) and 2 matching nothing (Captoin, AskTimeClos).
    text.replace("timeForm.Caption=Opening hours\n", "");
    text.replace("timeForm.lblDay1.Caption=", "timeForm.lblDay1.Captoin=");
    text.replace("AskTimeClose=", "AskTimeClos=");
    testsupport::writeBytes(english, text.toUtf8());

    // Named languages are checked in the order given; SPANISH has no file and is reported with its
    // native-separator path instead of stopping the run.
    const CliRun run = runCli({"translations", "check", "ENGLISH", "FRANCAIS", "SPANISH"}, home.path());
    // Status 1 because ENGLISH misses keys, yet the report still covers every named language.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(
        run.lines(),
        (QStringList{
            "ENGLISH: 3 missing, 2 matching nothing", "  missing [Translations] timeForm.Caption",
            "  missing [Translations] timeForm.lblDay1.Caption", "  missing [NewMessage] AskTimeClose",
            "  matches nothing [Translations] timeForm.lblDay1.Captoin",
            "  matches nothing [NewMessage] AskTimeClos", "FRANCAIS: complete",
            "SPANISH: no language file " + QDir::toNativeSeparators(home.filePath("language/SPANISH.ini"))}));

    // A key that matches nothing alone is reported without failing.
    QString french = QString::fromUtf8(testsupport::readBytes(home.filePath("language/FRANCAIS.ini")));
    // The extra key goes in front of the [Message] header, so it belongs to the section before it,
    // which the report calls [Translations]; the replace does nothing unless the file has that
    // header.
    french.replace("[Message]", "timeForm.lblNothing.Caption=rien\n\n[Message]");
    testsupport::writeBytes(home.filePath("language/FRANCAIS.ini"), french.toUtf8());
    const CliRun unknown = runCli({"translations", "check", "FRANCAIS"}, home.path());
    // Keys that match nothing, on their own, leave status 0: only missing keys make the check
    // fail.
    EXPECT_EQ(unknown.status, 0);
    EXPECT_EQ(unknown.lines(), (QStringList{"FRANCAIS: 0 missing, 1 matching nothing",
                                            "  matches nothing [Translations] timeForm.lblNothing.Caption"}));
}

// The effect names and animation names the editor's lists show come from the
// language file too: one that lacks them is reported.
TEST_F(CliTranslations, TheNamesOfTheListsAreChecked)
{
    copyShippedLanguages();
    const QString italian = home.filePath("language/ITALIANO.ini");
    QString text = QString::fromUtf8(testsupport::readBytes(italian));
    // Dropping mode16 is reported under [mode], so the effect names are checked in their own
    // section.
    text.replace(QString::fromUtf8("mode16=Dissolvenza\n"), "");
    // Renaming item 24 to 99 costs one missing key, and the expected report counts 0 matching
    // nothing, so the unused ComboBox2Items.99 key is not reported.
    text.replace("filetypeForm.ComboBox2Items.24=", "filetypeForm.ComboBox2Items.99=");
    testsupport::writeBytes(italian, text.toUtf8());

    const CliRun run = runCli({"translations", "check", "ITALIANO"}, home.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.lines(), (QStringList{"ITALIANO: 2 missing, 0 matching nothing", "  missing [mode] mode16",
                                        "  missing [Translations] filetypeForm.ComboBox2Items.24"}));
}

// copyShippedLanguages is not called here, so the home has no language folder and check fails with
// status 1 and a message on stderr.
TEST_F(CliTranslations, WithoutLanguagesThereIsNothingToCheck)
{
    const CliRun run = runCli({"translations", "check"}, home.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("no language file in")) << run.err.toStdString();
}

TEST_F(CliTranslations, TheDumpWritesTheBuiltInTextsOfEveryWindow)
{
    copyShippedLanguages(); // a dump shows the built-in texts whatever the language
    // The language is set to ENGLISH, yet the texts expected below are French, because the dump
    // writes the built-in texts and not those of the chosen language.
    ASSERT_TRUE(IniFile(home.filePath("vividivu.ini")).writeString("Language", "Language", "ENGLISH"));
    // Without a path, dump writes example.ini into the home folder and prints that path as its
    // only line of output.
    const CliRun run = runCli({"translations", "dump"}, home.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString example = home.filePath("example.ini");
    EXPECT_EQ(run.lines(), QStringList{QDir::toNativeSeparators(example)});
    const IniValues dump = IniFile(example).snapshot();
    // Pairs of key and expected text; each failure message names its key.
    struct Expected {
        const char *key, *text;
    };
    for (const Expected &e :
         {Expected{"tpform.mniOutils.Caption", "Outils"}, Expected{"timeForm.Caption", "Heures d'ouverture"},
          Expected{"timeForm.btnHelp.Hint", "JOUR DE FERMETURE ?"},
          Expected{"frmBright.rbAuto.caption", "Automatique"},
          Expected{"filetypeForm.ComboBox1Items.4", "Temperature"},
          Expected{"frmAnimation.rgStaticItems.0", "YES"}, Expected{"frmUpgrade.lvCrossColumns.0", "CROSS"},
          Expected{"frmNewBright.Caption", "frmNewBright"}, Expected{"languageForm.btnOK.Caption", "OK"}})
        EXPECT_EQ(dump.readString("Translations", e.key, "(missing)"), QString::fromUtf8(e.text)) << e.key;
    // The "(missing)" default tells an absent key apart from an empty value: this key must be
    // absent from the dump entirely.
    EXPECT_EQ(dump.readString("Translations", "formerror.lblStatus.Caption", "(missing)"), "(missing)")
        << "a fixed text is not offered for translation";
    // messageKey gives the id's key in [Message]; the message is present in the dump, but with an
    // empty text.
    EXPECT_EQ(dump.readString("Message", messageKey(MessageId::SendingOk), "(missing)"), "");

    const QString chosen = home.filePath("template.ini");
    // With a path, dump writes there instead, and byte-for-byte equality with example.ini shows
    // that the content does not depend on the target name.
    EXPECT_EQ(runCli({"translations", "dump", chosen}, home.path()).status, 0);
    EXPECT_EQ(testsupport::readBytes(chosen), testsupport::readBytes(example));
    // The missing folders in the target are not created, so the write fails with status 1 and
    // "cannot write" on stderr.
    const CliRun failed =
        runCli({"translations", "dump", home.filePath("no/such/folder/x.ini")}, home.path());
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.err.contains("cannot write")) << failed.err.toStdString();
}

TEST_F(CliTranslations, AnUnknownActionIsAUsageError)
{
    // Status 2 marks usage mistakes: no action, an unknown action, and a dump given more than one
    // path.
    for (const QStringList &arguments : {QStringList{"translations"}, QStringList{"translations", "load"},
                                         QStringList{"translations", "dump", "a", "b"}})
        EXPECT_EQ(runCli(arguments, home.path()).status, 2) << arguments.join(' ').toStdString();
}

} // namespace
