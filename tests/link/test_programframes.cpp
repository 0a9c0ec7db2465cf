// The items of a program as frames, byte for byte: animation codes and their
// language numbering, item and page frames, sequence numbers, the strip and
// bit order of text pictures, and what is refused before a send.

#include "link/programframes.h"
#include "link/programpreparation.h"
#include "program/itemkinds.h"
#include "tests/link/linktestprint.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString kLarge = QStringLiteral("LD010-0006");
const QString kHd = QStringLiteral("HD110-0001");

// The spaces only separate byte pairs and are removed before decoding.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A picture whose pixel (x, y) is lit when (x + 2y) mod 7 is 0: no two
// strips or pages alike.
PagePicture patterned(int width, int height)
{
    PagePicture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setLit(x, y, (x + 2 * y) % 7 == 0);
    }
    return picture;
}

// A text item with the same in and out effect, 15 zero answer bytes, and its picture stored under
// the given model.
PreparedItem textItem(std::uint8_t inEffect, const QString &pictureModel, const PagePicture &picture)
{
    PreparedItem item;
    item.values.nameint = kindcode::Text;
    item.values.inmodeint = inEffect;
    item.values.outmodeint = inEffect;
    item.Tanswer = QByteArray(15, '\0');
    item.pictures.insert(pictureModel, picture);
    return item;
}

// A non-text item whose code is given directly and which has no picture.
PreparedItem plainItem(std::uint8_t nameint, std::uint8_t code, std::uint8_t inEffect = 1)
{
    PreparedItem item;
    item.values.nameint = nameint;
    item.values.inmodeint = inEffect;
    item.values.outmodeint = inEffect;
    item.code = code;
    item.Tanswer = QByteArray(15, '\0');
    return item;
}

// 2 bytes plus the 10 characters of the serial number put the sequence number at offset 12.
constexpr int kSequenceAt = 12; // after FF 00 and the serial number
constexpr int kEffectsAt = 34;  // in-effect, out-effect
constexpr int kCodeAt = 39;
constexpr int kDescriptorAt = 40;

std::uint8_t byteAt(const ProgramFrame &frame, int index)
{
    return std::uint8_t(frame.payload.at(index));
}

TEST(AnimationCodes, LanguageNumbering)
{
    struct Case {
        int number;
        const char *language;
        int code;
    };
    // FRANCAIS keeps each number, while the same number can become a different code in the other
    // languages: 6 gives 81, 82 and 83. Some numbers, such as 16 and 30 in ENGLISH, stay as they
    // are.
    const Case cases[] = {
        {6, "FRANCAIS", 6},    {6, "ITALIANO", 81},      {6, "ENGLISH", 82},     {6, "NEDERLANDS", 83},
        {6, "Chinese", 81},    {11, "ENGLISH", 85},      {17, "ENGLISH", 88},    {29, "NEDERLANDS", 125},
        {16, "ENGLISH", 16},   {30, "ENGLISH", 30},      {126, "ITALIANO", 126}, {127, "ITALIANO", 128},
        {142, "ENGLISH", 144}, {143, "NEDERLANDS", 143}, {29, "FRANCAIS", 29},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(renumberedAnimation(c.number, animationLanguageIndex(QLatin1String(c.language))), c.code)
            << c.number << ' ' << c.language;
    }
}

TEST(AnimationCodes, PositionInTheCurrentListOrThePositionItselfWithAnFpCross)
{
    // The list holds animation numbers in order, and codeOf takes a 1-based position into it.
    AnimationCoding coding{{1, 4, 6, 9}, false, animationLanguageIndex(QStringLiteral("ENGLISH"))};
    EXPECT_EQ(coding.codeOf(3), std::optional<std::uint8_t>(82)); // entry 6, ENGLISH
    EXPECT_EQ(coding.codeOf(2), std::optional<std::uint8_t>(4));
    EXPECT_EQ(coding.codeOf(5), std::nullopt); // beyond the list: no code
    EXPECT_EQ(coding.codeOf(0), std::nullopt);
    coding.fpCross = true;
    // With fpCross, the position is sent unchanged, even beyond the end of the list.
    EXPECT_EQ(coding.codeOf(3), std::optional<std::uint8_t>(3));
    EXPECT_EQ(coding.codeOf(150), std::optional<std::uint8_t>(150));
}

