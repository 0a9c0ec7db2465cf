/*
 * Tests the layer rule against a fixed target map and a small in-memory source tree, comparing the
 * lines layerViolations reports with the expected ones. The fixture's violations() parses the map
 * and an exceptions text, lays the files a case supplies over a tree of empty sources, and runs
 * the check. Further tests check that malformed lists are refused with their line and that a
 * listed file missing from the tree is reported. The last test runs the rule over the whole
 * project, using the map the build wrote.
 */
#include "tests/layers/layerrule.h"

#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace {

// Three layers and a target beside them: `top` links `middle`, which passes
// `bottom` on; `hidden` links `bottom` for itself only, so `above`, linking
// `hidden`, does not reach `bottom`. `shared.h` is listed by two targets.
const char *const kMap = "target\tbottom\n"
                         "source\tbottom\tbottom/b.h\n"
                         "target\tmiddle\n"
                         "source\tmiddle\tmiddle/m.h\n"
                         "source\tmiddle\tmiddle/m.cpp\n"
                         "link\tmiddle\tbottom\n"
                         "passes\tmiddle\tbottom\n"
                         "target\thidden\n"
                         "source\thidden\thidden/h.h\n"
                         "link\thidden\tbottom\n"
                         "target\ttop\n"
                         "source\ttop\ttop/t.cpp\n"
                         "link\ttop\tmiddle\n"
                         "link\ttop\thidden\n"
                         "passes\ttop\tQt6::Core\n"
                         "target\tbeside\n"
                         "source\tbeside\tbeside/s.h\n"
                         "source\tbeside\tshared.h\n"
                         "source\tbottom\tshared.h\n"
                         "target\tabove\n"
                         "source\tabove\tabove/a.cpp\n"
                         "link\tabove\thidden\n";

// One table row: the file whose text is replaced, that text, and the exact report lines in order;
// an empty list means the includes pass.
struct LayerCase {
    const char *name;
    const char *file;     // of the fixture's map
    const char *includes; // its text
    QStringList expected;
};

class LayerRuleTest : public ::testing::Test
{
protected:
    // A parse failure fails the test and returns an empty list, which would otherwise read as a
    // clean pass.
    QStringList violations(const std::map<QString, QString> &files, const QString &exceptionsText = {})
    {
        QString error;
        const std::optional<TargetMap> map = TargetMap::parse(QString::fromLatin1(kMap), error);
        const auto exceptions = parseLayerExceptions(exceptionsText, error);
        EXPECT_TRUE(map && exceptions) << error.toStdString();
        if (!map || !exceptions)
            return {};
        // Every source the map lists exists with no text, so no case trips the missing-file
        // report; top/loose.h is in the tree but listed by no target.
        std::map<QString, QString> tree = {{"bottom/b.h", ""},  {"middle/m.h", ""}, {"middle/m.cpp", ""},
                                           {"hidden/h.h", ""},  {"top/t.cpp", ""},  {"beside/s.h", ""},
                                           {"top/loose.h", ""}, {"shared.h", ""},   {"above/a.cpp", ""}};
        for (const auto &[path, text] : files)
            tree[path] = text;
        // A path the tree lacks reads as nullopt.
        const SourceReader read = [tree](const QString &path) -> std::optional<QString> {
            const auto found = tree.find(path);
            return found == tree.end() ? std::nullopt : std::optional<QString>(found->second);
        };
        return layerViolations({*map, *exceptions, QStringLiteral("exceptions.txt"), read});
    }
};

TEST_F(LayerRuleTest, IncludesAreCheckedAgainstTheTargetsEachFileLinks)
{
    // Traced through kMap: top links middle, which passes bottom on, so top/t.cpp may include
    // bottom/b.h. Above links hidden, which does not pass bottom on, so only above/a.cpp's second
    // include is reported. The unlisted ui_window.h is not in the tree and passes, while
    // top/loose.h, which is in the tree, is reported. shared.h needs only one of its two owners
    // linked. Quoted "m.h" resolves beside the including file.
    const LayerCase cases[] = {
        {"own target", "middle/m.cpp", "#include \"middle/m.h\"\n", {}},
        {"linked directly", "middle/m.cpp", "#include \"bottom/b.h\"\n", {}},
        {"passed on by a linked target",
         "top/t.cpp",
         "#include \"middle/m.h\"\n#include \"bottom/b.h\"\n",
         {}},
        {"beside the including file", "middle/m.cpp", "#include \"m.h\"\n", {}},
        {"system and generated headers",
         "middle/m.cpp",
         "#include <QString>\n#include \"ui_window.h\"\n",
         {}},
        {"upwards",
         "bottom/b.h",
         "#pragma once\n\n#include \"middle/m.h\"\n",
         {"bottom/b.h:3: bottom includes middle/m.h of middle, which bottom does not link"}},
        {"sideways",
         "middle/m.cpp",
         "#include \"beside/s.h\"\n",
         {"middle/m.cpp:1: middle includes beside/s.h of beside, which middle does not link"}},
        {"written loosely",
         "top/t.cpp",
         "  # include \"hidden/h.h\"\n#include \"hidden/../bottom/b.h\"\n",
         {}},
        {"listed by two targets, one linked", "top/t.cpp", "#include \"shared.h\"\n", {}},
        {"linked privately below",
         "above/a.cpp",
         "#include \"hidden/h.h\"\n#include \"bottom/b.h\"\n",
         {"above/a.cpp:2: above includes bottom/b.h of bottom, which above does not link"}},
        {"a header no target lists",
         "top/t.cpp",
         "#include \"top/loose.h\"\n",
         {"top/t.cpp:1: top includes top/loose.h, which no target lists among its sources"}},
    };
    for (const LayerCase &c : cases)
        EXPECT_EQ(violations({{c.file, c.includes}}), c.expected) << c.name;
}

