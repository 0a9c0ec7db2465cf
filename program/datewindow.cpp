/*
 * Keeps each item's date window and its wire answer in step: every setter rebuilds the answer from
 * the flag and date bytes. TheDateAndTime holds one window per item slot, with helpers to clear,
 * shift and swap them.
 */
#include "program/datewindow.h"

#include <QtGlobal>

#include <utility>

namespace {

int fromPackedDecimal(std::uint8_t value)
{
    // Packed decimal: 0x21 gives 2 x 10 + 1 = 21.
    return (value >> 4) * 10 + (value & 0x0F);
}

} // namespace

DateWindow::DateWindow()
{
    rebuildAnswer();
}

void DateWindow::setFlag(std::uint8_t flag)
{
    m_flag = flag;
    rebuildAnswer();
}

void DateWindow::setDateTime(const Bytes &bytes)
{
    m_dateTime = bytes;
    rebuildAnswer();
}

void DateWindow::setDateByte(int index, std::uint8_t value)
{
    Q_ASSERT(index >= 0 && index < DateBytes);
    m_dateTime[index] = value;
    rebuildAnswer();
}

void DateWindow::rebuildAnswer()
{
    m_answer.resize(1 + DateBytes);
    m_answer[0] = static_cast<char>(m_flag);
    for (int index = 0; index < DateBytes; ++index)
        m_answer[1 + index] = static_cast<char>(m_dateTime[index]);
}

QString datePrefixOf(const DateWindow &window)
{
    if (!window.hasWindow())
        return QString();
    const DateWindow::Bytes &bytes = window.date_time();
    // Bytes 2 and 1 are the start day and month, and 5 and 4 the end's, so the text reads
    // day/month.
    return QStringLiteral("%1/%2 To %3/%4  ")
        .arg(fromPackedDecimal(bytes[2]))
        .arg(fromPackedDecimal(bytes[1]))
        .arg(fromPackedDecimal(bytes[5]))
        .arg(fromPackedDecimal(bytes[4]));
}

DateWindow &TheDateAndTime::operator[](int slot)
{
    Q_ASSERT(slot >= 0 && slot < SlotCount);
    return m_windows[slot];
}

const DateWindow &TheDateAndTime::operator[](int slot) const
{
    Q_ASSERT(slot >= 0 && slot < SlotCount);
    return m_windows[slot];
}

void TheDateAndTime::rebuildAnswers()
{
    for (DateWindow &window : m_windows)
        window.rebuildAnswer();
}

void TheDateAndTime::clearFlags(int count)
{
    for (int slot = 0; slot < qMin(count, SlotCount); ++slot)
        m_windows[slot].setFlag(0);
}

void TheDateAndTime::shiftDown(int first, int end)
{
    // The end is clamped to SlotCount - 1 so that slot + 1 stays in range; the last slot copied
    // from keeps its own window as well.
    for (int slot = qMax(first, 0); slot < qMin(end, SlotCount - 1); ++slot)
        m_windows[slot] = m_windows[slot + 1];
}

void TheDateAndTime::swap(int a, int b)
{
    std::swap((*this)[a], (*this)[b]);
}