TEST(ProgramFrames, AnItemFrameByteForByte)
{
    PreparedProgram program;
    program.Ctimeflag = 0;
    PreparedItem item = plainItem(3, 82, 5);
    item.values.inspeed = 3;
    item.values.Check_BB = 1;
    item.values.stoptime = 5;
    item.values.showlab = 0x12;
    item.Tanswer = hex("01 26 05 01 26 06 15 09 30 18 00 00 00 00 00");
    item.checked = false;
    program.items = {item};

    const QList<ProgramFrame> frames = programFrames(kLarge, program);
    ASSERT_EQ(frames.size(), 1);
    // The expected payload holds the code, 82 or 0x52, at kCodeAt, and again as the
    // acknowledgement.
    EXPECT_EQ(frames[0].payload, hex("FF 00 4C 44 30 31 30 2D 30 30 30 36 01"
                                     " 01 26 05 01 26 06 15 09 30 18 00 00 00 00 00 00 00 00 00 00"
                                     " 01 05 05 83 05 12 52 01 52 52 FF 27"));
    EXPECT_EQ(frames[0].acknowledgement(), 0x52);
}

TEST(ProgramFrames, ALongHdTextGoesUnderTwoSequenceNumbersAndTheNextItemUnderTheThird)
{
    PreparedProgram program;
    const PagePicture picture = patterned(720, 24); // P = 720 div 72 = 10
    program.items = {textItem(3, QStringLiteral("HD1"), picture), plainItem(kindcode::Time, 0xF3)};

    const QList<ProgramFrame> frames = programFrames(kHd, program);
    // Ten pages of the text, plus one frame for the time item.
    ASSERT_EQ(frames.size(), 11);
    const QByteArray strips = picture.stripBytes();
    for (int page = 0; page < 10; ++page) {
        const ProgramFrame &frame = frames[page];
        SCOPED_TRACE(page);
        // Eight pages share a sequence number. Pages 8 and 9 take the next one, and their code
        // goes from 0xF6 to 0xF7.
        EXPECT_EQ(byteAt(frame, kSequenceAt), page < 8 ? 1 : 2);
        EXPECT_EQ(byteAt(frame, kCodeAt), page < 8 ? 0xF6 : 0xF7);
        EXPECT_EQ(byteAt(frame, kDescriptorAt), 0xA0 + page);
        // Each 72-pixel page is 9 strips of 24 rows, 216 bytes, taken in order from the strip
        // bytes.
        EXPECT_EQ(frame.payload.mid(kDescriptorAt + 1, 216), strips.mid(page * 216, 216));
        EXPECT_EQ(frame.payload.right(2), hex("FF 27"));
        // Only the first page marks the start of the item.
        EXPECT_EQ(frame.startsItem, page == 0);
    }
    // The item that follows gets the next number, 3.
    EXPECT_EQ(byteAt(frames[10], kSequenceAt), 3);
    EXPECT_EQ(byteAt(frames[10], kCodeAt), 0xF3);
}

TEST(ProgramFrames, AShortTextKeepsOneNumberAndThePageSumIsTheAnswer)
{
    PreparedProgram program;
    program.items = {textItem(1, QStringLiteral("LD0"), patterned(96, 16))};
    const QList<ProgramFrame> frames = programFrames(kLarge, program);
    // A 96 x 16 picture gives two 48-wide pages, each of 6 strips x 16 rows, 96 bytes.
    ASSERT_EQ(frames.size(), 2);
    for (int page = 0; page < 2; ++page) {
        EXPECT_EQ(byteAt(frames[page], kSequenceAt), 1);
        EXPECT_EQ(byteAt(frames[page], kCodeAt), 0xF5);
        EXPECT_EQ(byteAt(frames[page], kDescriptorAt), 0x20 + page);
        const QByteArray bytes = frames[page].payload.mid(kDescriptorAt + 1, 96);
        int sum = 0;
        for (const char byte : bytes)
            sum += std::uint8_t(byte);
        // The acknowledgement is the sum of the page bytes modulo 256.
        EXPECT_EQ(frames[page].acknowledgement(), sum % 256);
        // 41 bytes up to and including the descriptor, 96 page bytes and 3 after them make 140 in
        // all.
        EXPECT_EQ(frames[page].payload.size(), kDescriptorAt + 1 + 96 + 3);
    }
}

TEST(ProgramFrames, TheSpecialProgramStartsAtOneHundred)
{
    PreparedProgram program;
    program.program = ProgramKind::Special;
    program.items = {plainItem(kindcode::Date, 0xF2), plainItem(kindcode::Temperature, 0xF4)};
    const QList<ProgramFrame> frames = programFrames(kLarge, program);
    ASSERT_EQ(frames.size(), 2);
    // Numbering in the special program starts at 100 and counts up by one per item.
    EXPECT_EQ(byteAt(frames[0], kSequenceAt), 100);
    EXPECT_EQ(byteAt(frames[1], kSequenceAt), 101);
}

