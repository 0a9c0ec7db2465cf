// Language files without windows: lookups, the message table, the YES_NO
// words, the language listing, the choices tied to a language's name, and the
// check of a file against the keys the application uses.

#include "app/i18n/languagefile.h"
#include "app/i18n/languagelist.h"
#include "app/i18n/messagekeys.h"
#include "app/i18n/messagetable.h"
#include "app/i18n/translationkeys.h"
#include "app/settings/inivalues.h"
#include "tests/support/testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

LanguageFile fileOf(const char *text)
{
    return LanguageFile::fromValues(IniValues(IniDocument::parse(QString::fromUtf8(text))));
}

TEST(LanguageFile, KeysIgnoreCaseTheFirstWinsAndAMissingKeyKeepsTheCurrentText)
{
    const LanguageFile file = fileOf("[translations]\nTIMEFORM.lblDay1.CAPTION=MONDAY\n"
                                     "timeForm.lblDay1.Caption=second\ntimeForm.Caption=\n");
    EXPECT_EQ(file.translated("timeForm.lblDay1.Caption", "LUNDI"), "MONDAY");
    EXPECT_EQ(file.translated("timeForm.lblDay2.Caption", "MARDI"), "MARDI");
    // An empty value is a translation too: the key is there.
    EXPECT_EQ(file.translated("timeForm.Caption", "Heures"), "");
    EXPECT_EQ(file.translationKeys(), (QStringList{"TIMEFORM.lblDay1.CAPTION", "timeForm.Caption"}));
}

TEST(LanguageFile, AMissingFileReadsAsEmpty)
{
    QTemporaryDir dir;
    const HomeFolder home(dir.path());
    const LanguageFile file = LanguageFile::read(home, "Chinese");
    EXPECT_EQ(file.translated("tpform.Caption", "built in"), "built in");
    EXPECT_TRUE(file.messageEntries("Message").isEmpty());
    EXPECT_EQ(languageFilePath(home, "FRANCAIS"), dir.filePath("language/FRANCAIS.ini"));
}

TEST(MessageTable, TextsAreEmptyUntilALanguageGivesThemAndAMissingKeyKeepsThePreviousText)
{
    MessageTable messages;
    messages.load(fileOf(""));
    for (const MessageKey &key : messageKeys())
        EXPECT_EQ(messages.text(key.key), "") << key.key.toStdString();

    messages.load(fileOf("[Message]\nSavehint=Enregistrer le programme ?\nSendingOk=Envoi réussi\n"
                         "sendingok=second\n[NewMessage]\nAskTimeClose=Fermé\n"));
    EXPECT_EQ(messages.text("Savehint"), "Enregistrer le programme ?");
    EXPECT_EQ(messages.text("SENDINGOK"), "Envoi réussi");
    EXPECT_EQ(messages.lookup()("AskTimeClose"), "Fermé");

    messages.load(fileOf("[Message]\nSendingOk=Sent\n"));
    EXPECT_EQ(messages.text("Savehint"), "Enregistrer le programme ?") << "kept from the previous language";
    EXPECT_EQ(messages.text("SendingOk"), "Sent");
    EXPECT_EQ(messages.text("AskTimeClose"), "Fermé");
}

TEST(MessageTable, YesNoWords)
{
    struct Case {
        const char *text, *yes, *no;
    };
    for (const Case &c :
         {Case{"OUI NON", "OUI", "NON"}, Case{"YES NO", "YES", "NO"}, Case{"JA  NEE", "JA", "NEE"},
          Case{"SI  NO", "SI", "NO"}, Case{"", "", ""}, Case{"OUI", "OUI", ""}}) {
        const YesNoWords words = yesNoWords(QString::fromLatin1(c.text));
        EXPECT_EQ(words.yes, c.yes) << c.text;
        EXPECT_EQ(words.no, c.no) << c.text;
    }
}

TEST(LanguageList, EveryIniFileButDADarovivInNameOrder)
{
    QTemporaryDir dir;
    for (const char *name : {"NEDERLANDS.ini", "ENGLISH.ini", "DADaroviv.ini", "dadaroviv.ini",
                             "DadaRoviv.ini", "FRANCAIS.INI", "notes.txt", "ITALIANO.ini.bak"})
        testsupport::writeBytes(dir.filePath(name), "[Translations]\n");
    QDir(dir.path()).mkpath("SPANISH.ini"); // a folder, not a language
    EXPECT_EQ(listLanguages(dir.path()), (QStringList{"DadaRoviv", "ENGLISH", "FRANCAIS", "NEDERLANDS"}));
    EXPECT_TRUE(listLanguages(dir.filePath("missing")).isEmpty());
}

