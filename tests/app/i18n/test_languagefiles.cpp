// Language files without windows: lookups, the message catalogue and table,
// the YES_NO words, the language listing, the choices tied to a language's
// name, the check of a file against the keys the application uses, and the
// message texts of the shipped languages.

#include "app/i18n/languagefile.h"
#include "app/i18n/languagelist.h"
#include "app/i18n/messagecatalogue.h"
#include "app/i18n/messagetable.h"
#include "app/i18n/translationkeys.h"
#include "app/settings/inivalues.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds a LanguageFile straight from INI text, without a file on disk, so each test can state its
// whole language file inline.
LanguageFile fileOf(const char *text)
{
    return LanguageFile::fromValues(IniValues(IniDocument::parse(QString::fromUtf8(text))));
}

TEST(LanguageFile, KeysIgnoreCaseTheFirstWinsAndAMissingKeyKeepsTheCurrentText)
{
    // "TIMEFORM.lblDay1.CAPTION" and "timeForm.lblDay1.Caption" are one key whatever the case, so
    // the later entry ("second") is dropped and translationKeys keeps only the first spelling;
    // lblDay2 has no entry, so the current text "MARDI" comes back.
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
    // No language folder exists under this home folder, so the read yields a file with no entries
    // rather than failing.
    const LanguageFile file = LanguageFile::read(home, "Chinese");
    EXPECT_EQ(file.translated("tpform.Caption", "built in"), "built in");
    EXPECT_TRUE(file.messageEntries("Message").isEmpty());
    // The path is built under language/ with the name as given, its case kept, whether or not the
    // file exists.
    EXPECT_EQ(languageFilePath(home, "FRANCAIS"), dir.filePath("language/FRANCAIS.ini"));
}

TEST(MessageCatalogue, EveryKeyOnceWithoutRegardToCase)
{
    // The message table reads both sections into one set of keys compared
    // without regard to case, so a key may not come back in either section.
    QSet<QString> seen;
    for (const MessageDefinition &message : messageCatalogue()) {
        const QString key = message.key.toString();
        EXPECT_FALSE(key.isEmpty());
        // Keys are compared case-folded, so "Savehint" in one section and "SAVEHINT" in the other
        // would count as the same key.
        EXPECT_FALSE(seen.contains(key.toCaseFolded())) << key.toStdString() << " twice";
        seen.insert(key.toCaseFolded());
    }
}

TEST(MessageTable, TextsAreEmptyUntilALanguageGivesThemAndAMissingKeyKeepsThePreviousText)
{
    MessageTable messages;
    // With an empty file, languageText is "" for every message while text() falls back to the
    // message's built-in text.
    messages.load(fileOf(""));
    for (const MessageDefinition &message : messageCatalogue()) {
        EXPECT_EQ(messages.languageText(message.id), "") << message.key.toString().toStdString();
        EXPECT_EQ(messages.text(message.id), message.builtIn.toString())
            << message.key.toString().toStdString();
    }

    // "SENDINGOK" and "sendingok" fold to one key, so the first value is kept; "DeleteALL" still
    // finds DeleteAll despite its case; "HISTORYTIME" is present but empty.
    messages.load(fileOf("[Message]\nSavehint=Enregistrer le programme ?\nSENDINGOK=Envoi réussi\n"
                         "sendingok=second\nDeleteALL=Tout effacer ?\n"
                         "[NewMessage]\nAskTimeClose=Fermé\nHISTORYTIME=\n"));
    EXPECT_EQ(messages.text(MessageId::SaveHint), "Enregistrer le programme ?");
    EXPECT_EQ(messages.text(MessageId::SendingOk), "Envoi réussi") << "the first of two equal keys";
    EXPECT_EQ(messages.lookup()(MessageId::AskTimeClose), "Fermé");
    EXPECT_EQ(messages.text(MessageId::DeleteAll), "Tout effacer ?") << "the language's before the built-in";
    // Unlike LanguageFile::translated, where an empty value is a translation, text() treats an
    // empty message text as absent and returns the built-in one.
    EXPECT_EQ(messages.text(MessageId::HistoryTime), builtInMessageText(MessageId::HistoryTime))
        << "an empty text gives way to the built-in one";
    EXPECT_FALSE(builtInMessageText(MessageId::HistoryTime).isEmpty());

    // A load merges rather than replaces: SaveHint and AskTimeClose, absent from this file, keep
    // the previous language's texts, and only SendingOk changes.
    messages.load(fileOf("[Message]\nSendingOk=Sent\n"));
    EXPECT_EQ(messages.text(MessageId::SaveHint), "Enregistrer le programme ?")
        << "kept from the previous language";
    EXPECT_EQ(messages.text(MessageId::SendingOk), "Sent");
    EXPECT_EQ(messages.text(MessageId::AskTimeClose), "Fermé");
}

