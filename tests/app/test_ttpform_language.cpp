// The main window and its windows in the shipped languages: the stored
// language at start, "Change language" from the language window, the message
// texts the windows show, and the dump of Ctrl+0.

#include "app/editorwindows.h"
#include "app/i18n/languagebanners.h"
#include "app/languageactions.h"
#include "app/settings/inifile.h"
#include "app/ttpform.h"
#include "program/itemkinds.h"
#include "tests/app/startededitor.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "ui/tformerror.h"
#include "ui/tlanguageform.h"
#include "ui/ttimeform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class MainWindowLanguage : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    // The editor and the window are held by pointer so open() can build both again over the same
    // home.
    std::unique_ptr<StartedEditor> editor;
    std::unique_ptr<Ttpform> window;

    // The installation's settings and language files, with `language` stored.
    void install(const QString &language)
    {
        // The shipped settings and every language .ini are copied from the source tree's data
        // folder, and then the language key is set.
        const QString data = testsupport::sourceDir() + "/data";
        ASSERT_TRUE(QFile::copy(data + "/vividivu.ini", home.settingsFile()));
        QDir(dir.path()).mkpath("language");
        for (const QString &file : QDir(data + "/language").entryList({"*.ini"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(data + "/language/" + file, home.file("language/" + file)));
        // makeWritable runs before the write, so the copied settings file accepts the language
        // key.
        IniFile(home.settingsFile()).makeWritable();
        ASSERT_TRUE(IniFile(home.settingsFile()).writeString("Language", "Language", language));
    }
    void open()
    {
        // The old window goes first because it was built on the editor that is about to be
        // replaced.
        window.reset();
        editor = std::make_unique<StartedEditor>(home);
        window = std::make_unique<Ttpform>(*editor, QString());
        window->show();
    }
    // The caption of a window, built now if only a menu opens it.
    QString title(const char *name) const
    {
        // windows() builds any window not yet made, so every name can be found. An unknown name
        // returns a readable placeholder instead of stopping the test.
        for (QWidget *shown : window->languageActions()->windows()) {
            if (shown->objectName() == QLatin1String(name))
                return shown->windowTitle();
        }
        return QStringLiteral("(no window %1)").arg(QLatin1String(name));
    }
    // The Tools menu's title is a text that every language renames.
    QString menuTitle() const { return window->findChild<QMenu *>("mniOutils")->title(); }
    QString storedLanguage() const
    {
        return IniFile(home.settingsFile()).readString("Language", "Language", "");
    }
    QImage banner() const
    {
        // The language button's icon is drawn at banner size and converted to ARGB32 before being
        // compared with languageBanner.
        return window->languageActions()
            ->languageButton()
            ->icon()
            .pixmap(BannerWidth, BannerHeight)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    }
    // This is the label the item kinds give to the time item, which a language file can rename.
    QString timeLabel() const { return editor->programs().itemKinds().labelOf(TLedProgram::mbtime); }
};

TEST_F(MainWindowLanguage, WithoutALanguageFileEveryWindowKeepsItsBuiltInTexts)
{
    open(); // no settings: the language is "Chinese", which has no file
    EXPECT_EQ(window->windowTitle(), "Veltrano 5.3");
    EXPECT_EQ(title("timeForm"), "Heures d'ouverture");
    // Without a language file, frmNewBright's caption is only its object name, and message texts
    // are empty.
    EXPECT_EQ(title("frmNewBright"), "frmNewBright");
    EXPECT_EQ(menuTitle(), "Outils");
    EXPECT_EQ(editor->messages().text(MessageId::SendingOk), "");
    EXPECT_EQ(window->windows().communicationWindow()->messageText(MessageId::AnswerError), "");
    EXPECT_EQ(timeLabel(), "Temperature") << "the built-in entry that creates the time item";
}

TEST_F(MainWindowLanguage, TheStoredLanguageIsAppliedToEveryWindowAtStart)
{
    install("ENGLISH");
    open();
    // ENGLISH renames the main title and the menu. Each window in the table is built on demand by
    // title() and is checked too.
    EXPECT_EQ(window->windowTitle(), "Veltrano 5.3 - Program editor");
    EXPECT_EQ(menuTitle(), "Tools");
    struct Case {
        const char *window, *title;
    };
    for (const Case &c : {Case{"timeForm", "Opening hours"}, Case{"newTime", "On-duty periods"},
                          Case{"frmNewBright", "Brightness"}, Case{"frmPort", "Communication port"},
                          Case{"languageForm", "Language"}, Case{"frmUpgrade", "UPGRADE"},
                          Case{"frmViewer", "Help"}, Case{"frmAnimation", "Animations"}})
        EXPECT_EQ(title(c.window), c.title) << c.window;
    EXPECT_EQ(window->windows().communicationWindow()->messageText(MessageId::SendingOk), "Sent successfully");
    EXPECT_EQ(timeLabel(), "Time") << "the shipped files name each entry after the kind it creates";
    EXPECT_EQ(banner(), languageBanner(1));
    EXPECT_EQ(storedLanguage(), "ENGLISH");

    // The opening hours' help is the language's.
    QString help;
    // The reader is armed before btnHelp is clicked so it catches the help box the click opens.
    windowtesting::readNextMessage(help);
    window->windows().timeForm()->show();
    windowtesting::clickChild(window->windows().timeForm(), "btnHelp");
    EXPECT_TRUE(help.startsWith("Closing day:")) << help.toStdString();
}

TEST_F(MainWindowLanguage, ChangingLanguageFromTheLanguageWindow)
{
    install("ENGLISH");
    open();
    window->findChild<QAction *>("mniLanguage")->trigger();
    TlanguageForm *languages = window->windows().languageWindow();
    ASSERT_TRUE(languages->isVisible());
    // The language window opens on the language in use, not on a default.
    EXPECT_EQ(languages->chosenLanguage(), "ENGLISH") << "the language in use";
    auto *list = languages->findChild<QComboBox *>("cbbLanguage");
    list->setCurrentIndex(list->findText("ITALIANO"));
    // OK closes the window, stores ITALIANO and renames everything at once, including the
    // animation list, which is read again in the new language.
    windowtesting::clickChild(languages, "btnOK");

    EXPECT_FALSE(languages->isVisible());
    EXPECT_EQ(storedLanguage(), "ITALIANO");
    EXPECT_EQ(window->windowTitle(), "Veltrano 5.3 - Editor dei programmi");
    EXPECT_EQ(title("timeForm"), "Orari di apertura");
    EXPECT_EQ(title("languageForm"), "Lingua");
    EXPECT_EQ(menuTitle(), "Strumenti");
    EXPECT_EQ(editor->messages().text(MessageId::SendingOk), "Invio riuscito");
    EXPECT_EQ(timeLabel(), "Ora");
    EXPECT_EQ(banner(), languageBanner(3));
    ASSERT_FALSE(editor->animationCatalogue().entries().isEmpty());
    EXPECT_EQ(editor->animationCatalogue().entries().first().name, "Croce scorrevole")
        << "the animation list is read again in the new language";

    // changeLanguage makes the same switch without the window, and FRANCAIS brings back the French
    // texts and animation names.
    window->languageActions()->changeLanguage("FRANCAIS");
    EXPECT_EQ(title("timeForm"), "Heures d'ouverture");
    EXPECT_EQ(editor->animationCatalogue().entries().first().name, "Croix défilante");
}

// What the editor shows besides its windows' own texts follows the language
// at start and at every switch: the text hint, the effect and animation lists
// of an item being edited, Qt's own buttons, the language window's choice.
TEST_F(MainWindowLanguage, HintListsAndQtsButtonsFollowTheLanguage)
{
    install("ENGLISH");
    for (const char *folder : {"Regedit", "Data1/HD", "Data2/HD", "temp"})
        QDir(dir.path()).mkpath(folder);
    testsupport::writeBytes(home.file("Regedit/LD010-0006.ini"), "[system]\nusing=0\n");
    open();
    windowtesting::clickChild(window.get(), "btn11"); // START: a text item is being made
    auto *hint = window->findChild<QLineEdit *>("edtTypeHint");
    auto *effects = window->findChild<QListWidget *>("lst2");
    auto *animations = window->findChild<QListWidget *>("lst1");
    ASSERT_TRUE(hint && effects && animations);
    const struct {
        QString language;
        QString yes; // Qt's
    } cases[] = {{"ENGLISH", "&Yes"},
                 {"FRANCAIS", "&Oui"},
                 {"NEDERLANDS", "&Ja"},
                 {"ITALIANO", QString::fromUtf8("&S\u00EC")},
                 {"ENGLISH", "&Yes"}};
    // The first case is the language set by open(), so no switch is made for it.
    bool atStart = true;
    for (const auto &c : cases) {
        if (!atStart)
            window->languageActions()->changeLanguage(c.language);
        // The expected texts are read from the installed language file itself. The "?" default
        // makes a missing key fail instead of matching an empty text.
        const IniFile file(home.file("language/" + c.language + ".ini"));
        const std::string language = c.language.toStdString();
        EXPECT_EQ(hint->text(), file.readString("Message", "Typetext", "?")) << language;
        ASSERT_GT(effects->count(), 1) << language;
        EXPECT_EQ(effects->item(0)->text(), file.readString("mode", "mode1", "?")) << language;
        EXPECT_EQ(effects->item(1)->text(), file.readString("mode", "mode2", "?")) << language;
        // At start the list is filled when an animation item is shown; after a
        // switch, at once.
        if (!atStart) {
            ASSERT_GT(animations->count(), 0) << language;
            EXPECT_EQ(animations->item(0)->text(),
                      file.readString("Translations", "filetypeForm.ComboBox2Items.0", "?"))
                << language;
        }
        // Qt's own button texts follow the switch as well, checked through the QPlatformTheme
        // context.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), c.yes) << language;
        // Reopened after every switch, the language window must show the language now in use.
        window->findChild<QAction *>("mniLanguage")->trigger();
        EXPECT_EQ(window->windows().languageWindow()->chosenLanguage(), c.language);
        window->windows().languageWindow()->close();
        atStart = false;
    }
}

// The language is in use although the next start will not find it: the user
// is told so, in the language just chosen.
TEST_F(MainWindowLanguage, ALanguageThatCannotBeStoredIsReportedAndUsedAllTheSame)
{
    install("ENGLISH");
    open();
    // A folder where the settings file was: it reads as empty and is never
    // written over.
    ASSERT_TRUE(QFile::remove(home.settingsFile()));
    // With a folder in place of the file, the write fails with "not a regular file", while the
    // languages read so far stay in use.
    ASSERT_TRUE(QDir().mkdir(home.settingsFile()));
    QString message;
    windowtesting::readNextMessage(message);
    // The failure message already comes in Italian, and timeForm is renamed all the same.
    window->languageActions()->changeLanguage("ITALIANO");
    EXPECT_EQ(message, "Impossibile salvare le impostazioni in " + QDir::toNativeSeparators(home.settingsFile()) +
                           ": not a regular file");
    EXPECT_EQ(title("timeForm"), "Orari di apertura");
}

TEST_F(MainWindowLanguage, CtrlZeroDumpsTheCurrentTextsIntoExampleIni)
{
    install("NEDERLANDS");
    open();
    // The shortcut lives in application context, so it fires whichever editor window is active.
    QShortcut *dump = window->languageActions()->dumpShortcut();
    EXPECT_EQ(dump->key(), QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(dump->context(), Qt::ApplicationShortcut);
    QApplication::setActiveWindow(window.get());
    // Ctrl+Alt+0 must write nothing; only plain Ctrl+0 writes example.ini into the home folder.
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(QFileInfo::exists(home.file("example.ini"))) << "Ctrl and no other modifier";
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(home.file("example.ini")));

    // The dump holds the current NEDERLANDS texts under Translations, keyed by window and control,
    // and the message texts under Message.
    const IniValues example = IniFile(home.file("example.ini")).snapshot();
    EXPECT_EQ(example.readString("Translations", "timeForm.Caption", "?"), "Openingsuren");
    EXPECT_EQ(example.readString("Translations", "tpform.mniOutils.Caption", "?"), "Extra");
    EXPECT_EQ(example.readString("Translations", "frmBright.Caption", "?"), "Helderheid")
        << "windows never shown are dumped too";
    EXPECT_EQ(example.readString("Message", messageKey(MessageId::SendingOk), "?"), "Verzenden gelukt");
    EXPECT_EQ(example.readString("Message", messageKey(MessageId::SaveHint), "?"), "?")
        << "only the first message keys";
}

// The controls of a shown window whose text does not fit: "name: text".
QStringList clippedTexts(QWidget &window)
{
    QStringList clipped;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        // Hidden controls and controls of other top-level windows are skipped, so each window is
        // checked on its own.
        if (!widget->isVisibleTo(&window) || widget->window() != &window)
            continue;
        const QFontMetrics metrics(widget->font());
        int needed = 0;
        int room = widget->width();
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // Rich-text labels are skipped, since the advance of their markup would not match what
            // is drawn.
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
                Qt::mightBeRichText(label->text()))
                continue;
            text = label->text();
            room = label->contentsRect().width();
            // A single-line label needs its text's advance within the contents rect. A
            // word-wrapped label counts as clipped only when its wrapped height exceeds the rect,
            // which room + 1 forces.
            needed = label->wordWrap() ? 0 : metrics.horizontalAdvance(text);
            if (label->wordWrap() && label->heightForWidth(room) > label->contentsRect().height())
                needed = room + 1;
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (button->text().isEmpty())
                continue;
            text = button->text();
            // Push buttons get 6 pixels of margin beyond their text. Other buttons use their size
            // hint, which also covers the indicator of a check box or radio button.
            needed = qobject_cast<QPushButton *>(button) ? metrics.horizontalAdvance(text) + 6
                                                         : button->sizeHint().width();
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            text = group->title();
            // A group box allows 12 pixels beyond its title.
            needed = metrics.horizontalAdvance(text) + 12;
        } else {
            continue;
        }
        if (needed > room)
            clipped.append(widget->objectName() + ": " + text);
    }
    return clipped;
}