TEST(LanguageList, ChoicesTiedToTheLanguagesName)
{
    struct Case {
        const char *language;
        std::optional<int> banner;
        bool yesNo;
        int okSize;
    };
    for (const Case &c :
         {Case{"FRANCAIS", 0, true, 8}, Case{"ENGLISH", 1, true, 8}, Case{"SPANISH", 2, false, 8},
          Case{"ITALIANO", 3, true, 7}, Case{"GERMAN", 4, false, 8}, Case{"DUTCH", 5, false, 8},
          Case{"NEDERLANDS", 5, true, 8}, Case{"Chinese", std::nullopt, false, 8},
          Case{"francais", std::nullopt, false, 8}}) {
        EXPECT_EQ(bannerIndexOf(c.language), c.banner) << c.language;
        EXPECT_EQ(setsYesNoCaptions(c.language), c.yesNo) << c.language;
        EXPECT_EQ(okButtonPointSize(c.language), c.okSize) << c.language;
    }
}

// Every message key of both sections, as a complete file would carry them.
QString allMessages()
{
    QString text;
    for (const QString &section : {QStringLiteral("Message"), QStringLiteral("NewMessage")}) {
        text += "[" + section + "]\n";
        for (const MessageKey &key : messageKeys()) {
            if (key.section == section)
                text += key.key + "=x\n";
        }
    }
    return text;
}

TEST(LanguageCheck, ReportsRequiredKeysMissingAndKeysThatMatchNothing)
{
    const QList<TranslationKey> keys = {
        {"timeForm.Caption", "Heures d'ouverture", true},
        {"timeForm.lblDay1.Caption", "LUNDI", true},
        {"timeForm.lblSep1_1.Caption", ":", false},
        {"timeForm.btnHelp.Hint", "", false},
    };
    const QString translations = "[Translations]\ntimeform.caption=Opening hours\n"
                                 "timeForm.lblDay1.Captoin=MONDAY\ntimeForm.btnHelp.Hint=Help\n"
                                 "filetypeForm.ComboBox2Items.14=Rain\nfiletypeForm.ComboBox2Items.x=?\n";
    const LanguageCheck check = checkLanguageFile(
        keys, LanguageFile::fromValues(IniValues(IniDocument::parse(translations + allMessages()))));
    EXPECT_EQ(check.missing, (QStringList{"[Translations] timeForm.lblDay1.Caption"}));
    EXPECT_EQ(check.unknown, (QStringList{"[Translations] timeForm.lblDay1.Captoin",
                                          "[Translations] filetypeForm.ComboBox2Items.x"}));
    EXPECT_FALSE(check.complete());
}

TEST(LanguageCheck, MessageKeysOfBothSectionsAreRequiredAndMisspeltOnesReported)
{
    QString messages = allMessages();
    messages.replace("AskTimeClose=x", "AskTimeClos=x");
    messages.replace("Savehint=x", "SAVEHINT=x");
    const LanguageCheck check =
        checkLanguageFile({}, LanguageFile::fromValues(IniValues(IniDocument::parse(messages))));
    EXPECT_EQ(check.missing, (QStringList{"[NewMessage] AskTimeClose"}));
    EXPECT_EQ(check.unknown, (QStringList{"[NewMessage] AskTimeClos"}));

    const LanguageCheck complete =
        checkLanguageFile({}, LanguageFile::fromValues(IniValues(IniDocument::parse(allMessages()))));
    EXPECT_TRUE(complete.complete());
    EXPECT_TRUE(complete.unknown.isEmpty());
}

TEST(LanguageCheck, TextsWithALetterNeedTranslating)
{
    for (const char *text : {"LUNDI", "Com1", "É", "OK"})
        EXPECT_TRUE(needsTranslation(QString::fromUtf8(text))) << text;
    for (const char *text : {"", ":", "-", "1", "  ", "℃"})
        EXPECT_FALSE(needsTranslation(QString::fromUtf8(text))) << text;
}

} // namespace