TEST(MessageTable, YesNoWords)
{
    struct Case {
        const char *text, *yes, *no;
    };
    // The text is split at spaces: the double space in "JA  NEE" yields no empty word, a single
    // word fills only yes, and an empty text leaves both words empty.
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
    // Only regular files whose suffix is ".ini" in any case count, so "FRANCAIS.INI" is listed but
    // notes.txt, ITALIANO.ini.bak and the folder SPANISH.ini are not; names come back without the
    // suffix, in name order.
    EXPECT_EQ(listLanguages(dir.path()), (QStringList{"DadaRoviv", "ENGLISH", "FRANCAIS", "NEDERLANDS"}));
    // A folder that does not exist gives an empty list, not an error.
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
    // Names are matched with their case: "francais" gets no banner and no yes/no captions. DUTCH
    // and NEDERLANDS share banner 5, and only ITALIANO gets an OK button of 7 points.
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

TEST(LanguageList, TheLanguageWindowChoosesTheLanguageInUse)
{
    const QStringList shipped = {"ENGLISH", "FRANCAIS", "ITALIANO", "NEDERLANDS"};
    const struct {
        QStringList languages;
        QString current;
        int chosen;
    } cases[] = {
        {shipped, "ITALIANO", 2},
        {shipped, "english", 0}, // the settings may spell it otherwise
        {shipped, "Chinese", 1}, // no file: FRANCAIS
        {shipped, "", 1},
        {{"ENGLISH", "NEDERLANDS"}, "GERMAN", -1},
        {{"ENGLISH", "NEDERLANDS"}, "Nederlands", 1},
    };
    // The result is a row of the list. The current name is matched without case ("english" gives
    // 0); an unknown or empty name falls back to FRANCAIS's row (1), and with no FRANCAIS in the
    // list, as for GERMAN, the result is -1.
    for (const auto &c : cases)
        EXPECT_EQ(preselectedLanguage(c.languages, c.current), c.chosen) << c.current.toStdString();
}

// Every message key of both sections, as a complete file would carry them.
QString allMessages()
{
    QString text;
    // Writes [Message] then [NewMessage], each catalogue key with the value "x", so a check sees
    // no message missing and a test isolates the keys it means to break.
    for (const MessageSection section : {MessageSection::Message, MessageSection::NewMessage}) {
        text += "[" + messageSectionName(section) + "]\n";
        for (const MessageDefinition &message : messageCatalogue()) {
            if (message.section == section)
                text += message.key.toString() + "=x\n";
        }
    }
    return text;
}

TEST(LanguageCheck, ReportsRequiredKeysMissingAndKeysThatMatchNothing)
{
    // The third field says whether the key must be present; the ":" separator and the empty hint
    // are optional.
    const QList<TranslationKey> keys = {
        {"timeForm.Caption", "Heures d'ouverture", true},
        {"timeForm.lblDay1.Caption", "LUNDI", true},
        {"timeForm.lblSep1_1.Caption", ":", false},
        {"timeForm.btnHelp.Hint", "", false},
    };
    // "timeform.caption" matches timeForm.Caption despite its case. The misspelt "Captoin" both
    // leaves lblDay1 missing and is reported unknown. ComboBox2Items.14 is accepted while
    // ComboBox2Items.x is not.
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

TEST(LanguageCheck, NamesTheListsShowAreRequiredOnce)
{
    const QString file =
        "[mode]\nNO=Aucun\nmode1=Fixe\n[Translations]\nfiletypeForm.ComboBox2Items.3=Vague\n" + allMessages();
    // Each pair is a section and a key that a list shows; "NO" in the file satisfies "no", and the
    // second mode2 does not make the missing report repeat it.
    const QList<ShownKey> shown = {
        {"mode", "no"},
        {"mode", "mode1"},
        {"mode", "mode2"},
        {"Translations", "filetypeForm.ComboBox2Items.3"},
        {"Translations", "filetypeForm.ComboBox2Items.4"},
        {"mode", "mode2"}, // a list shown in two catalogues
    };
    const LanguageCheck check =
        checkLanguageFile({}, LanguageFile::fromValues(IniValues(IniDocument::parse(file))), shown);
    EXPECT_EQ(check.missing, (QStringList{"[mode] mode2", "[Translations] filetypeForm.ComboBox2Items.4"}));
    EXPECT_TRUE(check.unknown.isEmpty());
}

TEST(LanguageCheck, MessageKeysOfBothSectionsAreRequiredAndMisspeltOnesReported)
{
    QString messages = allMessages();
    // "AskTimeClos" leaves AskTimeClose missing and is itself unknown, both reported under its own
    // section; "SAVEHINT" still matches Savehint, so it is neither missing nor unknown.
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
    // A text needs translating when it holds at least one letter, accented ones included; digits,
    // punctuation, spaces and the ℃ sign alone do not.
    for (const char *text : {"LUNDI", "Com1", "É", "OK"})
        EXPECT_TRUE(needsTranslation(QString::fromUtf8(text))) << text;
    for (const char *text : {"", ":", "-", "1", "  ", "℃"})
        EXPECT_FALSE(needsTranslation(QString::fromUtf8(text))) << text;
}

// The languages the installation ships (data/ is laid out as a home folder).
const QStringList ShippedLanguages = {"ENGLISH", "FRANCAIS", "ITALIANO", "NEDERLANDS"};

MessageTable shippedMessages(const QString &language)
{
    MessageTable messages;
    // Reads the language file shipped in the source tree's data folder, read as a home folder.
    messages.load(LanguageFile::read(HomeFolder(testsupport::sourceDir() + "/data"), language));
    return messages;
}

QStringList argumentsOf(const QString &text)
{
    // Only one digit is taken after %, so "%12" counts as "%1"; the list is sorted, so the order
    // of the arguments in a text does not matter, but a repeated one counts twice.
    static const QRegularExpression argument(QStringLiteral("%\\d"));
    QStringList arguments;
    for (const QRegularExpressionMatch &match : argument.globalMatch(text))
        arguments.append(match.captured());
    arguments.sort();
    return arguments;
}

TEST(ShippedLanguages, EveryMessageTakesTheArgumentsOfItsBuiltInText)
{
    for (const QString &language : ShippedLanguages) {
        const MessageTable messages = shippedMessages(language);
        for (const MessageDefinition &message : messageCatalogue()) {
            // A language without a text for a message gives an empty list here, which passes only
            // when the built-in text has no arguments either.
            EXPECT_EQ(argumentsOf(messages.languageText(message.id)), argumentsOf(message.builtIn.toString()))
                << language.toStdString() << " " << message.key.toString().toStdString();
        }
    }
}

TEST(ShippedLanguages, TheSendsRefusalsAreTranslatedAndTheEnglishOnesKeptAsTheyWere)
{
    const MessageTable english = shippedMessages("ENGLISH");
    for (const MessageId message :
         {MessageId::SendRunning, MessageId::NoCrossKnown, MessageId::ProgramNotSent}) {
        const std::string key = messageKey(message).toStdString();
        EXPECT_EQ(english.languageText(message), builtInMessageText(message)) << key;
        // mid(1) skips ENGLISH, the first shipped language; each of the other three must have its
        // own non-empty text that differs from the built-in one.
        for (const QString &language : ShippedLanguages.mid(1)) {
            const QString text = shippedMessages(language).languageText(message);
            EXPECT_FALSE(text.isEmpty()) << language.toStdString() << " " << key;
            EXPECT_NE(text, builtInMessageText(message)) << language.toStdString() << " " << key;
        }
    }
}

} // namespace