TEST_F(MainWindowLanguage, EveryWindowShowsItsTextsUnclippedInEveryLanguage)
{
    {
        // What the check sees: a label narrower than its text.
        QDialog narrow;
        // A 40-pixel label with this long text must be reported, so the check is seen to fail
        // where it should before its empty results on real windows count for anything.
        auto *label = new QLabel("NON-STOP (7 JOURS SUR 7, 24H SUR 24)", &narrow);
        label->setObjectName("lblNarrow");
        label->setGeometry(0, 0, 40, 20);
        narrow.show();
        ASSERT_EQ(clippedTexts(narrow), QStringList{"lblNarrow: NON-STOP (7 JOURS SUR 7, 24H SUR 24)"});
    }
    for (const char *language : {"FRANCAIS", "ENGLISH", "NEDERLANDS", "ITALIANO"}) {
        install(language);
        open();
        // Every window, the main one included, is shown and checked in turn. Only the windows
        // other than the main one are hidden again afterwards.
        for (QWidget *shown : window->languageActions()->windows()) {
            if (shown != window.get())
                shown->show();
            // The status bar's word on the port comes once the main window is
            // up, and the status bar's layout follows it.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            EXPECT_EQ(clippedTexts(*shown), QStringList())
                << language << " " << shown->objectName().toStdString();
            windowtesting::saveScreenshot(*shown, QStringLiteral("%1-%2").arg(language, shown->objectName()));
            if (shown != window.get())
                shown->hide();
        }
        // The window goes before its editor. The settings and language files are removed so that
        // the next install's QFile::copy does not fail on an existing file.
        window.reset();
        editor.reset();
        QFile::remove(home.settingsFile());
        QDir(home.file("language")).removeRecursively();
    }
}

} // namespace