TEST_F(LayerRuleTest, AnExceptionLetsOneIncludeThroughAndIsReportedOnceUnused)
{
    const QString exceptions = QStringLiteral("# why: declarations only\n"
                                              "bottom middle/m.h   # trailing comment\n"
                                              "\n"
                                              "beside bottom/b.h\n");
    EXPECT_EQ(
        violations({{"bottom/b.h", "#include \"middle/m.h\"\n#include \"beside/s.h\"\n"}}, exceptions),
        QStringList({"bottom/b.h:2: bottom includes beside/s.h of beside, which bottom does not link",
                     "exceptions.txt:4: no file of beside needs its exception for bottom/b.h any more"}));
}

TEST_F(LayerRuleTest, MalformedListsAreRefusedWithTheLine)
{
    QString error;
    // A source line with two fields instead of three is refused, naming its line and text.
    EXPECT_FALSE(TargetMap::parse(QStringLiteral("target\ta\nsource\ta\n"), error));
    EXPECT_EQ(error, QStringLiteral("line 2 of the map does not read: source\ta"));
    EXPECT_FALSE(parseLayerExceptions(QStringLiteral("\nveltrano_link\n"), error));
    EXPECT_EQ(error, QStringLiteral("line 2 is not \"TARGET HEADER\": veltrano_link"));
}

TEST_F(LayerRuleTest, AListedFileMissingFromTheTreeIsReported)
{
    QString error;
    // The reader finds no file at all, so the only report is the listed source, with no line
    // number.
    const auto map = TargetMap::parse(QStringLiteral("target\ta\nsource\ta\ta/gone.cpp\n"), error);
    ASSERT_TRUE(map) << error.toStdString();
    const std::vector<LayerException> none;
    const SourceReader empty = [](const QString &) { return std::optional<QString>(); };
    EXPECT_EQ(layerViolations({*map, none, QStringLiteral("exceptions.txt"), empty}),
              QStringList{"a/gone.cpp: listed in a, but not in the source tree"});
}

// Reads a file below the source directory as UTF-8; any file that cannot be opened reads as
// absent.
std::optional<QString> readSource(const QString &path)
{
    QFile file(testsupport::sourceDir() + QLatin1Char('/') + path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

// The whole project, as this build configured it, with the exceptions of
// docs/layer-exceptions.txt.
TEST(LayerRule, EveryIncludeOfTheProjectFollowsTheLayers)
{
    QString error;
    const std::optional<TargetMap> map = TargetMap::parse(
        QString::fromUtf8(testsupport::readBytes(QStringLiteral(VELTRANO_LAYER_MAP))), error);
    ASSERT_TRUE(map) << error.toStdString();
    const QString exceptionsFile = QStringLiteral("docs/layer-exceptions.txt");
    // A missing exception list reads as empty text rather than stopping the test.
    const auto exceptions = parseLayerExceptions(readSource(exceptionsFile).value_or(QString()), error);
    ASSERT_TRUE(exceptions) << error.toStdString();
    // The map is the build's: a map without the link's sources would let
    // everything through.
    ASSERT_TRUE(map->sourcesOf("veltrano_link").contains("link/framecodec.h"));
    // The map must hold the build's links as well as its sources.
    ASSERT_TRUE(map->linkedBy("veltrano_shell").contains("veltrano_settings"));

    const QStringList violations = layerViolations({*map, *exceptions, exceptionsFile, readSource});
    EXPECT_TRUE(violations.isEmpty()) << violations.join(QLatin1Char('\n')).toStdString();
}

} // namespace
