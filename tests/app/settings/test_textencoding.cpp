/*
 * Tests the decoding rule for settings files. Bytes that form valid UTF-8, with or without a
 * byte-order mark, decode as UTF-8, and any other bytes decode as Windows-1252. encodeText writes
 * text back in the encoding it came in, and it falls back to UTF-8 when Windows-1252 cannot hold a
 * character. The IniFile tests check that a write keeps a file's existing encoding and that a file
 * created by a write is UTF-8.
 */
#include "app/settings/inifile.h"
#include "app/settings/textencoding.h"
#include "tests/support/testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

const QString kArrivee = QStringLiteral("Arrivée");

TEST(TextEncoding, ValidUtf8IsUtf8AndAnythingElseIsWindows1252)
{
    EXPECT_EQ(decodeText("Arriv\xC3\xA9"
                         "e")
                  .encoding,
              TextEncoding::Utf8);
    EXPECT_EQ(decodeText("Arriv\xC3\xA9"
                         "e")
                  .text,
              kArrivee);
    // The byte-order mark is reported in the encoding and stripped from the text.
    EXPECT_EQ(decodeText("\xEF\xBB\xBFx").encoding, TextEncoding::Utf8WithBom);
    EXPECT_EQ(decodeText("\xEF\xBB\xBFx").text, "x");
    // The lone \xE9 byte breaks UTF-8, so the whole string is read as Windows-1252, and \x80
    // becomes the euro sign.
    const DecodedText latin = decodeText("Arriv\xE9"
                                         "e \x80");
    EXPECT_EQ(latin.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(latin.text, kArrivee + QStringLiteral(" €"));
    // Overlong forms and surrogates are not UTF-8.
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));
    // A surrogate code point encoded in three bytes is rejected, and so is a three-byte sequence
    // cut short after two bytes.
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));
    EXPECT_FALSE(isValidUtf8("\xE2\x82"));
}

TEST(TextEncoding, EveryWindows1252ByteSurvivesARoundTrip)
{
    // Bytes 1 to 255 in order, then a second 0xFF. Decoding as Windows-1252 and encoding back must
    // return every one of those bytes unchanged.
    QByteArray all;
    for (int byte = 1; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    all.append('\xFF'); // makes it invalid UTF-8 for sure
    const DecodedText decoded = decodeText(all);
    ASSERT_EQ(decoded.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(encodeText(decoded.text, TextEncoding::Windows1252), all);
}

TEST(TextEncoding, TextWindows1252CannotHoldIsWrittenAsUtf8)
{
    // The requested encoding goes in through actual, and encodeText writes back the encoding it
    // really used. The Japanese characters have no Windows-1252 byte, so the result is UTF-8 and
    // decodes to the same text.
    TextEncoding actual = TextEncoding::Windows1252;
    const QByteArray bytes = encodeText(QStringLiteral("Départ 日本"), TextEncoding::Windows1252, &actual);
    EXPECT_EQ(actual, TextEncoding::Utf8);
    EXPECT_EQ(decodeText(bytes).text, QStringLiteral("Départ 日本"));
}

TEST(SettingsEncoding, AccentedNamesSurviveAWriteInEitherEncoding)
{
    QTemporaryDir dir;
    const QString utf8Path = dir.filePath("utf8.ini");
    const QString latinPath = dir.filePath("latin.ini");
    writeBytes(utf8Path, "[mode]\nmode1=Arriv\xC3\xA9"
                         "e\n");
    writeBytes(latinPath, "[mode]\nmode1=Arriv\xE9"
                          "e\n");

    // mode2 is written into both files. Each file must keep its own encoding: é becomes two bytes
    // in the UTF-8 file and one byte in the Windows-1252 file, as the byte checks below show.
    for (const QString &path : {utf8Path, latinPath}) {
        const IniFile ini(path);
        ASSERT_TRUE(ini.writeString("mode", "mode2", QStringLiteral("Départ")));
        EXPECT_EQ(ini.readString("mode", "mode1", ""), kArrivee);
        EXPECT_EQ(ini.readString("mode", "mode2", ""), QStringLiteral("Départ"));
    }
    EXPECT_EQ(readBytes(utf8Path), QByteArray("[mode]\nmode1=Arriv\xC3\xA9"
                                              "e\nmode2=D\xC3\xA9"
                                              "part\n"));
    EXPECT_EQ(readBytes(latinPath), QByteArray("[mode]\nmode1=Arriv\xE9"
                                               "e\nmode2=D\xE9"
                                               "part\n"));
}

TEST(SettingsEncoding, ANewFileIsUtf8)
{
    QTemporaryDir dir;
    // No file exists at this path, so there is no encoding to keep and the first write uses UTF-8.
    const IniFile ini(dir.filePath("new.ini"));
    ASSERT_TRUE(ini.writeString("mode", "mode1", kArrivee));
    EXPECT_EQ(readBytes(ini.path()), QByteArray("[mode]\nmode1=Arriv\xC3\xA9"
                                                "e\n"));
}

} // namespace