TEST(ProgramFrames, TextsSendTheirInEffectTwiceTranslatedOtherItemsAsTheyAre)
{
    struct Case {
        bool text;
        std::uint8_t in;
        std::uint8_t out;
        std::uint8_t sentIn;
        std::uint8_t sentOut;
    };
    // A text sends its in-effect as both bytes: 3 and 4 are translated, while 5 goes out as is,
    // even with out-effect 9. Other kinds send in and out unchanged.
    const Case cases[] = {
        {true, 3, 3, 0xFF, 0xFF}, {true, 4, 4, 0xFE, 0xFE}, {true, 5, 9, 5, 5},
        {false, 3, 3, 3, 3},      {false, 4, 4, 4, 4},      {false, 5, 9, 5, 9},
    };
    for (const Case &c : cases) {
        PreparedProgram program;
        PreparedItem item = c.text ? textItem(c.in, QStringLiteral("LD0"), patterned(48, 16))
                                   : plainItem(kindcode::Time, 0xF3, c.in);
        item.values.outmodeint = c.out;
        program.items = {item};
        const ProgramFrame frame = programFrames(kLarge, program).at(0);
        EXPECT_EQ(byteAt(frame, kEffectsAt), c.sentIn) << c.text << ' ' << int(c.in);
        EXPECT_EQ(byteAt(frame, kEffectsAt + 1), c.sentOut) << c.text << ' ' << int(c.in);
    }
}

TEST(PagePictures, StripByStripRowByRowLeftmostPixelInBitSeven)
{
    PagePicture picture(48, 16);
    picture.setLit(0, 0, true);   // strip 0, row 0, bit 7
    picture.setLit(7, 0, true);   // strip 0, row 0, bit 0
    picture.setLit(1, 15, true);  // strip 0, row 15, bit 6
    picture.setLit(8, 0, true);   // strip 1, row 0, bit 7
    picture.setLit(47, 15, true); // strip 5, row 15, bit 0
    QByteArray expected(96, '\0');
    // (0,0) and (7,0) share byte 0 as bits 7 and 0, giving 0x81. (1,15) is row 15 of strip 0, bit
    // 6. (8,0) starts strip 1 at byte 16. (47,15) is strip 5, row 15, byte 5 x 16 + 15 = 95.
    expected[0] = char(0x81);
    expected[15] = char(0x40);
    expected[16] = char(0x80);
    expected[95] = char(0x01);
    EXPECT_EQ(picture.stripBytes(), expected);
    // A 48 x 16 picture is exactly one page, equal to its strip bytes.
    EXPECT_EQ(picture.pages(96), QList<QByteArray>{expected});
}

TEST(PagePictures, PagesAreWholeThreeHeightsWideAndAPartialStripIsDarkOnTheRight)
{
    PagePicture narrow(10, 2);
    narrow.setLit(9, 1, true); // strip 1, row 1, bit 6
    // Two strips of two rows each. (9,1) is strip 1, row 1, byte 1 x 2 + 1 = 3, and column 9 is
    // the second pixel of its strip, bit 6.
    EXPECT_EQ(narrow.stripBytes(), hex("00 00 00 40"));
    // A page is three heights wide, 6 pixels here, so 10 columns hold one whole page.
    EXPECT_EQ(narrow.pageCount(), 1);

    struct Case {
        int width;
        int height;
        int pages;
    };
    // At height 16 a page is 48 wide, so 47 columns hold none and 100 hold two. At height 24, 720
    // columns hold ten pages of 72.
    for (const Case c :
         {Case{47, 16, 0}, Case{48, 16, 1}, Case{100, 16, 2}, Case{720, 24, 10}, Case{0, 0, 0}})
        EXPECT_EQ(PagePicture(c.width, c.height).pageCount(), c.pages) << c.width << 'x' << c.height;
    EXPECT_EQ(PagePicture(100, 16).pages(96).size(), 2); // the columns beyond page 2 are not sent
}

// A program of items made as the editor makes them.
struct StoreFixture {
    ProgramStore store{Program::Normal};
    TheDateAndTime windows;

    // Appends and commits an item, then sets its kind and its picture path under the home folder.
    ProgramItem &add(const QString &label, std::uint8_t nameint)
    {
        const int index = store.appendPending(label);
        store.commitPending();
        ProgramItem &item = store.itemAt(index);
        item.nameint = nameint;
        item.dirstr = QStringLiteral("/home/pharmacy/") + label + QStringLiteral("_0.bmp");
        return item;
    }
};

