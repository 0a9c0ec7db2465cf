// veltrano-bench-send: the full send of a program (kind 0) to one cross
// against the virtual cross on a paced 9600-baud line (veltrano-sim --pace),
// as measured time over the least it can cost: the line time of every byte
// written and read plus the protocol's pauses (200 ms before each operation,
// "Startdisplay" included, and 5 ms before each F0 of a command frame).
//
//   veltrano-bench-send [ROUNDS]   (median of ROUNDS sends, default 3)
//
// The program has ten items: eight animation, date, time and temperature
// items and two texts, of 3 and of 10 pages (the second goes under two
// sequence numbers). The target is a ratio of at most 1.03.

#include "bench/linetime.h"
#include "link/sendsequence.h"
#include "program/itemkinds.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

const QString kSerial = QStringLiteral("LD010-0006");

PreparedItem itemOf(int nameint, std::uint8_t code)
{
    PreparedItem item;
    item.values.nameint = nameint;
    item.values.inmodeint = item.values.outmodeint = 1;
    item.values.inspeed = 3;
    item.values.stoptime = 5;
    item.code = code;
    item.Tanswer = QByteArray(15, '\0');
    return item;
}

// A text of `pages` LD pages (48 x 16 each) with a diagonal pattern, so that
// the page bytes are not all alike.
PreparedItem textOf(int pages)
{
    PreparedItem text = itemOf(kindcode::Text, 0);
    text.values.inmodeint = text.values.outmodeint = 3;
    PagePicture picture(pages * 48, 16);
    for (int x = 0; x < picture.width(); ++x)
        picture.setLit(x, (x * 5) % 16, true);
    text.pictures.insert(QStringLiteral("LD0"), picture);
    return text;
}

SendContent tenItemSend()
{
    PreparedProgram program;
    program.items = {itemOf(1, 4),  itemOf(2, 82),
                     textOf(3),     itemOf(kindcode::Time, 0xF3),
                     itemOf(3, 9),  itemOf(kindcode::Date, 0xF2),
                     textOf(10),    itemOf(kindcode::Temperature, 0xF4),
                     itemOf(4, 12), itemOf(5, 15)};
    SendContent content;
    content.crosses = {kSerial};
    content.brightness = QByteArray("\xDC"
                                    "3\xFF\x27",
                                    4);
    content.timeness = QByteArray("0830121514001900").repeated(7);
    content.timeStop = "1930";
    content.timeStart = "0815";
    content.items = program;
    return content;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = linetime::roundsArgument(argc, argv, 3);
    PacedLine line(kSerial);
    if (!line.ready("veltrano-bench-send"))
        return 1;
    const SendContent content = tenItemSend();
    QString error;
    const std::optional<LineMeasure> median = line.measure(
        rounds,
        [&] {
            const SendSummary summary = SendSequence(line.port(), line.clock(), line.ports(), line.reporter())
                                            .run(content, nullptr, [] { return false; });
            return summary.allAcknowledged() ? QString() : summaryText(summary);
        },
        error);
    if (!median) {
        QTextStream(stderr) << "veltrano-bench-send: the send failed:\n" << error << '\n';
        return 1;
    }
    out << QStringLiteral("full send, 10 items (2 texts: 3 and 10 pages), one cross: %1 bytes on the line\n")
               .arg(median->bytes);
    out << QStringLiteral("measured %1 ms, bound %2 ms, ratio %3 (target <= 1.03)\n")
               .arg(median->measuredMs, 0, 'f', 1)
               .arg(median->boundMs, 0, 'f', 1)
               .arg(median->ratio(), 0, 'f', 3);
    return median->ratio() <= 1.03 ? 0 : 1;
}
