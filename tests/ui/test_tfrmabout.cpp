// The about window: the panel of the language, the window fitted to it, the
// addresses from the settings, and the service panel against the in-memory
// port.

#include "app/settings/inifile.h"
#include "link/linkworker.h"
#include "link/settingcommands.h"
#include "tests/link/fakelink.h"
#include "tests/link/linktestprint.h"
#include "ui/tfrmabout.h"

#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The fixture's members are built in declaration order: `port` and `link` point into `fake`, and
// `window` comes last because it takes that link's worker. Moving any of them above `fake` would
// leave them referring to an object not yet built.
class AboutWindowTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    FakeLinkThread fake;
    FakePort *port = &fake.port();
    LinkThread &link = fake.thread();
    TfrmAbout window{home, link.worker()};

    // Writes the language while the window is hidden, because the tests expect the window to read
    // the setting when it is shown. The ASSERT only ends this helper on failure, not the calling
    // test.
    void showIn(const QString &language)
    {
        window.hide();
        ASSERT_TRUE(IniFile(home.settingsFile()).writeString("Language", "Language", language));
        window.show();
    }
    QFrame *panel(const char *name) { return window.findChild<QFrame *>(name); }
};

TEST_F(AboutWindowTest, OnlyThePanelOfTheLanguageShowsAndTheWindowFitsIt)
{
    const struct {
        const char *language;
        const char *panel;
    } cases[] = {
        {"FRANCAIS", "pnlFrancais"},     {"ITALIANO", "pnlItaliano"},
        {"SPANISH", "pnlItaliano"}, // no panel of its own: the one shown before stays
        {"NEDERLANDS", "pnlNederlands"}, {"Chinese", "pnlNederlands"},
        {"ENGLISH", "pnlEnglish"},
    };
    // The cases run in order on one window. SPANISH and Chinese have no panel of their own, so
    // each expects the panel that the case just before it left visible.
    for (const auto &c : cases) {
        showIn(c.language);
        EXPECT_EQ(window.visiblePanel(), panel(c.panel)) << c.language;
        for (const char *name : {"pnlFrancais", "pnlEnglish", "pnlNederlands", "pnlItaliano"})
            EXPECT_EQ(!panel(name)->isHidden(), QByteArray(name) == c.panel) << c.language << ' ' << name;
        EXPECT_EQ(window.height(), window.visiblePanel()->height() + 10) << c.language;
        // The service panel stays at a fixed offset from the window's bottom-right corner,
        // whatever height the panel of the language gave the window.
        EXPECT_EQ(window.servicePanel()->geometry().topLeft(),
                  QPoint(window.width() - 46, window.height() - 66))
            << c.language;
    }
    EXPECT_EQ(window.windowTitle(), "Brevantis");
    EXPECT_EQ(window.servicePanel()->width(), window.servicePanel()->height());
    EXPECT_EQ(window.frameGeometry().center(), window.screen()->availableGeometry().center());
}

TEST_F(AboutWindowTest, AddressesComeFromTheSettings)
{
    IniFile settings(home.settingsFile());
    ASSERT_TRUE(settings.writeString("system", "SupportAddress", "help@example.org"));
    ASSERT_TRUE(settings.writeString("system", "WebSite", "https://example.org/"));
    showIn("ENGLISH");
    EXPECT_EQ(window.findChild<QLabel *>("lnkMailEnglish")->text(),
              "<a href=\"mailto:help@example.org\">help@example.org</a>");
    EXPECT_EQ(window.findChild<QLabel *>("lnkWebNederlands")->text(),
              "<a href=\"https://example.org/\">https://example.org/</a>");
    EXPECT_EQ(window.findChild<QLabel *>("lnkAssistItaliano")->text(),
              "<a href=\"https://www.brevantis.example/assistance\">Scarica lo strumento di assistenza</a>");
}

TEST_F(AboutWindowTest, DoubleClickOnTheServicePanelSendsTheSequenceTwelveTimes)
{
    showIn("ENGLISH");
    QFrame *service = window.servicePanel();
    QEventLoop loop;
    // If no end is signalled, the single-shot timer stops the wait after ten seconds.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // The connection is queued, so an end signalled before loop.exec() starts is still delivered
    // once the loop runs; a direct quit() made before exec() would be lost.
    QObject::connect(&link.worker(), &LinkWorker::operationFinished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTest::mouseDClick(service, Qt::LeftButton);
    EXPECT_FALSE(service->isEnabled()); // until the twelve writes have ended
    loop.exec();
    EXPECT_TRUE(service->isEnabled());
    // The fake port holds every byte written: the sequence repeated ServiceSequenceRepeats times,
    // with one device opening per repeat.
    EXPECT_EQ(port->written(), serviceSequence().repeated(ServiceSequenceRepeats));
    EXPECT_EQ(port->openedDevices.size(), ServiceSequenceRepeats);

    // A single click does nothing.
    QTest::mouseClick(service, Qt::LeftButton);
    // Lets any queued handling of the single click run before the openings are counted again.
    QCoreApplication::processEvents();
    EXPECT_EQ(port->openedDevices.size(), ServiceSequenceRepeats);
}

} // namespace