TEST(ProgramPreparation, AGb2CrossIsSentTheLd0PictureInPagesOf96Bytes)
{
    StoreFixture fixture;
    fixture.add(QStringLiteral("Texte.0"), kindcode::Text);
    QStringList read;
    const auto reader = [&read](const QString &path) {
        read.append(path);
        return Result<PagePicture>(patterned(96, 16));
    };
    const QString gb2 = QStringLiteral("GB210-0005");
    const Result<PreparedProgram> prepared = prepareProgram(
        fixture.store, fixture.windows, {}, {gb2}, HomeFolder(QStringLiteral("/home/pharmacy")), reader);
    ASSERT_TRUE(prepared) << prepared.error().message.toStdString();
    // For a GB2 cross, the picture read is the LD0 one: the model name is inserted before the
    // extension of the item's path.
    EXPECT_EQ(read, QStringList{"/home/pharmacy/Texte.0_0_LD0.bmp"});
    const QList<ProgramFrame> frames = programFrames(gb2, *prepared);
    ASSERT_EQ(frames.size(), 2);
    // Its pages have the LD0 size: 96 bytes in a 140-byte frame.
    EXPECT_EQ(frames[0].payload.size(), kDescriptorAt + 1 + 96 + 3);
}

TEST(ProgramPreparation, WhatCannotBeSentWholeIsRefusedNamingTheItemAndTheFile)
{
    struct Case {
        std::uint8_t nameint;
        Result<PagePicture> picture; // what reading the text's picture gives
        QString error;
    };
    const QString file = QStringLiteral("/home/pharmacy/Texte.0_0_LD0.bmp");
    const PagePicture unread(0, 0); // items without a picture read none
    // Errors number items from 1 and name them by label. A 40 x 16 picture is narrower than one
    // 48-wide page, position 9 lies beyond the three-entry list, and 250 is no known kind.
    const Case cases[] = {
        {kindcode::Text, fail(QStringLiteral("missing")),
         "item 1 (Texte.0): the picture " + file + " is missing"},
        {kindcode::Text, fail(QStringLiteral("not a readable picture (Unknown error)")),
         "item 1 (Texte.0): the picture " + file + " is not a readable picture (Unknown error)"},
        {kindcode::Text, PagePicture(40, 16),
         "item 1 (Texte.0): the picture " + file + " holds no page (40 x 16 pixels)"},
        {9, unread,
         "item 1 (Texte.0): the animation at position 9 is not in the animation list of the chosen crosses"},
        {250, unread, "item 1 (Texte.0): its kind code 250 is none the crosses know"},
    };
    // Three entries, no fpCross, and language index 0.
    const AnimationCoding coding{{1, 4, 6}, false, 0};
    for (const Case &c : cases) {
        StoreFixture fixture;
        fixture.add(QStringLiteral("Texte.0"), c.nameint);
        const Result<PreparedProgram> prepared = prepareProgram(
            fixture.store, fixture.windows, coding, {kLarge}, HomeFolder(QStringLiteral("/home/pharmacy")),
            [&c](const QString &) { return c.picture; });
        ASSERT_FALSE(prepared) << c.error.toStdString();
        EXPECT_EQ(prepared.error().message, c.error);
    }
}

TEST(ProgramPreparation, EveryItemWithItsWindowTickAndCode)
{
    StoreFixture fixture;
    fixture.add(QStringLiteral("Animation"), 3);
    fixture.add(QStringLiteral("Time"), kindcode::Time);
    // The second item is unticked and window 1 gets a flag, so both must carry into the prepared
    // item.
    fixture.store.setChecked(1, false);
    fixture.windows[1].setFlag(1);
    fixture.windows.Ctimeflag = 0;
    const AnimationCoding coding{{1, 4, 6}, false, animationLanguageIndex(QStringLiteral("ENGLISH"))};
    const Result<PreparedProgram> prepared =
        prepareProgram(fixture.store, fixture.windows, coding, {kLarge},
                       HomeFolder(QStringLiteral("/home/pharmacy")), nullptr);
    ASSERT_TRUE(prepared) << prepared.error().message.toStdString();
    ASSERT_EQ(prepared->items.size(), 2);
    // Position 3 of {1, 4, 6} is animation 6, which ENGLISH renumbers to 82.
    EXPECT_EQ(prepared->items[0].code, 82);
    EXPECT_EQ(prepared->items[1].code, 0xF3);
    EXPECT_FALSE(prepared->items[1].checked);
    EXPECT_EQ(prepared->items[1].Tanswer, fixture.windows[1].Tanswer());
    // Ctimeflag is taken over from the windows.
    EXPECT_EQ(prepared->Ctimeflag, 0);
}

} // namespace
