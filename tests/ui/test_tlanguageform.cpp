#include "ui/tlanguageform.h"

#include "tests/support/testsupport.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class LanguageWindowTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    TlanguageForm window{home};

    // Each name gets a file holding only an empty [Translations] section, enough for it to be
    // listed.
    void addLanguages(const QStringList &names)
    {
        for (const QString &name : names)
            testsupport::writeBytes(home.file("language/" + name + ".ini"), "[Translations]\n");
    }
    QComboBox *list() { return window.findChild<QComboBox *>("cbbLanguage"); }
    QPushButton *ok() { return window.findChild<QPushButton *>("btnOK"); }
    QStringList entries()
    {
        QStringList texts;
        for (int k = 0; k < list()->count(); ++k)
            texts.append(list()->itemText(k));
        return texts;
    }
};

TEST_F(LanguageWindowTest, OnShowListsTheLanguagesWithFrancaisChosen)
{
    EXPECT_EQ(window.objectName(), "languageForm");
    addLanguages({"ENGLISH", "FRANCAIS", "dadaroviv"});
    window.show();
    EXPECT_EQ(entries(), (QStringList{"ENGLISH", "FRANCAIS"}));
    EXPECT_EQ(window.chosenLanguage(), "FRANCAIS");
    EXPECT_TRUE(ok()->isEnabled());

    // Shown again, the list is read again.
    window.hide();
    addLanguages({"ITALIANO"});
    // Index 0 is chosen before showing, yet FRANCAIS is chosen again, because the choice is redone
    // on show.
    list()->setCurrentIndex(0);
    window.show();
    EXPECT_EQ(entries(), (QStringList{"ENGLISH", "FRANCAIS", "ITALIANO"}));
    EXPECT_EQ(window.chosenLanguage(), "FRANCAIS");

    // The language in use is chosen, whatever its case in the settings.
    window.hide();
    window.setCurrentLanguage("Italiano");
    window.show();
    EXPECT_EQ(window.chosenLanguage(), "ITALIANO");
}

TEST_F(LanguageWindowTest, OkIsEnabledOnlyWhileALanguageIsChosen)
{
    addLanguages({"ENGLISH", "NEDERLANDS"});
    window.show();
    EXPECT_EQ(window.chosenLanguage(), "") << "no FRANCAIS here";
    EXPECT_FALSE(ok()->isEnabled());
    list()->setCurrentIndex(1);
    EXPECT_TRUE(ok()->isEnabled());
}

TEST_F(LanguageWindowTest, TypingIsIgnoredAndTheArrowsStillChoose)
{
    addLanguages({"ENGLISH", "FRANCAIS", "NEDERLANDS"});
    window.show();
    list()->setFocus();
    // Typing NE does not jump to NEDERLANDS; the choice stays on FRANCAIS.
    QTest::keyClicks(list(), "NE");
    EXPECT_EQ(window.chosenLanguage(), "FRANCAIS");
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(window.chosenLanguage(), "NEDERLANDS");
}

TEST_F(LanguageWindowTest, OkHandsTheLanguageOverAndCloses)
{
    addLanguages({"ENGLISH", "FRANCAIS"});
    window.show();
    list()->setCurrentIndex(0);
    QSignalSpy chosen(&window, &TlanguageForm::languageChosen);
    ok()->click();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().first().toString(), "ENGLISH");
    EXPECT_FALSE(window.isVisible());
}

} // namespace
