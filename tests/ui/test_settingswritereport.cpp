#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "ui/runflags.h"
#include "ui/settingswritereport.h"
#include "ui/tfrmbright.h"
#include "ui/tfrmnewbright.h"
#include "ui/tfrmnonstopmsg.h"
#include "ui/tnewtime.h"
#include "ui/ttimeform.h"

#include <QDialog>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace windowtesting;

namespace {

const QDate kToday(2026, 3, 10);

// A language with words of its own for the message, so that the test sees
// the window asked the table for it.
QString testLanguage(MessageId message)
{
    return message == MessageId::SettingsNotSaved ? QStringLiteral("Pas enregistré dans %1 : %2") : QString();
}

// The home folder is a regular file: the settings file's folder cannot be
// entered, whoever runs the test (permission bits would not stop root).
class SettingsWriteFailure : public ::testing::Test
{
protected:
    SettingsWriteFailure() { testsupport::writeBytes(dir.filePath("home"), "not a folder"); }

    QString settingsFile() const { return QDir::toNativeSeparators(dir.filePath("home/vividivu.ini")); }

    QTemporaryDir dir;
    HomeFolder home{dir.filePath("home")};
    RunFlags flags;
    TfrmNonStopMsg nonStop{flags};
};

// Each window that stores what the user chose says so when the file cannot be
// written, names it with the system's reason, and goes on: the window closes
// as validated and holds the values prepared for the send.
TEST_F(SettingsWriteFailure, EveryWindowThatStoresAChoiceReportsItAndGoesOn)
{
    using Make = std::function<std::unique_ptr<QDialog>()>;
    // Whether the window holds what validating prepared; none for the older form.
    using Prepared = std::function<bool(const QDialog &)>;
    const struct {
        const char *window;
        Make make;
        QStringList clicks;
        Prepared prepared;
    } cases[] = {
        {"TfrmBright",
         [&] {
             auto form = std::make_unique<TfrmBright>(home);
             form->setMessageTexts(testLanguage);
             return form;
         },
         {"btnValider"},
         nullptr},
        {"TfrmNewBright",
         [&] {
             auto window = std::make_unique<TfrmNewBright>(home);
             window->setMessageTexts(testLanguage);
             return window;
         },
         {"btnBright2", "btnOK"},
         [](const QDialog &w) { return !static_cast<const TfrmNewBright &>(w).sendField().isEmpty(); }},
        {"TnewTime",
         [&] {
             auto window = std::make_unique<TnewTime>(home, [] { return kToday; });
             window->setMessageTexts(testLanguage);
             return window;
         },
         {"btnValider"},
         [](const QDialog &w) { return static_cast<const TnewTime &>(w).validatedTimeness().has_value(); }},
        {"TtimeForm",
         [&] {
             auto form = std::make_unique<TtimeForm>(home, flags, nonStop);
             form->setMessageTexts(testLanguage);
             return form;
         },
         {"btnValider"},
         [](const QDialog &w) { return static_cast<const TtimeForm &>(w).validatedFields().has_value(); }},
    };
    for (const auto &c : cases) {
        const std::unique_ptr<QDialog> window = c.make();
        window->show();
        QString message;
        for (const QString &button : c.clicks) {
            if (button == c.clicks.constLast())
                readNextMessage(message);
            clickChild(window.get(), button);
        }
        EXPECT_EQ(message, "Pas enregistré dans " + settingsFile() + " : Not a directory") << c.window;
        EXPECT_EQ(window->result(), QDialog::Accepted) << c.window;
        EXPECT_FALSE(window->isVisible()) << c.window;
        if (c.prepared) {
            EXPECT_TRUE(c.prepared(*window)) << c.window;
        }
    }
}

TEST(SettingsNotSavedText, TheLanguagesTextOrWithoutOneTheBuiltInText)
{
    const Error reason{"Read-only file system"};
    const QString file = QDir::fromNativeSeparators("/media/key/vividivu.ini");
    EXPECT_EQ(settingsNotSavedText({}, file, reason),
              "The settings could not be saved in " + QDir::toNativeSeparators(file) + ": Read-only file system");
    EXPECT_EQ(settingsNotSavedText(testLanguage, file, reason),
              "Pas enregistré dans " + QDir::toNativeSeparators(file) + " : Read-only file system");
}

} // namespace
