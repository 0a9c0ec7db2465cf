// The translation engine on windows made for the test: the key of every kind
// of control, applying a file, the main window's caption and placement, the
// text dump, the main window's own texts, the order of the windows and the
// banners.

#include "app/i18n/languagebanners.h"
#include "app/i18n/languagefile.h"
#include "app/i18n/languageswitch.h"
#include "app/i18n/mainwindowtexts.h"
#include "app/i18n/messagetable.h"
#include "app/i18n/translationengine.h"
#include "app/i18n/windoworder.h"
#include "app/i18n/windowtexts.h"
#include "app/settings/inifile.h"
#include "app/settings/inivalues.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

// An edit with a label of its own, the labelled edit of the language files.
class LabelledEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText)

public:
    using QWidget::QWidget;
    // The engine reads and writes this property; the test expects it under the key
    // "edtCode.Caption".
    QString labelText() const { return m_label; }
    void setLabelText(const QString &text) { m_label = text; }

private:
    QString m_label;
};

// A widget that draws its own texts, as the week chart does.
class DrawnTexts : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QStringList itemTexts READ itemTexts WRITE setItemTexts)

public:
    using QWidget::QWidget;
    // The engine reaches these texts through the itemTexts property and keys them as
    // "weekChartItems.0", "weekChartItems.1" and so on by position.
    QStringList itemTexts() const { return m_texts; }
    void setItemTexts(const QStringList &texts) { m_texts = texts; }

private:
    QStringList m_texts{"L", "ouvert"};
};

