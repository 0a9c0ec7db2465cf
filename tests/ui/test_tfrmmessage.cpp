// The check-box warning of the program list: its long explanation wraps
// beside its box instead of making the window wider than the main window.

#include "ui/runflags.h"
#include "ui/tfrmmessage.h"
#include "ui/wrappingcheckbox.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

constexpr int MainWindowWidth = 708;

TEST(ListWarningWindow, TheLongExplanationWrapsInsideAWindowNarrowerThanTheMainWindow)
{
    RunFlags flags;
    TfrmMessage window(flags);
    window.show();
    auto *standby = window.findChild<WrappingCheckBox *>(QStringLiteral("CheckBox2"));
    ASSERT_NE(standby, nullptr);
    EXPECT_TRUE(standby->text().endsWith(QStringLiteral("To delete it click on the -")));

    EXPECT_LT(window.width(), MainWindowWidth);
    const int lineHeight = QFontMetrics(standby->font()).lineSpacing();
    EXPECT_GE(standby->height(), 2 * lineHeight); // wrapped, not cut off
    // Narrower still, it grows in height rather than losing words.
    EXPECT_GT(standby->heightForWidth(standby->width() / 2), standby->heightForWidth(standby->width()));

    // A short text keeps its own width.
    standby->setText(QStringLiteral("short"));
    EXPECT_LT(standby->sizeHint().width(), 100);
}

} // namespace
