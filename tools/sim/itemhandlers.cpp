// The cross's side of the program transfer: item frames and text pages, kept
// by sequence number, the pages of a text reassembled into page pictures.

#include "tools/sim/framehandling.h"

#include "link/checksum.h"
#include "tools/sim/linedecoder.h"

namespace {

constexpr int kFirstNormalSequence = 1;
constexpr int kFirstSpecialSequence = 100;
// The item's own code sits right after the fixed-length record, at the same offset in every item
// frame.
constexpr int kCodeIndex = crossline::ItemRecordLength;
constexpr std::uint8_t kSinglePageCode = 0xF5; // a text of up to 8 pages
constexpr std::uint8_t kFirstPagesCode = 0xF6; // pages 0..7 of a longer text
constexpr std::uint8_t kLaterPagesCode = 0xF7; // its pages from 8 on, under the next sequence number
constexpr int kPagesPerSequence = 8;

std::uint8_t at(QByteArrayView bytes, qsizetype index)
{
    return static_cast<std::uint8_t>(bytes[index]);
}

// Reads the record at fixed offsets; bytes 16..19 are not kept, but plainItem requires them zero.
// Callers must pass data reaching past kCodeIndex.
ProgramItem recordOf(int sequence, QByteArrayView data)
{
    ProgramItem item;
    item.sequence = sequence;
    item.dateWindow = data.first(15).toByteArray();
    item.timeFlag = at(data, 15);
    item.check = at(data, 20);
    item.inEffect = at(data, 21);
    item.outEffect = at(data, 22);
    item.speed = at(data, 23);
    item.pause = at(data, 24);
    item.showlab = at(data, 25);
    item.code = at(data, kCodeIndex);
    return item;
}

QJsonObject recordFields(const ProgramItem &item)
{
    return QJsonObject{{"code", item.code},           {"check", item.check},      {"inEffect", item.inEffect},
                       {"outEffect", item.outEffect}, {"speed", item.speed},      {"pause", item.pause},
                       {"showlab", item.showlab},     {"timeFlag", item.timeFlag}};
}

// A program transfer starts with the first sequence number of its program;
// what an earlier, longer program left behind goes.
void startProgramIfFirst(CrossState &state, int sequence)
{
    // Sequence 1 drops every normal item (below 100) and sequence 100 every special one, so the
    // other program survives; any other sequence leaves the map alone.
    if (sequence != kFirstNormalSequence && sequence != kFirstSpecialSequence)
        return;
    const bool normal = sequence == kFirstNormalSequence;
    std::erase_if(state.items,
                  [normal](const auto &entry) { return (entry.first < kFirstSpecialSequence) == normal; });
}

// Every accepted item is answered with one byte, the sum the frame carried.
Handling answered(QJsonObject fields, std::uint8_t sum)
{
    Handling handling;
    handling.fields = std::move(fields);
    handling.answer = QByteArray(1, char(sum));
    handling.changed = true;
    return handling;
}

// A non-text item ends with code, 01, code again and sum; state changes only after all three
// checks pass, and the program is restarted before the item is stored.
Handling plainItem(CrossState &state, int sequence, QByteArrayView data)
{
    const ProgramItem item = recordOf(sequence, data);
    const QJsonObject fields = recordFields(item);
    if (data.sliced(16, 4) != QByteArrayView("\0\0\0\0", 4))
        return Handling::rejected(QStringLiteral("the four bytes after the time flag are not zero"), fields);
    if (at(data, kCodeIndex + 1) != 0x01 || at(data, kCodeIndex + 2) != item.code)
        return Handling::rejected(QStringLiteral("the code is not followed by 01 and the code again"),
                                  fields);
    const std::uint8_t sum = at(data, kCodeIndex + 3);
    if (sum != sum8(data.sliced(kCodeIndex + 2, 1)))
        return Handling::rejected(QStringLiteral("sum8 of the code text is %1, the frame says %2")
                                      .arg(hexOf(item.code), hexOf(sum)),
                                  fields);
    startProgramIfFirst(state, sequence);
    state.items[sequence] = item;
    return answered(fields, sum);
}

// Checks the page against its code: F5 with count 3 takes pages 0..2, F6 with count 12 takes 0..7,
// F7 with count 12 takes 8..11, so page 5 under F7 is refused. Any other code is judged as F7, but
// only F5..F7 reach here.
QString pageDefect(std::uint8_t code, int count, int index)
{
    const bool fits = code == kSinglePageCode   ? count <= kPagesPerSequence && index < count
                      : code == kFirstPagesCode ? count > kPagesPerSequence && index < kPagesPerSequence
                                                : index >= kPagesPerSequence && index < count;
    return fits ? QString()
                : QStringLiteral("page %1 of %2 does not belong under code %3")
                      .arg(index)
                      .arg(count)
                      .arg(hexOf(code));
}

// Where a page goes: its own item, or for the later pages of a long text the
// item one sequence number before.
ProgramItem &pageOwner(CrossState &state, const ProgramItem &record, int index)
{
    // An F7 page joins the F6 item one sequence number lower, which records the F7 sequence once
    // in continuedUnder; without such an F6 item the page is kept under its own number like any
    // other.
    const int sequence = record.sequence;
    if (record.code == kLaterPagesCode) {
        const auto before = state.items.find(sequence - 1);
        if (before != state.items.end() && before->second.code == kFirstPagesCode) {
            if (!before->second.continuedUnder.contains(sequence))
                before->second.continuedUnder.append(sequence);
            return before->second;
        }
    }
    // Page 0, a missing item or a changed code starts the item afresh, discarding pages from an
    // earlier transfer; only page 0 may restart the whole program.
    if (index == 0 || !state.items.contains(sequence) || state.items[sequence].code != record.code) {
        if (index == 0)
            startProgramIfFirst(state, sequence);
        state.items[sequence] = record;
    }
    return state.items[sequence];
}

// Descriptor 0x32 means 3 pages, this one index 2. The page is everything between the descriptor
// and the last three bytes (sum, FF 27), so a short last page yields fewer bytes.
Handling textPage(CrossState &state, int sequence, QByteArrayView data, int pageBytes)
{
    const ProgramItem record = recordOf(sequence, data);
    const std::uint8_t descriptor = at(data, kCodeIndex + 1);
    // One nibble each, so at most 15 pages and index 15 can be described.
    const int count = descriptor >> 4;
    const int index = descriptor & 0x0F;
    const QByteArrayView page = data.sliced(kCodeIndex + 2, data.size() - kCodeIndex - 5);
    const std::uint8_t sum = at(data, data.size() - 3);
    QJsonObject fields = recordFields(record);
    fields.insert("pageCount", count);
    fields.insert("page", index);
    fields.insert("pageBytes", int(page.size()));
    if (record.inEffect != record.outEffect)
        return Handling::rejected(QStringLiteral("a text page with two different effects"), fields);
    if (const QString defect = pageDefect(record.code, count, index); !defect.isEmpty())
        return Handling::rejected(defect, fields);
    if (sum != sum8(page))
        return Handling::rejected(
            QStringLiteral("sum8 of the page is %1, the frame says %2").arg(hexOf(sum8(page)), hexOf(sum)),
            fields);
    // Only now, with every check passed, is the state touched.
    ProgramItem &item = pageOwner(state, record, index);
    item.pageCount = count;
    item.pageBytes = pageBytes;
    // Large-page crosses draw 24-row strips, the others 16.
    const int height = pageBytes == crossline::LargePageBytes ? 24 : 16;
    item.pages[index] = TextPage{index, pageRows(page, height)};
    return answered(fields, sum);
}

} // namespace

// Codes F5..F7 are text pages; every other code is a plain item.
Handling handleProgramItem(CrossState &state, int sequence, QByteArrayView data, int pageBytes)
{
    const std::uint8_t code = at(data, kCodeIndex);
    if (code >= kSinglePageCode && code <= kLaterPagesCode)
        return textPage(state, sequence, data, pageBytes);
    return plainItem(state, sequence, data);
}