namespace {

template <typename T> T *named(QWidget *parent, const char *name)
{
    // The widget is owned by its parent and deleted with it; its object name is what the
    // translation keys are built from.
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QRadioButton *radio(QWidget *parent, const char *name, const char *text)
{
    auto *button = named<QRadioButton>(parent, name);
    button->setText(QString::fromUtf8(text));
    return button;
}

// One control of every kind, with French built-in texts.
struct TestWindow {
    QDialog window;
    // Members are initialised in the order declared, so window comes first, and each parent
    // (group, radioGroup, fixed, owned) comes before its children.
    QLabel *label = named<QLabel>(&window, "lblName");
    QCheckBox *check = named<QCheckBox>(&window, "chkOn");
    QPushButton *button = named<QPushButton>(&window, "btnGo");
    QToolButton *picture = named<QToolButton>(&window, "btnPicture");
    QToolButton *textTool = named<QToolButton>(&window, "btnText");
    QGroupBox *group = named<QGroupBox>(&window, "grpBox");
    QRadioButton *single = radio(group, "rbSingle", "Seul");
    QGroupBox *radioGroup = named<QGroupBox>(&window, "rgChoice");
    QList<QRadioButton *> choices{radio(radioGroup, "rbOne", "un"), radio(radioGroup, "rbTwo", "deux"),
                                  radio(radioGroup, "rbThree", "trois")};
    QComboBox *combo = named<QComboBox>(&window, "cbbSize");
    QComboBox *editable = named<QComboBox>(&window, "cbbFree");
    QListWidget *list = named<QListWidget>(&window, "lstNames");
    QTreeWidget *view = named<QTreeWidget>(&window, "lvCross");
    LabelledEdit *edit = named<LabelledEdit>(&window, "edtCode");
    DrawnTexts *chart = named<DrawnTexts>(&window, "weekChart");
    QFrame *fixed = named<QFrame>(&window, "pnlFixed");
    QLabel *inside = named<QLabel>(fixed, "lblInside");
    QSpinBox *spin = named<QSpinBox>(&window, "seValue");
    QAction *action = new QAction(QStringLiteral("Nouveau"), &window);
    QMenu *menu = named<QMenu>(&window, "mnuFile");
    // A dialog is a window of its own: its texts are keyed under "otherForm", not under the test
    // window.
    QDialog *owned = named<QDialog>(&window, "otherForm");
    QLabel *ownedLabel = named<QLabel>(owned, "lblOther");

    TestWindow()
    {
        window.setObjectName("testForm");
        window.setWindowTitle("Essai");
        label->setText("Nom");
        check->setText("Actif");
        button->setText("Aller");
        button->setToolTip("Lance");
        // With only an icon and a tooltip, the button is expected to give just a hint key, spelt
        // "btnPicture.hint", and no caption key.
        picture->setIcon(QIcon(QPixmap(8, 8)));
        picture->setToolTip("Image");
        textTool->setText("Outil");
        group->setTitle("Groupe");
        // With this property, the group's radio buttons are keyed by position as
        // "rgChoiceItems.N", whereas rbSingle, in a plain group, is keyed by its own name.
        radioGroup->setProperty("radioGroup", true);
        radioGroup->setTitle("Choix");
        combo->addItems({"petit", "moyen"});
        editable->setEditable(true);
        editable->addItem("libre");
        list->addItems({"1", "2"});
        view->setHeaderLabels({"CROIX", "VERSION"});
        edit->setLabelText("Code");
        // With this property, the panel and everything inside it, such as lblInside, get no keys
        // and keep their texts.
        fixed->setProperty("fixedText", true);
        inside->setText("fixe");
        action->setObjectName("actNew");
        menu->setTitle("Fichier");
        owned->setWindowTitle("Autre");
        ownedLabel->setText("autre");
    }
};

QList<QPair<QString, QString>> keysAndTexts(const QList<TranslationKey> &keys)
{
    // Drops the required flag so that the expected list needs only keys and texts.
    QList<QPair<QString, QString>> result;
    for (const TranslationKey &key : keys)
        result.append({key.key, key.text});
    return result;
}

LanguageFile fileOf(const QString &text)
{
    return LanguageFile::fromValues(IniValues(IniDocument::parse(text)));
}

TEST(TranslationEngine, EveryKindOfControlHasItsKeys)
{
    TestWindow w;
    // Keys follow the order in which the controls were made. A radio group's entries come before
    // its caption. The editable combo gives its entries and also a Caption holding its current
    // text.
    const QList<QPair<QString, QString>> expected = {
        {"testForm.Caption", "Essai"},           {"testForm.lblName.Caption", "Nom"},
        {"testForm.chkOn.Caption", "Actif"},     {"testForm.btnGo.Caption", "Aller"},
        {"testForm.btnGo.Hint", "Lance"},        {"testForm.btnPicture.hint", "Image"},
        {"testForm.btnText.Caption", "Outil"},   {"testForm.btnText.Hint", ""},
        {"testForm.grpBox.Caption", "Groupe"},   {"testForm.rbSingle.caption", "Seul"},
        {"testForm.rgChoiceItems.0", "un"},      {"testForm.rgChoiceItems.1", "deux"},
        {"testForm.rgChoiceItems.2", "trois"},   {"testForm.rgChoice.Caption", "Choix"},
        {"testForm.cbbSizeItems.0", "petit"},    {"testForm.cbbSizeItems.1", "moyen"},
        {"testForm.cbbFreeItems.0", "libre"},    {"testForm.cbbFree.Caption", "libre"},
        {"testForm.lstNamesItems.0", "1"},       {"testForm.lstNamesItems.1", "2"},
        {"testForm.lvCrossColumns.0", "CROIX"},  {"testForm.lvCrossColumns.1", "VERSION"},
        {"testForm.edtCode.Caption", "Code"},    {"testForm.weekChartItems.0", "L"},
        {"testForm.weekChartItems.1", "ouvert"}, {"testForm.actNew.Caption", "Nouveau"},
        {"testForm.mnuFile.Caption", "Fichier"},
    };
    EXPECT_EQ(keysAndTexts(collectTranslationKeys({&w.window})), expected)
        << "no key for the fixed panel, the spin box's insides or the window the test window owns";

    const QList<TranslationKey> keys = collectTranslationKeys({&w.window});
    // Only the list's entries "1" and "2" and the text tool's empty hint are exempt here; the list
    // entries are also the only non-empty texts without a letter.
    for (const TranslationKey &key : keys)
        EXPECT_EQ(key.required, !key.key.contains("lstNames") && !key.text.isEmpty())
            << key.key.toStdString();
}

TEST(TranslationEngine, ApplyingReplacesTheTextsTheFileHasAndKeepsTheOthers)
{
    TestWindow w;
    const LanguageFile file = fileOf("[Translations]\n"
                                     "testform.caption=Test\n"
                                     "testForm.lblName.Caption=Name\n"
                                     "testForm.chkOn.Caption=On\n"
                                     "testForm.btnGo.Caption=Go\ntestForm.btnGo.Hint=Starts\n"
                                     "testForm.btnPicture.Hint=Picture\n"
                                     "testForm.btnText.Caption=Tool\n"
                                     "testForm.grpBox.Caption=Group\n"
                                     "testForm.rbSingle.Caption=Single\n"
                                     "testForm.rgChoiceItems.0=one\ntestForm.rgChoiceItems.2=three\n"
                                     "testForm.rgChoice.Caption=Choice\n"
                                     "testForm.cbbSizeItems.1=medium\n"
                                     "testForm.cbbFree.Caption=free\n"
                                     "testForm.lstNamesItems.0=one\n"
                                     "testForm.lvCrossColumns.0=CROSS\n"
                                     "testForm.edtCode.Caption=Code word\n"
                                     "testForm.weekChartItems.1=open\n"
                                     "testForm.actNew.Caption=New\ntestForm.mnuFile.Caption=File\n"
                                     "testForm.pnlFixed.Caption=no\ntestForm.lblInside.Caption=no\n"
                                     "testForm.lblOther.Caption=no\notherForm.lblOther.Caption=other\n");
    // The empty target means no main window: the caption is not prefixed and the window is not
    // moved.
    applyLanguageToWindow(file, w.window, {});

    EXPECT_EQ(w.window.windowTitle(), "Test");
    EXPECT_EQ(w.label->text(), "Name");
    EXPECT_EQ(w.check->text(), "On");
    EXPECT_EQ(w.button->text(), "Go");
    EXPECT_EQ(w.button->toolTip(), "Starts");
    EXPECT_EQ(w.picture->toolTip(), "Picture");
    EXPECT_EQ(w.textTool->text(), "Tool");
    EXPECT_EQ(w.group->title(), "Group");
    EXPECT_EQ(w.single->text(), "Single");
    EXPECT_EQ(w.choices[0]->text(), "one");
    // Entries with no key in the file keep their built-in text, as cbbSize entry 0 and column 1 do
    // below.
    EXPECT_EQ(w.choices[1]->text(), "deux") << "no key for entry 1: it keeps its text";
    EXPECT_EQ(w.choices[2]->text(), "three");
    EXPECT_EQ(w.radioGroup->title(), "Choice");
    EXPECT_EQ(w.combo->itemText(0), "petit");
    EXPECT_EQ(w.combo->itemText(1), "medium");
    EXPECT_EQ(w.editable->currentText(), "free");
    EXPECT_EQ(w.list->item(0)->text(), "one");
    EXPECT_EQ(w.view->headerItem()->text(0), "CROSS");
    EXPECT_EQ(w.view->headerItem()->text(1), "VERSION");
    EXPECT_EQ(w.edit->labelText(), "Code word");
    EXPECT_EQ(w.chart->itemTexts(), (QStringList{"L", "open"}));
    EXPECT_EQ(w.action->text(), "New");
    EXPECT_EQ(w.menu->title(), "File");
    // The file has pnlFixed and lblInside keys, yet the fixed panel and its contents stay as they
    // were.
    EXPECT_EQ(w.inside->text(), "fixe") << "a fixed text stays";
    // The test window's own key for lblOther is ignored, and otherForm's key is not used either,
    // because only testForm is applied.
    EXPECT_EQ(w.ownedLabel->text(), "autre") << "another window is translated under its own name";
    EXPECT_EQ(w.owned->windowTitle(), "Autre");

    // Applying also gives the window a filled white background and black text on labels and
    // buttons.
    EXPECT_EQ(w.window.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(w.window.autoFillBackground());
    EXPECT_EQ(w.label->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(w.button->palette().color(QPalette::ButtonText), QColor(Qt::black));
}

TEST(TranslationEngine, EntriesTheCodeAddsLaterAreKeysToo)
{
    QDialog window;
    window.setObjectName("tpform");
    auto *sizes = named<QComboBox>(&window, "cbb1");
    sizes->addItems({"8", "12", "16"});
    // The property gives four keyed entries although the combo holds three, so keys are the
    // caption plus items 0 to 3, five in all.
    sizes->setProperty("translatedEntries", 4);
    const QList<TranslationKey> keys = collectTranslationKeys({&window});
    ASSERT_EQ(keys.size(), 5);
    EXPECT_EQ(keys.last().key, "tpform.cbb1Items.3");
    // The entry the code adds later has no text yet, but is still required.
    EXPECT_TRUE(keys.last().required);
    EXPECT_FALSE(keys[1].required) << "a size without a letter";

    // Applying a key for entry 3 does not create the entry; it stays at three entries.
    applyLanguageToWindow(fileOf("[Translations]\ntpform.cbb1Items.3=Huge\n"), window, {});
    EXPECT_EQ(sizes->count(), 3) << "nothing to translate until the code adds the entry";
}

TEST(TranslationEngine, TheMainWindowsCaptionIsTheProductCaptionAndItsTitleHoweverOftenApplied)
{
    QWidget mainWindow;
    mainWindow.setObjectName("tpform");
    mainWindow.setWindowTitle("Veltrano 5.3");
    // The target names the main window and its product caption; the window title becomes the
    // product caption, a space, then the translated caption, e.g. "Veltrano 5.3" + " " + "-
    // Program editor".
    const TranslationTarget target{&mainWindow, "Veltrano 5.3"};

    const LanguageFile titled = fileOf("[Translations]\ntpform.Caption=- Program editor\n");
    // The title is rebuilt from the product caption each time, so repeated applications do not
    // stack the suffix.
    for (int times = 1; times <= 3; ++times) {
        applyLanguageToWindow(titled, mainWindow, target);
        EXPECT_EQ(mainWindow.windowTitle(), "Veltrano 5.3 - Program editor") << times;
    }
    applyLanguageToWindow(fileOf("[Translations]\n"), mainWindow, target);
    EXPECT_EQ(mainWindow.windowTitle(), "Veltrano 5.3")
        << "nothing after the product caption without a title";
}

TEST(TranslationEngine, OtherWindowsAreCentredOnTheMainWindow)
{
    QWidget mainWindow;
    mainWindow.setObjectName("tpform");
    mainWindow.setGeometry(100, 50, 700, 500);
    QDialog other(&mainWindow);
    other.setObjectName("timeForm");
    other.resize(300, 200);
    // Applying positions the 300 by 200 dialog so that the centre of its frame lies on the centre
    // of the main window's frame.
    applyLanguageToWindow(fileOf(""), other, {&mainWindow, "Veltrano"});
    EXPECT_EQ(other.frameGeometry().center(), mainWindow.frameGeometry().center());
}

TEST(TextDump, WritesEveryKeyWithItsTextThenTheFirstMessages)
{
    TestWindow w;
    MessageTable messages;
    messages.load(fileOf("[Message]\nSendingOk=Envoi réussi\nnofile=Pas de fichier\n"));
    // The dump starts with [Translations], then one "key=text" line per collected key in
    // collection order, spelt as collected, so an empty text gives "key=".
    const QStringList lines = textDump({&w.window}, messages).split('\n');
    ASSERT_GT(lines.size(), 30);
    EXPECT_EQ(lines[0], "[Translations]");
    EXPECT_EQ(lines[1], "testForm.Caption=Essai");
    EXPECT_TRUE(lines.contains("testForm.btnPicture.hint=Image"));
    EXPECT_TRUE(lines.contains("testForm.rbSingle.caption=Seul"));
    EXPECT_TRUE(lines.contains("testForm.btnText.Hint="));
    const qsizetype message = lines.indexOf("[Message]");
    ASSERT_GT(message, 0);
    const auto line = [](MessageId id, const QString &text = QString()) {
        return messageKey(id) + "=" + text;
    };
    // Blank lines are dropped so that only the message lines are compared: nine keys in catalogue
    // order, each with its language text, which is empty where none was loaded.
    QStringList messageLines = lines.mid(message + 1);
    messageLines.removeAll(QString());
    EXPECT_EQ(messageLines,
              (QStringList{line(MessageId::NoFile, "Pas de fichier"), line(MessageId::Sending),
                           line(MessageId::NoAnswer), line(MessageId::AnswerError), line(MessageId::SetError),
                           line(MessageId::SendingOk, "Envoi réussi"), line(MessageId::PortSetError),
                           line(MessageId::PortOpenError), line(MessageId::TextTooLong)}))
        << "the first message keys, and no other";

    QTemporaryDir dir;
    EXPECT_TRUE(writeTextDump(dir.filePath("example.ini"), {&w.window}, messages));
    const IniValues written = IniFile(dir.filePath("example.ini")).snapshot();
    EXPECT_EQ(written.readString("Translations", "testForm.lvCrossColumns.1", "?"), "VERSION");
    EXPECT_EQ(written.readString("Message", messageKey(MessageId::SendingOk), "?"), "Envoi réussi");
    // Writing into a folder that does not exist returns false.
    EXPECT_FALSE(writeTextDump(dir.filePath("missing/example.ini"), {&w.window}, messages));
}

// The parts of a main window that the message table and the language's name set.
struct MainWindowParts {
    QWidget window;
    // Three radio groups, each with a yes and a no button; choices collects them group by group,
    // so captions() lists yes, no for rg1, rg2, then cxrdgrp1.
    QGroupBox *groups[3] = {named<QGroupBox>(&window, "rg1"), named<QGroupBox>(&window, "rg2"),
                            named<QGroupBox>(&window, "cxrdgrp1")};
    QList<QRadioButton *> choices;
    QPushButton *preview[2] = {named<QPushButton>(&window, "button16"),
                               named<QPushButton>(&window, "cxButton6")};
    QPushButton *ok = named<QPushButton>(&window, "OK");
    QToolButton *language = named<QToolButton>(&window, "btnLanguage");

    MainWindowParts()
    {
        window.setObjectName("tpform");
        for (QGroupBox *group : groups) {
            group->setProperty("radioGroup", true);
            choices.append(radio(group, "rbYes", "YES"));
            choices.append(radio(group, "rbNo", "NO"));
        }
        for (QPushButton *button : preview)
            button->setText("Preview");
    }
    QStringList captions() const
    {
        QStringList texts;
        for (const QRadioButton *choice : choices)
            texts.append(choice->text());
        return texts;
    }
};

TEST(MainWindowTexts, YesNoWordsForTheFourLanguagesAndTheThirdGroupCopiesTheFirst)
{
    struct Case {
        const char *language;
        const char *yesNo;
        QStringList captions;
    };
    const QStringList unchanged{"YES", "NO", "YES", "NO", "YES", "NO"};
    // Captions change only for names for which setsYesNoCaptions is true: SPANISH and Chinese stay
    // unchanged despite their YES_NO words, and ENGLISH stays because its words are empty.
    for (const Case &c : {Case{"FRANCAIS", "OUI NON", {"OUI", "NON", "OUI", "NON", "OUI", "NON"}},
                          Case{"NEDERLANDS", "JA  NEE", {"JA", "NEE", "JA", "NEE", "JA", "NEE"}},
                          Case{"SPANISH", "SI  NO", unchanged}, Case{"Chinese", "OUI NON", unchanged},
                          Case{"ENGLISH", "", unchanged}}) {
        MainWindowParts parts;
        MessageTable messages;
        messages.load(fileOf(QStringLiteral("[Message]\nYES_NO=%1\n").arg(QLatin1String(c.yesNo))));
        showYesNoCaptions(parts.window, c.language, messages);
        EXPECT_EQ(parts.captions(), c.captions) << c.language;
    }

    // The third group takes whatever the first shows, even its own translation.
    MainWindowParts parts;
    // The first group is given a caption of its own, yet all three groups end up showing SI and
    // NO.
    parts.choices[0]->setText("Oui!");
    MessageTable messages;
    messages.load(fileOf("[Message]\nYES_NO=SI  NO\n"));
    showYesNoCaptions(parts.window, "ITALIANO", messages);
    EXPECT_EQ(parts.captions(), (QStringList{"SI", "NO", "SI", "NO", "SI", "NO"}));
}

TEST(MainWindowTexts, PreviewCaptionsOkSizeAndBanner)
{
    MainWindowParts parts;
    MessageTable messages;
    // With nothing loaded, the preview buttons keep their captions.
    showStartPreviewCaptions(parts.window, messages);
    EXPECT_EQ(parts.preview[1]->text(), "Preview") << "no text yet: the caption stays";
    messages.load(fileOf("[Message]\nStartPreview=Aperçu\n"));
    showStartPreviewCaptions(parts.window, messages);
    EXPECT_EQ(parts.preview[0]->text(), "Aperçu");
    EXPECT_EQ(parts.preview[1]->text(), "Aperçu");

    // The size comes from okButtonPointSize: 7 points for ITALIANO, 8 for NEDERLANDS.
    setOkButtonSize(parts.window, "ITALIANO");
    EXPECT_EQ(parts.ok->font().pointSize(), 7);
    setOkButtonSize(parts.window, "NEDERLANDS");
    EXPECT_EQ(parts.ok->font().pointSize(), 8);

    // ITALIANO has banner 3; the icon is compared as a 192 by 24 ARGB32 image with that banner.
    showLanguageBanner(parts.window, "ITALIANO");
    EXPECT_EQ(parts.language->icon()
                  .pixmap(BannerWidth, BannerHeight)
                  .toImage()
                  .convertToFormat(QImage::Format_ARGB32),
              languageBanner(3));
    EXPECT_EQ(parts.language->iconSize(), QSize(192, 24));
    const qint64 italian = parts.language->icon().cacheKey();
    // An unknown language leaves the icon as it was, so its cache key does not change.
    showLanguageBanner(parts.window, "KLINGON");
    EXPECT_EQ(parts.language->icon().cacheKey(), italian)
        << "a language without a banner keeps the current one";
}

TEST(LanguageBanners, SixPicturesOf192By24AllDifferent)
{
    QList<QImage> banners;
    // Indices 0 to 5 are valid; 6 and -1 give a null image.
    for (int index = 0; index < 6; ++index) {
        const QImage banner = languageBanner(index);
        EXPECT_EQ(banner.size(), QSize(192, 24)) << index;
        EXPECT_FALSE(banners.contains(banner)) << index;
        banners.append(banner);
    }
    EXPECT_TRUE(languageBanner(6).isNull());
    EXPECT_TRUE(languageBanner(-1).isNull());
}

QStringList namesOf(const QList<QWidget *> &windows)
{
    QStringList names;
    for (const QWidget *window : windows)
        names.append(window->objectName());
    return names;
}

TEST(WindowOrder, TheNamedOrderFirstThenTheOthersAsCreated)
{
    QWidget mainWindow;
    mainWindow.setObjectName("tpform");
    for (const char *name : {"frmNonStopMsg", "frmZeta", "timeForm", "frmPort", "frmAbout", "formerror"})
        named<QDialog>(&mainWindow, name);
    named<QDialog>(mainWindow.findChild<QDialog *>("frmPort"), "frmViewer");
    named<QMessageBox>(&mainWindow, "msgBox");
    named<QMenu>(&mainWindow, "mnuPopup");
    named<QWidget>(&mainWindow, "pnlInside"); // a control, not a window
    // The main window comes first, then the named ones in their fixed order (frmPort, formerror,
    // timeForm, frmNonStopMsg), then the rest depth first, so frmViewer, inside frmPort, precedes
    // frmAbout. The message box, the menu and the plain widget are not listed.
    EXPECT_EQ(namesOf(windowsInTranslationOrder(mainWindow)),
              (QStringList{"tpform", "frmPort", "formerror", "timeForm", "frmNonStopMsg", "frmZeta",
                           "frmViewer", "frmAbout"}));
}

class LanguageSwitchTest : public ::testing::Test
{
protected:
    // Members are built in order: dir before home, parts before the dialog and label placed in it,
    // and messages before the switch that uses home, the window and messages.
    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    MainWindowParts parts;
    QDialog *timeForm = named<QDialog>(&parts.window, "timeForm");
    QLabel *day = named<QLabel>(timeForm, "lblDay1");
    MessageTable messages;
    LanguageSwitch languages{home, parts.window, messages};

    void SetUp() override
    {
        timeForm->setWindowTitle("Heures d'ouverture");
        day->setText("LUNDI");
        parts.window.setWindowTitle("Veltrano 5.3");
        languages.setProductCaption("Veltrano 5.3");
        // ENGLISH carries the main caption, the timeForm texts and messages; FRANCAIS carries only
        // the day label and YES_NO, so the switch test can see what stays behind.
        testsupport::writeBytes(
            home.file("language/ENGLISH.ini"),
            "[Translations]\ntpform.Caption=- Editor\ntimeForm.Caption=Opening hours\n"
            "timeForm.lblDay1.Caption=MONDAY\n"
            "[Message]\nSavehint=Save the program?\nYES_NO=YES NO\nStartPreview=Preview\n");
        testsupport::writeBytes(
            home.file("language/FRANCAIS.ini"),
            "[Translations]\ntimeForm.lblDay1.Caption=LUNDI\n[Message]\nYES_NO=OUI NON\n");
    }
    QString storedLanguage() const
    {
        // Reads [Language] Language from the settings file; "none" means nothing was written.
        return IniFile(home.settingsFile()).readString("Language", "Language", "none");
    }
};

TEST_F(LanguageSwitchTest, ALanguageWithoutAFileLeavesTheBuiltInTextsAndEmptyMessages)
{
    // Chinese has no file, so every window keeps its built-in texts and the title stays as the
    // product caption alone.
    languages.applyAtStart("Chinese");
    EXPECT_EQ(timeForm->windowTitle(), "Heures d'ouverture");
    EXPECT_EQ(day->text(), "LUNDI");
    EXPECT_EQ(parts.window.windowTitle(), "Veltrano 5.3");
    EXPECT_EQ(messages.languageText(MessageId::SaveHint), "");
    EXPECT_EQ(storedLanguage(), "none") << "the start does not store the language";
}

TEST_F(LanguageSwitchTest, ChangingLanguageAppliesEveryWindowAndStoresTheLanguage)
{
    languages.applyAtStart("ENGLISH");
    EXPECT_EQ(timeForm->windowTitle(), "Opening hours");
    EXPECT_EQ(day->text(), "MONDAY");
    EXPECT_EQ(parts.window.windowTitle(), "Veltrano 5.3 - Editor");
    EXPECT_EQ(parts.captions(), (QStringList{"YES", "NO", "YES", "NO", "YES", "NO"}));
    EXPECT_EQ(parts.preview[0]->text(), "Preview");

    // change returns true here and writes the language to the settings file, unlike applyAtStart.
    EXPECT_TRUE(languages.change("FRANCAIS"));
    EXPECT_EQ(day->text(), "LUNDI");
    // Texts the French file lacks are not reset: the English window caption and SaveHint stay,
    // while the title falls back to the product caption alone because there is no tpform.Caption.
    EXPECT_EQ(timeForm->windowTitle(), "Opening hours")
        << "the French file has no caption: the last one stays";
    EXPECT_EQ(parts.window.windowTitle(), "Veltrano 5.3");
    EXPECT_EQ(messages.languageText(MessageId::SaveHint), "Save the program?")
        << "kept from the language before";
    EXPECT_EQ(parts.captions(), (QStringList{"OUI", "NON", "OUI", "NON", "OUI", "NON"}));
    EXPECT_EQ(storedLanguage(), "FRANCAIS");
    EXPECT_EQ(parts.ok->font().pointSize(), 8);
}

} // namespace

#include "test_translationengine.moc"
