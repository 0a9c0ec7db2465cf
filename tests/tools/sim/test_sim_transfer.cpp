// The full send against the virtual cross over a real pseudo-terminal, with
// two crosses: a program file sent by veltrano-cli send program, its text
// pages reassembled by the crosses into the pictures sent; and the send
// sequence of the editor with the answers to one item's frame lost.
//
// Time limits: the editor's side runs on a clock ten times faster than real
// time, so five lost answers cost 2.5 real seconds, not 25.

#include "link/pagepictureloader.h"
#include "link/portdiscovery.h"
#include "link/qtserialport.h"
#include "link/sendsequence.h"
#include "program/itemkinds.h"
#include "tests/link/fakeserial.h"
#include "tests/support/clirun.h"
#include "tests/support/testsupport.h"
#include "tests/tools/sim/scaledclock.h"
#include "tests/tools/sim/simprocess.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kFirst = QStringLiteral("LD010-0006");
const QString kSecond = QStringLiteral("LD010-0007");

// Page `page` of a picture as the crosses keep it: rows of '#' and '.'.
QStringList pageRows(const PagePicture &picture, int page)
{
    const int width = 3 * picture.height();
    QStringList rows;
    for (int y = 0; y < picture.height(); ++y) {
        QString row;
        for (int x = page * width; x < (page + 1) * width; ++x)
            row += picture.isLit(x, y) ? QLatin1Char('#') : QLatin1Char('.');
        rows.append(row);
    }
    return rows;
}

QList<QStringList> picturePages(const PagePicture &picture)
{
    QList<QStringList> pages;
    for (int page = 0; page < picture.pageCount(); ++page)
        pages.append(pageRows(picture, page));
    return pages;
}

QList<QStringList> keptPages(const QJsonObject &item)
{
    QList<QStringList> pages;
    for (const QJsonValue page : item["pages"].toArray()) {
        QStringList rows;
        for (const QJsonValue row : page["rows"].toArray())
            rows.append(row.toString());
        pages.append(rows);
    }
    return pages;
}

TEST(SimulatedCrossTransfer, AProgramFileReachesTwoCrossesWithItsTextsPageByPage)
{
    QTemporaryDir home;
    testsupport::writeBytes(home.filePath("vividivu.ini"),
                            "[AnimationList]\nLDList=4,6,9\n[Language]\nLanguage=ENGLISH\n"
                            "[bright]\nbrightauto=2\nbright=3\n");
    const QString file = home.filePath("Data1/demo.db");
    QDir().mkpath(home.filePath("Data1"));
    const CliRun demo = runCli({"program", "demo", file, "--class", "HD"}, home.path());
    ASSERT_EQ(demo.status, 0) << demo.err.toStdString();

    SimProcess sim({"--serial", kFirst, "--serial", kSecond});
    ASSERT_FALSE(sim.device().isEmpty());
    const CliRun send =
        runCli({"send", "program", file, "--port", sim.device(), "--serial", kFirst, "--serial", kSecond},
               home.path());
    EXPECT_EQ(send.status, 0) << send.out.toStdString() << send.err.toStdString();
    const QStringList lines = send.lines();
    ASSERT_GE(lines.size(), 15);
    EXPECT_TRUE(lines[0].startsWith(kFirst + "\tsync\tok\t1\t")) << lines[0].toStdString();
    EXPECT_TRUE(lines[7].startsWith(kFirst + "\tprogram\tok\t1\t")) << lines[7].toStdString();
    EXPECT_TRUE(lines[14].startsWith("-\tstartdisplay\tok\t1\t")) << lines[14].toStdString();
    EXPECT_TRUE(send.out.contains(kSecond + ": every step acknowledged")) << send.out.toStdString();

    // The pictures of the two texts, as the editor renders them for LD crosses.
    QList<QList<QStringList>> pictures;
    for (const QString &name : QDir(home.path()).entryList({"*_LD0.bmp"}, QDir::Files, QDir::Name)) {
        const Result<PagePicture> read = readPagePicture(home.filePath(name));
        ASSERT_TRUE(read) << name.toStdString();
        pictures.append(picturePages(*read));
    }
    ASSERT_EQ(pictures.size(), 2);
    for (const QString &serial : {kFirst, kSecond}) {
        const QJsonObject cross = sim.state()["crosses"][serial].toObject();
        EXPECT_EQ(cross["brightness"]["normal"]["level"], "high");
        const QJsonArray items = cross["programs"]["normal"].toArray();
        ASSERT_EQ(items.size(), 6) << serial.toStdString();
        EXPECT_EQ(items[0]["code"], 4); // the demo's animation: position 1 of the list
        EXPECT_EQ(items[1]["code"], 0xF3);
        QList<QList<QStringList>> texts;
        for (const QJsonValue item : items) {
            if (item["pageCount"].toInt() > 0)
                texts.append(keptPages(item.toObject()));
        }
        ASSERT_EQ(texts.size(), 2);
        for (const QList<QStringList> &text : texts)
            EXPECT_TRUE(pictures.contains(text)) << serial.toStdString();
        EXPECT_NE(texts[0], texts[1]);
        EXPECT_EQ(cross["displayStarts"], 1);
    }
}

