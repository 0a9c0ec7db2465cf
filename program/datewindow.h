#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The period in which one item plays, sent with the item. Its wire form
// `Tanswer` (the flag byte, then the 14 date bytes) is rebuilt whenever the
// flag or a date byte changes, so it can never disagree with them.
class DateWindow
{
public:
    static constexpr int DateBytes = 14;
    using Bytes = std::array<std::uint8_t, DateBytes>;

    DateWindow();

    std::uint8_t flag() const { return m_flag; }
    // Bytes 0..5: start year - 2000, month, day, end year - 2000, month, day;
    // 6..9: start hour, minute, end hour, minute, all packed decimal (21 is
    // 0x21); 10..13 are carried unchanged.
    const Bytes &date_time() const { return m_dateTime; }
    const QString &dates() const { return m_dates; }
    const QString &datee() const { return m_datee; }
    const QByteArray &Tanswer() const { return m_answer; }

    bool hasWindow() const { return m_flag == 1; }

    void setFlag(std::uint8_t flag);
    void setDateTime(const Bytes &bytes);
    void setDateByte(int index, std::uint8_t value);
    void setDates(const QString &text) { m_dates = text; }
    void setDatee(const QString &text) { m_datee = text; }
    void rebuildAnswer();

    bool operator==(const DateWindow &) const = default;

private:
    std::uint8_t m_flag = 0;
    Bytes m_dateTime{};
    QString m_dates;
    QString m_datee;
    QByteArray m_answer;
};

// "1/5 To 15/6  " for a window from 1 May to 15 June; empty without a window.
QString datePrefixOf(const DateWindow &window);

// The date windows of both programs, indexed like the item slots, and the
// program-wide NON-STOP flag sent with every item.
class TheDateAndTime
{
public:
    static constexpr int SlotCount = 45;

    DateWindow &operator[](int slot);
    const DateWindow &operator[](int slot) const;

    // Rebuilds every `Tanswer` from its flag and bytes.
    void rebuildAnswers();
    // Gives the first `count` windows flag 0; their dates stay.
    void clearFlags(int count);
    // Slot k takes the window of slot k + 1 for first <= k < end.
    void shiftDown(int first, int end);
    void swap(int a, int b);

    std::uint8_t Ctimeflag = 1;

private:
    std::array<DateWindow, SlotCount> m_windows;
};
