#include "app/settings/homefolder.h"

#include <gtest/gtest.h>

namespace {

TEST(HomeFolder, OptionThenEnvironmentThenExecutableFolder)
{
    EXPECT_EQ(HomeFolder::resolve(QString("/opt/a"), QString("/opt/b"), "/opt/c").root(), "/opt/a");
    EXPECT_EQ(HomeFolder::resolve(std::nullopt, QString("/opt/b"), "/opt/c").root(), "/opt/b");
    EXPECT_EQ(HomeFolder::resolve(QString(""), QString(""), "/opt/c").root(), "/opt/c");
    EXPECT_EQ(HomeFolder::resolve(std::nullopt, std::nullopt, "/opt/c/").root(), "/opt/c");
}

TEST(HomeFolder, FilesResolveInsideTheHomeWithEitherSlash)
{
    const HomeFolder home("/srv/veltrano");
    EXPECT_EQ(home.settingsFile(), "/srv/veltrano/vividivu.ini");
    EXPECT_EQ(home.file("language\\FRANCAIS.ini"), "/srv/veltrano/language/FRANCAIS.ini");
    EXPECT_EQ(home.file("/FAQ/FAQ_en.pdf"), "/srv/veltrano/FAQ/FAQ_en.pdf");
}

} // namespace