TEST(SimulatedCrossTransfer, APortThatCannotBeOpenedEndsTheCommandWithStatusOne)
{
    QTemporaryDir home;
    const QString file = home.filePath("demo.db");
    ASSERT_EQ(runCli({"program", "demo", file, "--class", "HD"}, home.path()).status, 0);
    const CliRun failed =
        runCli({"send", "program", file, "--port", "/dev/veltrano-no-such-device", "--serial", "FP010-0001"},
               home.path());
    EXPECT_EQ(failed.status, 1) << failed.err.toStdString();
    EXPECT_TRUE(failed.out.contains("FP010-0001\tclock\tport-error\t0\t")) << failed.out.toStdString();
    EXPECT_TRUE(failed.out.contains("-\tstartdisplay\tport-error\t0\t")) << failed.out.toStdString();
    EXPECT_TRUE(failed.out.contains("FP010-0001: 7 steps failed")) << failed.out.toStdString();
}

// An animation, a text of two pages and the time.
SendContent twoCrossSend()
{
    PreparedProgram program;
    PreparedItem animation;
    animation.values.nameint = 1;
    animation.code = 7;
    animation.Tanswer = QByteArray(15, '\0');
    PreparedItem text;
    text.values.nameint = kindcode::Text;
    text.values.inmodeint = text.values.outmodeint = 3;
    text.Tanswer = QByteArray(15, '\0');
    PagePicture picture(96, 16);
    for (int x = 0; x < 96; ++x)
        picture.setLit(x, x % 16, true);
    text.pictures.insert(QStringLiteral("LD0"), picture);
    PreparedItem time;
    time.values.nameint = kindcode::Time;
    time.code = 0xF3;
    time.Tanswer = QByteArray(15, '\0');
    program.items = {animation, text, time};

    SendContent content;
    content.crosses = {kFirst, kSecond};
    content.brightness = QByteArray("\xDC"
                                    "0\xFF\x27",
                                    4);
    content.timeness = QByteArray("0900170009001700").repeated(7);
    content.timeStop = content.timeStart = "2400";
    content.items = program;
    return content;
}

TEST(SimulatedCrossTransfer, FiveLostAnswersToAnItemFailThatCrossesProgramAndTheOtherCrossIsSent)
{
    // Answered frames: sync to both crosses (1, 2), clock, brightness, hours,
    // switch-off and switch-on of the first (3 to 7): 8 to 12 are the five
    // tries of its first item.
    SimProcess sim({"--serial", kFirst, "--serial", kSecond, "--drop-ack-frames", "8-12"});
    ASSERT_FALSE(sim.device().isEmpty());
    ScaledClock clock(10);
    QtSerialPort port;
    PortSelection ports = PortSelection::fixedDevice(sim.device());
    RecordingReporter reporter;
    const SendSummary summary =
        SendSequence(port, clock, ports, reporter).run(twoCrossSend(), nullptr, [] { return false; });

    EXPECT_FALSE(summary.allAcknowledged());
    const QString text = summaryText(summary);
    EXPECT_TRUE(text.contains(kFirst + ": 1 step failed")) << text.toStdString();
    EXPECT_TRUE(text.contains("  program      failed after 5 tries")) << text.toStdString();
    EXPECT_TRUE(text.contains(kSecond + ": every step acknowledged")) << text.toStdString();
    EXPECT_TRUE(text.contains("Startdisplay: written")) << text.toStdString();

    EXPECT_EQ(sim.logOf("item").size() + sim.logOf("text-page").size(), 5 + 4);
    const QJsonObject crosses = sim.state()["crosses"].toObject();
    EXPECT_EQ(crosses[kFirst]["programs"]["normal"].toArray().size(), 1); // it kept the item it was sent
    EXPECT_EQ(crosses[kSecond]["programs"]["normal"].toArray().size(), 3);
    EXPECT_EQ(crosses[kSecond]["switchOff"], "2400");
}

} // namespace
